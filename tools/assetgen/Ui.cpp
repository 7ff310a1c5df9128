// UI art in the game's one palette: panels, buttons, keys, tabs, grid cells,
// the manipulation gizmo, toggles, stars, the progress bar and the spinner.
// Stretchable pictures carry nine-slice borders in their sidecars.
#include "Glyphs.h"
#include "Jobs.h"
#include "Palette.h"

#include <array>
#include <cmath>
#include <functional>

namespace assetgen {

namespace {

namespace pal = palette;

// The order is left, bottom, right, top, in picture pixels. A border that covers the empty margin
// plus the corner radius keeps the curve out of the stretched middle: a panel with margin 20 and
// radius 44 needs 64 and gets 72.
SpriteMeta Sliced(int l, int b, int r, int t) {
    SpriteMeta m;
    m.border = std::array<int, 4>{l, b, r, t};
    return m;
}

// A raised rounded shape: soft shadow, a deeper lip below, the face with a
// gentle top-to-bottom gradient and a gloss line.
void Raised(Canvas& c, double x, double y, double w, double h, double r, Color face, Color lip, double lipH,
            bool gloss = true) {
    cairo_t* cr = c.cr();
    // The shadow is cast from the lip's outline, which lies lipH below the face, so the drawing
    // reaches down to y + lipH + h and the canvas needs room below that for the blur. It goes
    // first because the lip and the face are painted over it.
    SoftShadow(
        c,
        [&](cairo_t* l) {
            RoundedRect(l, x, y + lipH, w, h, r);
            cairo_fill(l);
        },
        0, 4, 10, pal::Shadow());
    if (lipH > 0) {
        RoundedRect(cr, x, y + lipH, w, h, r);
        SetColor(cr, lip);
        cairo_fill(cr);
    }
    RoundedRect(cr, x, y, w, h, r);
    FillVertical(cr, y, Lighten(face, 0.18), y + h, face);
    // Clears the path, so that nothing left of the face can join the gloss and be filled with it.
    cairo_new_path(cr);
    // Equal sides mean a round button here, which gets an elliptical gloss; other shapes get a
    // rounded strip. The exact comparison works because callers pass whole-number sizes.
    if (gloss && w == h) {
        cairo_save(cr);
        cairo_translate(cr, x + w / 2, y + h * 0.26);
        cairo_scale(cr, w * 0.3, h * 0.12);
        Circle(cr, 0, 0, 1);
        // Cairo transforms points as they are added, so the unit circle is already an ellipse and
        // restoring the scale does not change it. For w = h = 132 it is 39.6 by 15.84 in radius.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
    } else if (gloss) {
        // The strip starts half a radius in from either end, so w must be larger than r. A 232 by
        // 96 pill with radius 48 gets a strip 184 wide and 26.88 high.
        RoundedRect(cr, x + r * 0.5, y + h * 0.1, w - r, h * 0.28, h * 0.14);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
        cairo_fill(cr);
    }
}

// Draws a glyph centred on (cx, cy) by moving the origin there, as DrawGlyph takes no position.
// The glyph is built in a transparent group of its own and then painted as one picture, so a
// compositing operator used while drawing it cannot touch pixels already on the canvas.
void Glyph(cairo_t* cr, const std::string& name, double cx, double cy, double size, Color color) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_push_group(cr);
    SetColor(cr, color);
    DrawGlyph(cr, name, size);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Panels(AssetWriter& out) {
    const struct {
        const char* name;
        Color face;
    } panels[] = {{"Panel", pal::White()}, {"Panel_Cream", pal::Cream()}, {"Panel_Pink", Hex(0xFDE3EA)}};
    for (const auto& p : panels) {
        Canvas c(192, 192);
        SoftShadow(
            c,
            [](cairo_t* l) {
                RoundedRect(l, 20, 16, 152, 152, 44);
                cairo_fill(l);
            },
            0, 6, 16, pal::Shadow());
        // The same rectangle as the shadow's. It leaves 20 px at the sides, 16 above and 24 below,
        // the extra room being for the shadow that falls downwards.
        RoundedRect(c.cr(), 20, 16, 152, 152, 44);
        FillVertical(c.cr(), 16, Lighten(p.face, 0.5), 168, p.face);
        cairo_new_path(c.cr());
        out.Picture(std::string("Sprites/UI/") + p.name, c, Sliced(72, 72, 72, 72), "UI");
    }
    {  // A header ribbon for panel titles.
        Canvas c(256, 112);
        // The radius is half the height, so the ends are half circles. They finish at 12 + 40 = 52
        // px, inside the side borders of 60, and the ribbon can be widened without bending them.
        Raised(c, 12, 10, 232, 80, 40, pal::Rose(), pal::RoseDeep(), 8);
        out.Picture("Sprites/UI/Panel_Header", c, Sliced(60, 40, 60, 40), "UI");
    }
}

void Buttons(AssetWriter& out) {
    const struct {
        const char* name;
        Color face, lip;
    } buttons[] = {{"Pink", pal::Rose(), pal::RoseDeep()}, {"Mint", pal::Mint(), pal::MintDeep()},
                   {"Gold", pal::Gold(), pal::GoldDeep()}, {"Lilac", pal::Lilac(), pal::LilacDeep()},
                   {"White", pal::White(), Hex(0xE6D6E2)}, {"Disabled", pal::Mist(), Hex(0xCFC3D3)}};
    // Both shapes of a colour come from one row, so a new colour needs a single entry and yields a
    // stretchable pill and a round button.
    for (const auto& b : buttons) {
        Canvas pill(256, 128);
        Raised(pill, 12, 10, 232, 96, 48, b.face, b.lip, 9);
        out.Picture(std::string("Sprites/UI/Button_") + b.name, pill, Sliced(64, 60, 64, 56), "UI");
        Canvas round(160, 160);
        // Radius 66 is half of 132, which makes a circle and selects the elliptical gloss. The
        // picture carries no borders, since slicing a circle would distort it.
        Raised(round, 14, 10, 132, 132, 66, b.face, b.lip, 9);
        out.Picture(std::string("Sprites/UI/Button_Round_") + b.name, round, SpriteMeta{}, "UI");
    }
}

void Keys(AssetWriter& out) {
    // lipH and dy work as a pair: dy moves the face down and lipH is what remains of the lip
    // beneath it. Their sum is 7 in each row, so the bottom of the lip stays at 2 + 7 + 114 = 123
    // whether or not the key is pressed, and the face seems to sink by 5 px onto a fixed base.
    struct KeyLook {
        const char* name;
        Color face, lip;
        double lipH, dy;
    };
    const KeyLook keys[] = {{"Key", pal::White(), Hex(0xE3D3DF), 7, 0},
                            {"Key_Pressed", Hex(0xFDE3EA), Hex(0xF3C6D4), 2, 5},
                            {"Key_Function", Hex(0xE8DEF7), Hex(0xC9B8E8), 7, 0},
                            {"Key_Function_Pressed", Hex(0xD9CBF2), Hex(0xBBA7E0), 2, 5}};
    // The card fills its picture but for a 2 px edge and, below, its lip and
    // shadow: laid into a key's rect it fills the key, so the flower and the
    // character placed in the key sit on the card.
    for (const auto& k : keys) {
        Canvas c(112, 128);
        Raised(c, 2, 2 + k.dy, 108, 114, 24, k.face, k.lip, k.lipH, false);
        out.Picture(std::string("Sprites/UI/") + k.name, c, Sliced(28, 40, 28, 30), "UI");
    }
    {  // The keyboard's tray.
        Canvas c(128, 128);
        // The tray runs to the edges of its picture, with no margin or shadow, so a border of 48
        // is enough for the corners of 40.
        RoundedRect(c.cr(), 0, 0, 128, 128, 40);
        FillVertical(c.cr(), 0, Hex(0xFBEFF4), 128, Hex(0xF4E4EE));
        cairo_new_path(c.cr());
        out.Picture("Sprites/UI/Keyboard_Background", c, Sliced(48, 48, 48, 48), "UI");
    }
}

void Tabs(AssetWriter& out) {
    auto tab = [](Canvas& c, Color face, bool focused) {
        cairo_t* cr = c.cr();
        // Only the two upper corners are round. The arcs run from (10, 40) to (42, 8) and from
        // (158, 8) to (190, 40), and cairo adds the straight top between them itself. The sides go
        // down to the picture's lower edge at 132, leaving no gap under the tab.
        auto path = [](cairo_t* l) {
            cairo_new_path(l);
            cairo_move_to(l, 10, 132);
            cairo_line_to(l, 10, 40);
            cairo_arc(l, 42, 40, 32, kPi, 1.5 * kPi);
            cairo_arc(l, 158, 40, 32, 1.5 * kPi, 2 * kPi);
            cairo_line_to(l, 190, 132);
            cairo_close_path(l);
        };
        if (focused)
            SoftShadow(
                c,
                [&](cairo_t* l) {
                    path(l);
                    cairo_fill(l);
                },
                0, -2, 10, pal::Shadow());
        path(cr);
        FillVertical(cr, 8, Lighten(face, 0.3), 132, face);
        cairo_new_path(cr);
        if (focused) {
            // The focus bar spans x 70 to 130 and y 18 to 26. It lies between the side borders of
            // 48 but within the top border of 48, so it widens with the tab and keeps its
            // thickness.
            RoundedRect(cr, 70, 18, 60, 8, 4);
            SetColor(cr, pal::Rose());
            cairo_fill(cr);
        }
    };
    Canvas on(200, 132);
    tab(on, pal::White(), true);
    out.Picture("Sprites/UI/Tab_Focused", on, Sliced(48, 8, 48, 48), "UI");
    Canvas off(200, 132);
    tab(off, Hex(0xEBDDF0, 0.9), false);
    out.Picture("Sprites/UI/Tab_Unfocused", off, Sliced(48, 8, 48, 48), "UI");
    // Object strip tabs.
    Canvas son(120, 120);
    Raised(son, 10, 8, 100, 100, 26, pal::White(), Hex(0xE3D3DF), 5, false);
    // The outline is inset by 2 px, with the radius reduced by the same 2. Being 5 px wide and
    // centred on its path, it covers the card's edge and reaches half a pixel beyond it.
    RoundedRect(son.cr(), 12, 10, 96, 96, 24);
    SetColor(son.cr(), pal::Rose());
    cairo_set_line_width(son.cr(), 5);
    cairo_stroke(son.cr());
    out.Picture("Sprites/UI/StripTab_Focused", son, Sliced(36, 36, 36, 36), "UI");
    Canvas soff(120, 120);
    Raised(soff, 10, 8, 100, 100, 26, Hex(0xFFFFFF, 0.75), Hex(0xE3D3DF, 0.75), 5, false);
    out.Picture("Sprites/UI/StripTab_Unfocused", soff, Sliced(36, 36, 36, 36), "UI");
}

void Cells(AssetWriter& out) {
    Canvas cell(216, 216);
    Raised(cell, 10, 8, 196, 192, 30, pal::White(), Hex(0xEADCE6), 6, false);
    out.Picture("Sprites/UI/Cell", cell, Sliced(44, 44, 44, 44), "UI");
    Canvas sel(216, 216);
    // The ring is 3 px larger than the card of "Cell" on each side, with radius 33 instead of 30.
    // Its 8 px stroke therefore covers x 3 to 11 and overlaps the card's edge at 10 by one pixel,
    // so no gap shows when both pictures are laid in the same rect. The middle stays transparent.
    RoundedRect(sel.cr(), 7, 5, 202, 198, 33);
    SetColor(sel.cr(), pal::Rose());
    cairo_set_line_width(sel.cr(), 8);
    cairo_stroke(sel.cr());
    // A check badge in the corner.
    Circle(sel.cr(), 184, 32, 22);
    SetColor(sel.cr(), pal::Rose());
    cairo_fill(sel.cr());
    Glyph(sel.cr(), "Done", 184, 32, 30, pal::White());
    out.Picture("Sprites/UI/Cell_Selected", sel, Sliced(60, 44, 60, 60), "UI");
    Canvas box(256, 160);
    SoftShadow(
        box,
        [](cairo_t* l) {
            RoundedRect(l, 12, 10, 232, 136, 36);
            cairo_fill(l);
        },
        0, 4, 10, pal::Shadow());
    RoundedRect(box.cr(), 12, 10, 232, 136, 36);
    SetColor(box.cr(), Hex(0xFFFFFF, 0.92));
    // Keeps the path for the dashed outline, which must come after the fill because the inner half
    // of the line lies on it.
    cairo_fill_preserve(box.cr());
    const double dash[] = {10, 8};
    cairo_set_dash(box.cr(), dash, 2, 0);
    SetColor(box.cr(), Hex(0xF6A9C2));
    cairo_set_line_width(box.cr(), 3);
    cairo_stroke(box.cr());
    out.Picture("Sprites/UI/TextBox", box, Sliced(56, 56, 56, 56), "UI");
    Canvas notice(256, 112);
    SoftShadow(
        notice,
        [](cairo_t* l) {
            RoundedRect(l, 12, 12, 232, 80, 40);
            cairo_fill(l);
        },
        0, 4, 10, pal::Shadow());
    RoundedRect(notice.cr(), 12, 12, 232, 80, 40);
    SetColor(notice.cr(), WithAlpha(pal::Plum(), 0.88));
    cairo_fill(notice.cr());
    out.Picture("Sprites/UI/Notice", notice, Sliced(56, 44, 56, 44), "UI");
    // Solid white right up to its edges, so it can be stretched into a plain rectangle of any
    // size.
    Canvas pixel(8, 8);
    SetColor(pixel.cr(), pal::White());
    cairo_paint(pixel.cr());
    out.Picture("Sprites/UI/Pixel", pixel, Sliced(2, 2, 2, 2), "UI");
}

void Gizmo(AssetWriter& out) {
    Canvas frame(160, 160);
    cairo_t* cr = frame.cr();
    const double dash[] = {14, 10};
    // The same outline is stroked three times. The dark line is 7 px wide and shows 1.5 px on
    // either side of the 4 px white one, and the rose dashes on top leave white in their gaps, so
    // the frame stands out on light and dark pictures alike.
    RoundedRect(cr, 12, 12, 136, 136, 24);
    SetColor(cr, Color{0.35, 0.16, 0.3, 0.25});
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    RoundedRect(cr, 12, 12, 136, 136, 24);
    SetColor(cr, pal::White());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Set after the two solid strokes, which would otherwise be dashed as well.
    cairo_set_dash(cr, dash, 2, 0);
    RoundedRect(cr, 12, 12, 136, 136, 24);
    SetColor(cr, pal::Rose());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    out.Picture("Sprites/UI/Gizmo_Frame", frame, Sliced(48, 48, 48, 48), "UI gizmo");
    const struct {
        const char* name;
        const char* glyph;
        Color face, lip;
    } buttons[] = {{"Gizmo_Drag", "Drag", pal::Lilac(), pal::LilacDeep()},
                   {"Gizmo_Delete", "Close", pal::Coral(), Hex(0xD9574A)},
                   {"Gizmo_Confirm", "Done", pal::Mint(), pal::MintDeep()},
                   {"Gizmo_ScaleRotate", "ScaleRotate", pal::Rose(), pal::RoseDeep()},
                   {"Gizmo_Mirror", "Mirror", pal::Gold(), pal::GoldDeep()}};
    for (const auto& b : buttons) {
        Canvas c(112, 112);
        Raised(c, 12, 8, 88, 88, 44, b.face, b.lip, 6);
        // The white ring shares the face's centre, (12 + 44, 8 + 44) = (56, 52), and its radius,
        // so half of its 4 px lies outside the face. The glyph uses that centre too; a change to
        // the Raised call has to be carried over to both.
        Circle(c.cr(), 56, 52, 44);
        SetColor(c.cr(), pal::White());
        cairo_set_line_width(c.cr(), 4);
        cairo_stroke(c.cr());
        Glyph(c.cr(), b.glyph, 56, 52, 58, pal::White());
        out.Picture(std::string("Sprites/UI/") + b.name, c, SpriteMeta{}, "UI gizmo");
    }
}

void Toggles(AssetWriter& out) {
    auto track = [&](const char* name, Color face) {
        Canvas c(176, 96);
        cairo_t* cr = c.cr();
        RoundedRect(cr, 8, 8, 160, 80, 40);
        // Darker at the top and lighter below, the reverse of Raised, which makes the track look
        // hollow.
        FillVertical(cr, 8, Darken(face, 0.12), 88, face);
        cairo_new_path(cr);
        // Inner shadow along the top.
        RoundedRect(cr, 10, 10, 156, 30, 15);
        cairo_set_source_rgba(cr, 0.3, 0.1, 0.25, 0.08);
        cairo_fill(cr);
        // The half-round ends finish at 8 + 40 = 48, exactly the side borders. With no top or
        // bottom border the track is made to stretch in width.
        out.Picture(std::string("Sprites/UI/") + name, c, Sliced(48, 0, 48, 0), "UI toggles and stars");
    };
    track("Toggle_Track_On", pal::Mint());
    track("Toggle_Track_Off", Hex(0xD9CEDD));
    auto knob = [&](const char* name, Color ring) {
        Canvas c(96, 96);
        SoftShadow(
            c,
            [](cairo_t* l) {
                Circle(l, 48, 48, 36);
                cairo_fill(l);
            },
            0, 4, 8, pal::Shadow());
        // The knob sits 2 px above the outline that casts its shadow. The gradient runs from 46 -
        // 36 = 10 to 46 + 36 = 82, the knob's own top and bottom.
        Circle(c.cr(), 48, 46, 36);
        FillVertical(c.cr(), 10, pal::White(), 82, Hex(0xF4ECF2));
        cairo_new_path(c.cr());
        Circle(c.cr(), 48, 46, 14);
        SetColor(c.cr(), ring);
        cairo_fill(c.cr());
        out.Picture(std::string("Sprites/UI/") + name, c, SpriteMeta{}, "UI toggles and stars");
    };
    knob("Toggle_Knob_On", pal::Mint());
    knob("Toggle_Knob_Off", Hex(0xD9CEDD));
}

void Stars(AssetWriter& out) {
    auto star = [&](const char* name, Color face, Color edge, bool shine) {
        Canvas c(128, 128);
        cairo_t* cr = c.cr();
        auto path = [](cairo_t* l) { StarPath(l, 64, 66, 56, 26, 5, 0); };
        SoftShadow(
            c,
            [&](cairo_t* l) {
                path(l);
                cairo_fill(l);
            },
            0, 4, 8, pal::Shadow());
        path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColor(cr, edge);
        cairo_set_line_width(cr, 10);
        // The edge is stroked before the face is filled: the fill hides the inner half of the 10
        // px line and leaves a 5 px rim outside the star. In the other order the rim would eat
        // into the face.
        cairo_stroke_preserve(cr);
        FillVertical(cr, 10, Lighten(face, 0.3), 120, face);
        cairo_new_path(cr);
        if (shine) {
            cairo_save(cr);
            // A unit circle becomes a tilted ellipse of 12 by 6. The transform is undone before
            // the fill, which leaves the finished path as it is.
            cairo_translate(cr, 46, 48);
            cairo_rotate(cr, -0.6);
            cairo_scale(cr, 12, 6);
            Circle(cr, 0, 0, 1);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
            cairo_fill(cr);
        }
        out.Picture(std::string("Sprites/UI/") + name, c, SpriteMeta{}, "UI toggles and stars");
    };
    star("Star_Active", pal::Gold(), pal::GoldDeep(), true);
    star("Star_Inactive", Hex(0xE6DEEA), Hex(0xCFC3D6), false);
}

void Progress(AssetWriter& out) {
    Canvas trackC(256, 56);
    RoundedRect(trackC.cr(), 4, 4, 248, 48, 24);
    SetColor(trackC.cr(), Hex(0xFFFFFF, 0.85));
    cairo_fill_preserve(trackC.cr());
    SetColor(trackC.cr(), Hex(0xEBD3E0));
    cairo_set_line_width(trackC.cr(), 3);
    cairo_stroke(trackC.cr());
    out.Picture("Sprites/UI/Progress_Track", trackC, Sliced(28, 0, 28, 0), "UI toggles and stars");
    Canvas fill(256, 56);
    // The fill is inset 6 px from the track on all four sides, on a canvas of the same size, so
    // the two line up when laid in one rect. Their round ends finish at the same place, 10 + 18
    // and 4 + 24, which is why both use borders of 28.
    RoundedRect(fill.cr(), 10, 10, 236, 36, 18);
    FillVertical(fill.cr(), 10, Lighten(pal::Rose(), 0.25), 46, pal::RoseDeep());
    cairo_new_path(fill.cr());
    RoundedRect(fill.cr(), 22, 14, 212, 9, 4.5);
    cairo_set_source_rgba(fill.cr(), 1, 1, 1, 0.4);
    cairo_fill(fill.cr());
    out.Picture("Sprites/UI/Progress_Fill", fill, Sliced(28, 0, 28, 0), "UI toggles and stars");
    Canvas spin(128, 128);
    // Twelve dots run clockwise from the top, growing from radius 6 to 11.5 and from 0.2 to full
    // opacity, so the wheel should turn clockwise for the faint dots to trail. Dividing by 11 lets
    // the last dot reach the end values. Neighbouring centres are about 22.8 px apart, just more
    // than the two largest radii together, 22.5.
    for (int i = 0; i < 12; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 12;
        Circle(spin.cr(), 64 + 44 * std::cos(a), 64 + 44 * std::sin(a), 6 + i * 0.5);
        SetColor(spin.cr(), WithAlpha(Mix(pal::Lilac(), pal::Rose(), i / 11.0), 0.2 + 0.8 * i / 11.0));
        cairo_fill(spin.cr());
    }
    out.Picture("Sprites/UI/Spinner", spin, SpriteMeta{}, "UI toggles and stars");
}

}  // namespace

// The groups share nothing but the writer, and each picture starts on a fresh canvas, so a group
// can be changed or moved without affecting how the others look.
void GenerateUi(AssetWriter& out) {
    Panels(out);
    Buttons(out);
    Keys(out);
    Tabs(out);
    Cells(out);
    Gizmo(out);
    Toggles(out);
    Stars(out);
    Progress(out);
}

}  // namespace assetgen
