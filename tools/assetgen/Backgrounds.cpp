// Backgrounds: soft, quiet scenes at the reference screen size, so that the
// bouquet stays the brightest thing on screen. "Background_0" to
// "Background_3" come first; more may follow.
#include "Jobs.h"
#include "Paper.h"

#include <cmath>

namespace assetgen {

namespace {

constexpr int kW = 1080;
constexpr int kH = 1920;
// Has to match the cases in Draw, which run from 0 to 15; a higher count would hand out canvases
// that Draw leaves untouched.
constexpr int kCount = 16;

// Paints the whole canvas, so it has to come first in a scene or it would hide what is already
// there. The middle colour sits at 0.55 of the height, y 1056.
void Gradient(cairo_t* cr, Color top, Color mid, Color bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kH);
    AddStop(g, 0, top);
    AddStop(g, 0.55, mid);
    AddStop(g, 1, bottom);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// The outer stop keeps the colour and drops only its alpha, so the disc fades out with no visible
// rim. Expects an empty path, since cairo_arc would join a leftover one to the circle and the fill
// would take both.
void Glow(cairo_t* cr, double x, double y, double r, Color c) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    AddStop(g, 0, c);
    AddStop(g, 1, WithAlpha(c, 0));
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
}

// The seed fixes the positions and sizes, so a scene looks the same on each run. Adding a draw
// inside the loop would shift all later spots. Alpha varies from 40% to 100% of the given one:
// 0.35 becomes 0.14 to 0.35.
void Bokeh(cairo_t* cr, uint64_t seed, int count, Color c) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Uniform(0, kW), y = rng.Uniform(0, kH), r = rng.Uniform(40, 150);
        Glow(cr, x, y, r, WithAlpha(c, c.a * rng.Uniform(0.4, 1.0)));
    }
}

// A quiet table or ground line at the bottom for the bouquet to stand on.
void Ground(cairo_t* cr, double y, Color c) {
    // The line starts at y on the left, bends up and then down, and ends 10 pixels higher on the
    // right. The shape is closed through the bottom corners, so it covers everything below the
    // line.
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, kW * 0.3, y - 40, kW * 0.7, y + 30, kW, y - 10);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
}

// Leaves take root between yMin and 60 pixels below the canvas, and their tips may rise up to 260
// above yMin. Each one is filled by itself, so overlapping leaves build up a stronger tone.
void SoftLeaves(cairo_t* cr, uint64_t seed, Color c, double yMin) {
    Rng rng(seed);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.Uniform(-40, kW + 40), y = rng.Uniform(yMin, kH + 60);
        const double len = rng.Uniform(120, 260), a = rng.Uniform(-kPi * 0.85, -kPi * 0.15);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The leaf is drawn pointing up, along negative y, while a is measured from the x axis;
        // the quarter turn joins the two. An angle of -90 degrees gives no rotation, and the range
        // allows a lean of about 63 degrees to either side.
        cairo_rotate(cr, a + kPi / 2);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, len * 0.35, -len * 0.3, len * 0.3, -len * 0.8, 0, -len);
        cairo_curve_to(cr, -len * 0.3, -len * 0.8, -len * 0.35, -len * 0.3, 0, 0);
        SetColor(cr, WithAlpha(c, c.a * rng.Uniform(0.5, 1.0)));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// The point (x, y) is the centre of the left puff, not a corner: the cloud spans x - 70s to x +
// 255s. All four shapes share one fill, so a translucent colour does not get denser where they
// overlap.
void Cloud(cairo_t* cr, double x, double y, double s, Color c) {
    Circle(cr, x, y, 70 * s);
    Circle(cr, x + 80 * s, y - 30 * s, 90 * s);
    Circle(cr, x + 180 * s, y, 75 * s);
    RoundedRect(cr, x - 20 * s, y, 240 * s, 70 * s, 35 * s);
    SetColor(cr, c);
    cairo_fill(cr);
}

// Vertical wallpaper stripes, soft.
void WallStripes(cairo_t* cr, double step, double width, Color c, double yEnd) {
    // Stripes are laid from the left edge, one each step: a step of 120 with width 46 gives nine
    // stripes with gaps of 74. The width has to stay below the step for gaps to remain.
    for (double x = 0; x < kW; x += step) cairo_rectangle(cr, x, 0, width, yEnd);
    SetColor(cr, c);
    cairo_fill(cr);
}

// A table top seen from the front: a lit edge and a shaded face.
void Table(cairo_t* cr, double y, Color top, Color face) {
    cairo_rectangle(cr, 0, y, kW, 40);
    SetColor(cr, top);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, y + 40, kW, kH - y - 40);
    FillVertical(cr, y + 40, face, kH, Darken(face, 0.12));
    // Clears whatever path FillVertical may have left, so that the next fill colours only the
    // strip.
    cairo_new_path(cr);
    // A faint shadow laid over the joint, four pixels on the edge and four on the face. It has to
    // follow both fills to be seen.
    cairo_rectangle(cr, 0, y + 36, kW, 8);
    SetColor(cr, Color{0.3, 0.15, 0.1, 0.12});
    cairo_fill(cr);
}

// Fills from the wave down to the bottom of the canvas, so hills must be drawn from the farthest
// to the nearest. Steps of 12 divide 1080 evenly and the last point lands on the right edge. One
// full wave is about 1634 pixels, so a hill shows roughly two thirds of it.
void Hill(cairo_t* cr, double y, double amp, double phase, Color c) {
    cairo_move_to(cr, 0, kH);
    for (int x = 0; x <= kW; x += 12) cairo_line_to(cr, x, y + amp * std::sin(x / 260.0 + phase));
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
}

// Paints one scene back to front on a fresh canvas; the order of calls within a case decides what
// covers what. Helpers leave no transform behind, so scenes can use plain canvas coordinates
// throughout.
void Draw(int index, Canvas& c) {
    cairo_t* cr = c.cr();
    switch (index) {
        case 0:  // Blush garden: pink to cream with soft light spots.
            Gradient(cr, Hex(0xFAD3DE), Hex(0xFDE8E4), Hex(0xFFF4E8));
            Bokeh(cr, 1, 22, Hex(0xFFFFFF, 0.35));
            // The radius is larger than the 540 pixels from the centre to the sides, so the light
            // still has about a tenth of full opacity there and no circle shows.
            Glow(cr, kW * 0.5, kH * 0.42, 700, Hex(0xFFFFFF, 0.45));
            Ground(cr, kH * 0.84, Hex(0xF6CFCF, 0.6));
            break;
        case 1:  // Mint meadow: fresh green to cream with blurred leaves below.
            Gradient(cr, Hex(0xD8F1E6), Hex(0xEEF8EE), Hex(0xF9F6E8));
            Glow(cr, kW * 0.5, kH * 0.38, 720, Hex(0xFFFFFF, 0.55));
            // Drawn before the ground, whose translucent colour then veils the lower leaves.
            SoftLeaves(cr, 2, Hex(0xA8D8B9, 0.35), kH * 0.72);
            Ground(cr, kH * 0.88, Hex(0xBFE3C9, 0.55));
            break;
        case 2:  // Lavender sky: pale blue to lilac with soft clouds.
            Gradient(cr, Hex(0xCFE3F7), Hex(0xE3DDF6), Hex(0xF4E9F7));
            Cloud(cr, 60, 300, 1.3, Hex(0xFFFFFF, 0.55));
            Cloud(cr, 640, 520, 1.0, Hex(0xFFFFFF, 0.45));
            Cloud(cr, 220, 1500, 1.4, Hex(0xFFFFFF, 0.35));
            Glow(cr, kW * 0.5, kH * 0.45, 650, Hex(0xFFFFFF, 0.4));
            break;
        case 3:  // Peach sunset: warm apricot with a low sun.
            Gradient(cr, Hex(0xFFD9C2), Hex(0xFFE9D6), Hex(0xFFF5EA));
            Glow(cr, kW * 0.72, kH * 0.2, 520, Hex(0xFFF3C9, 0.8));
            Bokeh(cr, 4, 14, Hex(0xFFFFFF, 0.25));
            Ground(cr, kH * 0.86, Hex(0xF7CDB5, 0.55));
            break;
        case 4: {  // Linen: a cream cloth with a faint weave.
            Gradient(cr, Hex(0xF6EEE3), Hex(0xF9F3EA), Hex(0xF3E9DC));
            cairo_set_line_width(cr, 1);
            for (int y = 0; y < kH; y += 6) {
                // The half pixel puts a one-pixel line on the centre of a row; on a whole
                // coordinate it would smear over two rows. The vertical threads below do the same
                // for columns.
                cairo_move_to(cr, 0, y + 0.5);
                cairo_line_to(cr, kW, y + 0.5);
            }
            SetColor(cr, Hex(0xE3D5C3, 0.35));
            cairo_stroke(cr);
            for (int x = 0; x < kW; x += 6) {
                cairo_move_to(cr, x + 0.5, 0);
                cairo_line_to(cr, x + 0.5, kH);
            }
            SetColor(cr, Hex(0xFFFFFF, 0.3));
            cairo_stroke(cr);
            Glow(cr, kW * 0.5, kH * 0.45, 800, Hex(0xFFFFFF, 0.5));
            break;
        }
        case 5: {  // Dusk: deep blue with gentle stars; bright bouquets glow on it.
            Gradient(cr, Hex(0x2E3566), Hex(0x4A4C86), Hex(0x8A79B0));
            Rng rng(6);
            for (int i = 0; i < 160; ++i) {
                // Stars keep to the upper three quarters, above y 1440, clear of the ground that
                // starts near 1670.
                const double x = rng.Uniform(0, kW), y = rng.Uniform(0, kH * 0.75);
                Glow(cr, x, y, rng.Uniform(3, 9), Hex(0xFFFFFF, rng.Uniform(0.4, 0.9)));
            }
            Glow(cr, kW * 0.5, kH * 0.45, 700, Hex(0xB9A9E8, 0.25));
            Ground(cr, kH * 0.87, Hex(0x3B3A6E, 0.7));
            break;
        }
        case 6: {  // Polka wall: cream dots on rose, a white table.
            Gradient(cr, Hex(0xF7C9D5), Hex(0xF9D6DF), Hex(0xFBE2E8));
            int row = 0;
            for (double y = 40; y < kH * 0.8; y += 96, ++row) {
                // Odd rows shift by 48, half the spacing, which staggers the dots. Running past
                // the right edge keeps dots cut by that edge from being left out.
                for (double x = (row % 2) ? 48 : 0; x < kW + 96; x += 96) Circle(cr, x, y, 13);
            }
            SetColor(cr, Hex(0xFFFFFF, 0.45));
            cairo_fill(cr);
            Glow(cr, kW * 0.5, kH * 0.42, 680, Hex(0xFFFFFF, 0.4));
            Table(cr, kH * 0.82, Hex(0xFFFDF9), Hex(0xF3E6E1));
            break;
        }
        case 7:  // Mint wallpaper: stripes over a pale mint wall, a wooden shelf.
            Gradient(cr, Hex(0xDDF2EA), Hex(0xE7F6EF), Hex(0xF1F9F3));
            // The stripes run the full height; the table drawn last covers their lower ends.
            WallStripes(cr, 120, 46, Hex(0xFFFFFF, 0.4), kH);
            Glow(cr, kW * 0.5, kH * 0.4, 700, Hex(0xFFFFFF, 0.45));
            Table(cr, kH * 0.84, Hex(0xE2C39C), Hex(0xC9A47C));
            break;
        case 8: {  // Watercolour: overlapping washes of lilac, peach and mint.
            Gradient(cr, Hex(0xFFF9F3), Hex(0xFFF6EF), Hex(0xFDF1EA));
            Rng rng(9);
            const Color washes[] = {Hex(0xD9C8F2, 0.35), Hex(0xFFD1B8, 0.35), Hex(0xC6EBDD, 0.35), Hex(0xF8C8D6, 0.3)};
            for (int i = 0; i < 18; ++i) {
                // Centres may lie up to 100 pixels outside, so washes also run across the edges
                // instead of gathering in the middle.
                const double x = rng.Uniform(-100, kW + 100), y = rng.Uniform(-100, kH + 100);
                Glow(cr, x, y, rng.Uniform(220, 420), washes[i % 4]);
            }
            Glow(cr, kW * 0.5, kH * 0.45, 600, Hex(0xFFFFFF, 0.5));
            break;
        }
        case 9: {  // Sunbeams: golden rays from above the bouquet.
            Gradient(cr, Hex(0xFFE8A8), Hex(0xFFF1CC), Hex(0xFFF8E8));
            cairo_save(cr);
            cairo_translate(cr, kW * 0.5, kH * 0.3);
            for (int i = 0; i < 18; ++i) {
                cairo_move_to(cr, 0, 0);
                // Each of the 18 rays takes 10 degrees and leaves a gap of 10. The radius of 2400
                // passes the farthest corner, about 1450 away, so the round ends stay out of view.
                cairo_arc(cr, 0, 0, 2400, i * 2 * kPi / 18, i * 2 * kPi / 18 + kPi / 18);
                cairo_close_path(cr);
            }
            SetColor(cr, Hex(0xFFFFFF, 0.22));
            cairo_fill(cr);
            // The glow and ground below use canvas coordinates, so the shift to the rays' centre
            // has to be undone first.
            cairo_restore(cr);
            Glow(cr, kW * 0.5, kH * 0.3, 520, Hex(0xFFFBEA, 0.8));
            Ground(cr, kH * 0.86, Hex(0xF5D79A, 0.55));
            break;
        }
        case 10:  // Rolling hills under a clear morning sky.
            Gradient(cr, Hex(0xBFE0F7), Hex(0xDDEFF8), Hex(0xEAF6EC));
            Cloud(cr, 700, 260, 0.9, Hex(0xFFFFFF, 0.7));
            Cloud(cr, 80, 480, 0.7, Hex(0xFFFFFF, 0.6));
            Hill(cr, kH * 0.68, 40, 0.0, Hex(0xCDE8C4));
            Hill(cr, kH * 0.76, 50, 2.0, Hex(0xB4DDAE));
            Hill(cr, kH * 0.86, 36, 4.0, Hex(0x9FD09C));
            Glow(cr, kW * 0.5, kH * 0.45, 600, Hex(0xFFFFFF, 0.35));
            break;
        case 11: {  // Sweet hearts: pink with floating hearts.
            Gradient(cr, Hex(0xFDD7E4), Hex(0xFEE6EE), Hex(0xFFF2F6));
            Rng rng(12);
            for (int i = 0; i < 34; ++i) {
                const double x = rng.Uniform(0, kW), y = rng.Uniform(0, kH), s = rng.Uniform(30, 80);
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, rng.Uniform(-0.4, 0.4));
                // The outline starts at the lower tip, goes up the left side to the notch at
                // -0.25s, and mirrors back down the right side to the tip.
                cairo_move_to(cr, 0, s * 0.35);
                cairo_curve_to(cr, -s * 0.1, s * 0.2, -s * 0.55, s * 0.05, -s * 0.5, -s * 0.25);
                cairo_curve_to(cr, -s * 0.45, -s * 0.5, -s * 0.1, -s * 0.5, 0, -s * 0.25);
                cairo_curve_to(cr, s * 0.1, -s * 0.5, s * 0.45, -s * 0.5, s * 0.5, -s * 0.25);
                cairo_curve_to(cr, s * 0.55, s * 0.05, s * 0.1, s * 0.2, 0, s * 0.35);
                SetColor(cr, rng.Uniform() < 0.5 ? Hex(0xFFFFFF, 0.5) : Hex(0xF7A8C4, 0.4));
                cairo_fill(cr);
                cairo_restore(cr);
            }
            Glow(cr, kW * 0.5, kH * 0.45, 650, Hex(0xFFFFFF, 0.45));
            break;
        }
        case 12: {  // Window: a sunny window in a cream wall, a sill below.
            Gradient(cr, Hex(0xF6EEE3), Hex(0xF8F1E7), Hex(0xF1E6D8));
            RoundedRect(cr, 170, 220, 740, 980, 24);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
            // The glass is inset 30 pixels on each side of the white panel, and what remains
            // visible of the panel is the frame.
            RoundedRect(cr, 200, 250, 680, 920, 14);
            FillVertical(cr, 250, Hex(0xBFE0F7), 1170, Hex(0xE6F3FA));
            cairo_new_path(cr);
            // Nothing clips the clouds to the glass; their place and scale keep them inside. The
            // first spans x 244 to 504 and the second 558 to 753, one on each side of the upright
            // bar at 528 to 552.
            Cloud(cr, 300, 500, 0.8, Hex(0xFFFFFF, 0.8));
            Cloud(cr, 600, 800, 0.6, Hex(0xFFFFFF, 0.7));
            cairo_rectangle(cr, 528, 250, 24, 920);
            cairo_rectangle(cr, 200, 698, 680, 24);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
            cairo_rectangle(cr, 130, 1200, 820, 46);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
            cairo_rectangle(cr, 130, 1246, 820, 14);
            SetColor(cr, Hex(0xD9CCBC, 0.7));
            cairo_fill(cr);
            Glow(cr, kW * 0.5, kH * 0.45, 700, Hex(0xFFFFFF, 0.3));
            break;
        }
        case 13: {  // Tiles: a checked floor below a blue wall.
            Gradient(cr, Hex(0xD3E6F5), Hex(0xDCEBF6), Hex(0xE6F0F7));
            const double floorY = kH * 0.8;
            cairo_rectangle(cr, 0, floorY, kW, kH - floorY);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
            // Ten columns of 108 and four rows of 96 fill the 1080x384 floor exactly, so a change
            // of canvas size needs new numbers here. Skipping odd sums of r + k leaves white tiles
            // between the blue ones.
            for (int r = 0; r < 4; ++r) {
                for (int k = 0; k < 10; ++k) {
                    if ((r + k) % 2) continue;
                    cairo_rectangle(cr, k * 108, floorY + r * 96, 108, 96);
                }
            }
            SetColor(cr, Hex(0xA9C8E6, 0.6));
            cairo_fill(cr);
            WallStripes(cr, 216, 4, Hex(0xFFFFFF, 0.5), floorY);
            Glow(cr, kW * 0.5, kH * 0.42, 650, Hex(0xFFFFFF, 0.45));
            break;
        }
        case 14: {  // Seaside: a calm sea under a pale sky, sand in front.
            Gradient(cr, Hex(0xCDE7F6), Hex(0xE6F2F8), Hex(0xF8F2E6));
            cairo_rectangle(cr, 0, kH * 0.62, kW, kH * 0.2);
            FillVertical(cr, kH * 0.62, Hex(0x9FD1E6), kH * 0.82, Hex(0xC9E8F0));
            cairo_new_path(cr);
            cairo_set_line_width(cr, 4);
            for (double y = kH * 0.65; y < kH * 0.8; y += 46) {
                // Each wave is a separate arch 60 wide, one every 180, so a row holds six. They
                // are gathered into one path and stroked once with the same line width.
                for (double x = 40; x < kW; x += 180) {
                    cairo_move_to(cr, x, y);
                    cairo_curve_to(cr, x + 20, y - 10, x + 40, y - 10, x + 60, y);
                }
            }
            SetColor(cr, Hex(0xFFFFFF, 0.6));
            cairo_stroke(cr);
            Ground(cr, kH * 0.82, Hex(0xF4E3C4));
            Glow(cr, kW * 0.8, kH * 0.18, 300, Hex(0xFFF6D8, 0.8));
            break;
        }
        case 15: {  // Night garden: deep green with fireflies.
            Gradient(cr, Hex(0x1F3B36), Hex(0x2E5248), Hex(0x46705E));
            // Leaves go in first so the fireflies shine over them; the ground comes last and dims
            // the fireflies that lie behind it.
            SoftLeaves(cr, 16, Hex(0x6FA38A, 0.3), kH * 0.55);
            Rng rng(15);
            for (int i = 0; i < 60; ++i) {
                const double x = rng.Uniform(0, kW), y = rng.Uniform(kH * 0.1, kH * 0.9);
                Glow(cr, x, y, rng.Uniform(8, 22), Hex(0xFFF2A6, rng.Uniform(0.5, 0.9)));
            }
            Glow(cr, kW * 0.5, kH * 0.45, 700, Hex(0xCFE8C8, 0.18));
            Ground(cr, kH * 0.88, Hex(0x1E332D, 0.7));
            break;
        }
        default:
            break;
    }
}

}  // namespace

// Makes three things per scene under one id: the full picture, a grid icon scaled from the same
// canvas, and a catalogue entry. Neither path matches an atlas rule, so the writer keeps no extra
// full-size copy of them.
void GenerateBackgrounds(AssetWriter& out, CatalogueModel& catalogue) {
    for (int i = 0; i < kCount; ++i) {
        const std::string id = "Background_" + std::to_string(i);
        Canvas c(kW, kH);
        Draw(i, c);
        out.Picture("Sprites/Backgrounds/" + id, c, SpriteMeta{}, "Backgrounds");
        // Grid icon in the tall 9:16 cell, with rounded corners.
        Canvas icon(216, 384);
        // The corners are clipped before scaling, so the radius of 18 is in icon pixels. Both
        // scale factors come to 0.2, so the scene is not distorted.
        RoundedRect(icon.cr(), 0, 0, 216, 384, 18);
        cairo_clip(icon.cr());
        cairo_scale(icon.cr(), 216.0 / kW, 384.0 / kH);
        cairo_set_source_surface(icon.cr(), c.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(icon.cr()), CAIRO_FILTER_GOOD);
        cairo_paint(icon.cr());
        out.Picture("Sprites/Icons/Backgrounds/" + id, icon, SpriteMeta{}, "Backgrounds");
        // These paths have to stay equal to the ones given to Picture above, or the catalogue
        // would point at pictures that were not written.
        catalogue.backgrounds.push_back({id, ObjectType::Background, true, Theme::None,
                                         "Sprites/Icons/Backgrounds/" + id, "Sprites/Backgrounds/" + id, ""});
    }
}

}  // namespace assetgen
