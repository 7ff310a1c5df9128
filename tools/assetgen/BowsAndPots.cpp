// Bows (ribbons tied in two loops with tails) and pots (vessels the bouquet
// stands in). Bows pivot on their knot; pots on the middle of their rim,
// where the stems go in.
#include "Jobs.h"
#include "Paper.h"

#include <cmath>
#include <functional>

namespace assetgen {

namespace {

// The knot sits at the horizontal centre, 128 of 256, so left and right halves mirror by flipping
// the sign of an x offset. The tails reach y = 84 + 132 = 216 of 224, so the bottom margin is
// small.
constexpr int kBowW = 256;
constexpr int kBowH = 224;
constexpr double kKnotX = 128, kKnotY = 84;

// Loop proportions: classic, rounder and taller, slim and flat, or two
// pairs of loops (a smaller pair tilted up over the big one).
enum class BowShape { Classic, Round, Slim, Double };
// The tail ends: a V notch or a slanted straight cut.
enum class TailCut { V, Slant };

// An aggregate filled by position in GenerateBowsAndPots, so the order of the fields matters.
// Trailing fields that an entry leaves out take the defaults here.
struct BowStyle {
    Finish finish;
    bool sheen;  // satin highlight
    BowShape shape = BowShape::Classic;
    TailCut cut = TailCut::V;
    // Only the alpha decides whether this colour is used: at 0 the knot takes the ribbon's own
    // finish.
    Color knot = Color{0, 0, 0, 0};  // a knot of another colour (none when clear)
};

struct LoopForm {
    double sx = 1, sy = 1, tilt = 0;  // scale and tilt about the knot
};

// Double shares the untransformed form with Classic; its smaller second pair is set up in DrawBow.
LoopForm OuterLoop(BowShape shape) {
    switch (shape) {
        case BowShape::Round:
            return {0.9, 1.12, 0};
        case BowShape::Slim:
            return {1.0, 0.76, 0.06};
        case BowShape::Classic:
        case BowShape::Double:
            break;
    }
    return {};
}

// Builds the loop's path through a transform about the knot; the path stays
// in picture coordinates once the transform is undone.
void LoopPathShaped(cairo_t* cr, double side, const LoopForm& form);

// The side is +1 for the right loop and -1 for the left, and it multiplies x offsets only.
// Starting a new path discards whatever was there, so a caller must fill, clip or stroke one loop
// before building the next.
void LoopPath(cairo_t* cr, double side) {
    cairo_new_path(cr);
    cairo_move_to(cr, kKnotX, kKnotY);
    cairo_curve_to(cr, kKnotX + side * 40, kKnotY - 70, kKnotX + side * 126, kKnotY - 60, kKnotX + side * 118,
                   kKnotY - 4);
    cairo_curve_to(cr, kKnotX + side * 112, kKnotY + 42, kKnotX + side * 44, kKnotY + 34, kKnotX, kKnotY);
    cairo_close_path(cr);
}

void LoopPathShaped(cairo_t* cr, double side, const LoopForm& form) {
    cairo_save(cr);
    cairo_translate(cr, kKnotX, kKnotY);
    // Cairo applies these transforms to points in reverse order: the knot moves to the origin,
    // then the loop is scaled, rotated and moved back, so the knot end never shifts. With y
    // pointing down, the -side factor raises both tips. A loop tip at offset (118, -4) under the
    // inner form of DrawBow (0.6, 0.78, 0.42) lands near (63, -32).
    cairo_rotate(cr, -side * form.tilt);
    cairo_scale(cr, form.sx, form.sy);
    cairo_translate(cr, -kKnotX, -kKnotY);
    LoopPath(cr, side);
    cairo_restore(cr);
}

// Both ends of the outline start a few pixels across the centre line, at (122, 90) and (116, 98)
// for the right tail. That places them under the knot, which covers x 108 to 148 and y 60 to 108
// and is painted last.
void TailPath(cairo_t* cr, double side, TailCut cut = TailCut::V) {
    cairo_new_path(cr);
    cairo_move_to(cr, kKnotX - side * 6, kKnotY + 6);
    cairo_curve_to(cr, kKnotX + side * 20, kKnotY + 50, kKnotX + side * 40, kKnotY + 90, kKnotX + side * 70,
                   kKnotY + 128);
    // The extra point lies about 20 pixels above the two corners of the tail end, which makes the
    // notch. Without it the next line joins the corners directly, giving the slanted cut.
    if (cut == TailCut::V) cairo_line_to(cr, kKnotX + side * 62, kKnotY + 108);  // the V cut
    cairo_line_to(cr, kKnotX + side * 44, kKnotY + 132);
    cairo_curve_to(cr, kKnotX + side * 20, kKnotY + 96, kKnotX + side * 8, kKnotY + 56, kKnotX - side * 12,
                   kKnotY + 14);
    cairo_close_path(cr);
}

// Paints one tail or loop: finish, shading, then outline. The path callback runs twice because
// cairo_clip consumes the path, so it has to build the same outline each time and begin with an
// empty path.
void RibbonPiece(Canvas& c, const BowStyle& s, const std::function<void(cairo_t*)>& path, double shade, uint64_t seed) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    PaintFinish(cr, s.finish, 0, 0, kBowW, kBowH, seed);
    // The stops run from radius 8 to 130 about the knot, so offset t lies at 8 + 122t. The
    // highlight at 0.35 is about 51 pixels out and has faded by 0.6, about 81 pixels. The shade
    // argument scales only the dark stops: 1.2 for the tails raises 0.35 to 0.42 at the knot.
    cairo_pattern_t* g = cairo_pattern_create_radial(kKnotX, kKnotY, 8, kKnotX, kKnotY, 130);
    AddStop(g, 0, Color{0.2, 0.05, 0.1, 0.35 * shade});
    AddStop(g, 0.35, Color{1, 1, 1, s.sheen ? 0.22 : 0.08});
    AddStop(g, 0.6, Color{1, 1, 1, 0});
    AddStop(g, 1, Color{0.2, 0.05, 0.1, 0.25 * shade});
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The clip was dropped by the restore above, so the outline shows its full width. Stroked
    // inside the clip, its outer half would be cut off.
    path(cr);
    SetColor(cr, WithAlpha(Darken(s.finish.base, 0.45), 0.5));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Paints from back to front: shadow, tails, outer loops, the optional inner pair, then the knot
// over all the places where the pieces meet. Changing this order exposes the raw ends at the knot.
void DrawBow(Canvas& c, const BowStyle& s, uint64_t seed) {
    cairo_t* cr = c.cr();
    const LoopForm outer = OuterLoop(s.shape);
    const LoopForm inner{0.6, 0.78, 0.42};
    const bool twoPairs = s.shape == BowShape::Double;
    // One shadow is made for the whole silhouette before any ribbon is painted, so no piece casts
    // a shadow on another. Each path is filled at once because the next one clears it.
    SoftShadow(
        c,
        [&](cairo_t* l) {
            for (double side : {-1.0, 1.0}) {
                LoopPathShaped(l, side, outer);
                cairo_fill(l);
                if (twoPairs) {
                    LoopPathShaped(l, side, inner);
                    cairo_fill(l);
                }
                TailPath(l, side, s.cut);
                cairo_fill(l);
            }
        },
        0, 5, 10, Color{0.25, 0.1, 0.15, 0.3});
    // The tails get the strongest shade factor, 1.2, against 1.0 and 0.7 for the loops, which sets
    // them back behind the loops.
    for (double side : {-1.0, 1.0})
        RibbonPiece(
            c, s, [&](cairo_t* l) { TailPath(l, side, s.cut); }, 1.2, seed);
    auto loops = [&](const BowStyle& look, const LoopForm& form, double shade) {
        for (double side : {-1.0, 1.0}) {
            RibbonPiece(
                c, look, [&](cairo_t* l) { LoopPathShaped(l, side, form); }, shade, seed);
            // The inner fold of each loop.
            cairo_save(cr);
            // Repeats the transform of LoopPathShaped so the fold follows its loop. It is undone
            // before the stroke, because cairo shapes the pen by the transform in force when
            // stroking, and a scaled loop would otherwise get an uneven line.
            cairo_translate(cr, kKnotX, kKnotY);
            cairo_rotate(cr, -side * form.tilt);
            cairo_scale(cr, form.sx, form.sy);
            cairo_translate(cr, -kKnotX, -kKnotY);
            cairo_move_to(cr, kKnotX + side * 14, kKnotY - 6);
            cairo_curve_to(cr, kKnotX + side * 50, kKnotY - 30, kKnotX + side * 86, kKnotY - 20, kKnotX + side * 96,
                           kKnotY - 2);
            cairo_restore(cr);
            // Uses the bow's own base colour, not that of the look passed in, so the fold lines on
            // the lightened front pair match those on the pair behind.
            SetColor(cr, WithAlpha(Darken(s.finish.base, 0.4), 0.35));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    };
    loops(s, outer, 1.0);
    if (twoPairs) {
        // The front pair a shade lighter, so it reads apart from the pair behind.
        BowStyle front = s;
        // Only the base colour of the copy changes; its pattern and pattern colour stay those of
        // the bow.
        front.finish.base = Lighten(s.finish.base, 0.16);
        loops(front, inner, 0.7);
    }
    // The knot.
    Finish knot = s.finish;
    // A knot with its own colour is always plain; otherwise it carries the ribbon's pattern too.
    if (s.knot.a > 0) knot = Finish{s.knot, {}, Pattern::Plain};
    // The rectangle is 40 by 48 and centred on the knot point. RoundedRect adds to the current
    // path instead of clearing it, so this relies on the preceding stroke having emptied the path.
    RoundedRect(cr, kKnotX - 20, kKnotY - 24, 40, 48, 14);
    cairo_save(cr);
    // Keeps the path as well as clipping to it, unlike RibbonPiece, which rebuilds its path. The
    // outline at the end of the method depends on that path lasting through the painting in
    // between.
    cairo_clip_preserve(cr);
    PaintFinish(cr, knot, 0, 0, kBowW, kBowH, seed);
    // Runs across the knot from x 108 to 148, with the light at 0.4, which is x = 124, a little
    // left of the middle. Both edges darken, so the knot looks round.
    cairo_pattern_t* g = cairo_pattern_create_linear(kKnotX - 20, 0, kKnotX + 20, 0);
    AddStop(g, 0, Color{0.2, 0.05, 0.1, 0.3});
    AddStop(g, 0.4, Color{1, 1, 1, 0.25});
    AddStop(g, 1, Color{0.2, 0.05, 0.1, 0.35});
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    SetColor(cr, WithAlpha(Darken(knot.base, 0.45), 0.6));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

constexpr int kPotW = 384;
constexpr int kPotH = 384;
// The opening is at y 96, and every body and rim is laid out from it or in fixed pixels below it.
// Moving it alone would distort shapes that mix both, such as the Flowerpot, whose base stays at
// 376.
constexpr double kRimY = 96;

// The order counts: DrawPot compares against Tin to pick shapes with plain rims, so a shape added
// after Tin gets one too.
enum class PotShape { Flowerpot, Vase, Basket, Bucket, Jar, Tin, Teacup, Crate, Urn };

struct PotStyle {
    PotShape shape;
    Finish finish;
    // Replaces the base colour when the rim is painted, and also colours the two bands on the
    // label of a Tin and the ears of a Bucket.
    Color rim;
};

// Outlines the vessel below its rim, mirrored about x = 192. Each body starts high enough for its
// rim to overlap it: the Flowerpot body begins at y 136 and its rim ends at 140. Without that
// overlap a gap would open between them, so change the tops here together with RimPath.
void BodyPath(cairo_t* cr, PotShape shape) {
    cairo_new_path(cr);
    switch (shape) {
        case PotShape::Flowerpot:
            cairo_move_to(cr, 62, kRimY + 40);
            cairo_line_to(cr, 322, kRimY + 40);
            cairo_line_to(cr, 290, 364);
            cairo_curve_to(cr, 288, 372, 282, 376, 272, 376);
            cairo_line_to(cr, 112, 376);
            cairo_curve_to(cr, 102, 376, 96, 372, 94, 364);
            cairo_close_path(cr);
            break;
        case PotShape::Vase:
            cairo_move_to(cr, 120, kRimY + 8);
            cairo_curve_to(cr, 124, kRimY + 60, 40, 200, 52, 280);
            cairo_curve_to(cr, 62, 350, 120, 376, 192, 376);
            cairo_curve_to(cr, 264, 376, 322, 350, 332, 280);
            cairo_curve_to(cr, 344, 200, 260, kRimY + 60, 264, kRimY + 8);
            cairo_close_path(cr);
            break;
        case PotShape::Basket:
            cairo_move_to(cr, 40, kRimY + 20);
            cairo_line_to(cr, 344, kRimY + 20);
            cairo_curve_to(cr, 340, 260, 320, 376, 192, 376);
            cairo_curve_to(cr, 64, 376, 44, 260, 40, kRimY + 20);
            cairo_close_path(cr);
            break;
        case PotShape::Bucket:
            cairo_move_to(cr, 70, kRimY + 10);
            cairo_line_to(cr, 314, kRimY + 10);
            cairo_line_to(cr, 284, 370);
            cairo_curve_to(cr, 250, 378, 134, 378, 100, 370);
            cairo_close_path(cr);
            break;
        case PotShape::Jar:
            cairo_move_to(cr, 84, kRimY + 16);
            cairo_line_to(cr, 300, kRimY + 16);
            cairo_curve_to(cr, 330, 150, 330, 340, 300, 366);
            cairo_curve_to(cr, 270, 380, 114, 380, 84, 366);
            cairo_curve_to(cr, 54, 340, 54, 150, 84, kRimY + 16);
            cairo_close_path(cr);
            break;
        case PotShape::Tin:
            cairo_move_to(cr, 82, kRimY + 10);
            cairo_line_to(cr, 302, kRimY + 10);
            cairo_line_to(cr, 302, 356);
            cairo_curve_to(cr, 302, 378, 82, 378, 82, 356);
            cairo_close_path(cr);
            break;
        case PotShape::Teacup:
            cairo_move_to(cr, 44, kRimY + 10);
            cairo_line_to(cr, 340, kRimY + 10);
            cairo_curve_to(cr, 340, 250, 290, 334, 236, 344);
            cairo_line_to(cr, 252, 374);
            cairo_line_to(cr, 132, 374);
            cairo_line_to(cr, 148, 344);
            cairo_curve_to(cr, 94, 334, 44, 250, 44, kRimY + 10);
            cairo_close_path(cr);
            break;
        case PotShape::Crate:
            cairo_rectangle(cr, 46, kRimY + 8, 292, 268);
            break;
        case PotShape::Urn:
            cairo_move_to(cr, 52, kRimY + 12);
            cairo_line_to(cr, 332, kRimY + 12);
            cairo_curve_to(cr, 330, 230, 270, 282, 220, 290);
            cairo_line_to(cr, 216, 330);
            cairo_curve_to(cr, 250, 338, 266, 352, 268, 374);
            cairo_line_to(cr, 116, 374);
            cairo_curve_to(cr, 118, 352, 134, 338, 168, 330);
            cairo_line_to(cr, 164, 290);
            cairo_curve_to(cr, 114, 282, 54, 230, 52, kRimY + 12);
            cairo_close_path(cr);
            break;
    }
}

// Supplies the rim that DrawPot paints over the top edge of the body. The Vase and Teacup rims are
// ellipses made by scaling a unit circle; the scale is undone before anyone strokes, so their
// outlines keep an even width. The Vase's spans x 100 to 284 and y 82 to 122.
void RimPath(cairo_t* cr, PotShape shape) {
    cairo_new_path(cr);
    switch (shape) {
        case PotShape::Flowerpot:
            RoundedRect(cr, 44, kRimY - 6, 296, 50, 12);
            break;
        case PotShape::Vase:
            cairo_save(cr);
            cairo_translate(cr, 192, kRimY + 6);
            cairo_scale(cr, 92, 20);
            Circle(cr, 0, 0, 1);
            cairo_restore(cr);
            break;
        case PotShape::Basket:
            RoundedRect(cr, 30, kRimY - 4, 324, 34, 16);
            break;
        case PotShape::Bucket:
            RoundedRect(cr, 58, kRimY - 8, 268, 24, 10);
            break;
        case PotShape::Jar:
            RoundedRect(cr, 74, kRimY - 6, 236, 30, 10);
            break;
        case PotShape::Tin:
            RoundedRect(cr, 74, kRimY - 6, 236, 24, 8);
            break;
        case PotShape::Teacup:
            cairo_save(cr);
            cairo_translate(cr, 192, kRimY + 8);
            cairo_scale(cr, 150, 16);
            Circle(cr, 0, 0, 1);
            cairo_restore(cr);
            break;
        case PotShape::Crate:
            cairo_rectangle(cr, 36, kRimY - 8, 312, 36);
            break;
        case PotShape::Urn:
            RoundedRect(cr, 40, kRimY - 6, 304, 30, 14);
            break;
    }
}

// Paints either the body or the rim, depending on the path and style given. Surface details are
// drawn wider than the vessel and trimmed by the clip, then side shading goes over them, so the
// details are shaded as well. x0 and x1 set the span of that shading, and isRim holds back the
// details that belong to the body alone.
void Body(Canvas& c, const PotStyle& s, uint64_t seed, const std::function<void(cairo_t*)>& path, double x0, double x1,
          bool isRim = false) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    PaintFinish(cr, s.finish, 0, 0, kPotW, kPotH, seed);
    if (s.shape == PotShape::Basket) {
        // Woven bands.
        for (double y = kRimY + 34; y < 380; y += 26) {
            for (double x = 30; x < 360; x += 36) {
                // Rows are 26 apart, so the whole part goes up by one per row: y 130 gives 34 / 26
                // = 1, odd, and y 156 gives 60 / 26 = 2, even. Odd rows move by 18, half the 36
                // pitch, like brickwork. The rim pass runs this too, but its clip ends at y 126,
                // above the first row.
                const bool odd = static_cast<int>((y - kRimY) / 26) % 2;
                RoundedRect(cr, x + (odd ? 18 : 0), y, 32, 20, 9);
            }
        }
        SetColor(cr, WithAlpha(Lighten(s.finish.base, 0.25), 0.7));
        cairo_fill_preserve(cr);
        SetColor(cr, WithAlpha(Darken(s.finish.base, 0.35), 0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    if (s.shape == PotShape::Bucket) {
        // Gives four lines, at y 150, 206, 262 and 318, each dropping 4 pixels from left to right.
        // They all lie below the rim, whose clip ends at 112, so the rim pass shows none of them.
        for (double y = 150; y < 370; y += 56) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, kPotW, y + 4);
        }
        SetColor(cr, WithAlpha(Darken(s.finish.base, 0.25), 0.4));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    if (s.shape == PotShape::Tin && !isRim) {
        // A paper label round the middle with a printed flower.
        cairo_rectangle(cr, 0, 176, kPotW, 118);
        SetColor(cr, Hex(0xFFF8EE));
        cairo_fill(cr);
        // The label covers y 176 to 294, and the bands sit 8 pixels inside its edges. The flower
        // is centred at 235, halfway down.
        for (double y : {184.0, 286.0}) cairo_rectangle(cr, 0, y - 2, kPotW, 4);
        SetColor(cr, s.rim);
        cairo_fill(cr);
        PrintFlower(cr, 192, 235, 34, s.finish.base, Hex(0xFFD66B));
    }
    if (s.shape == PotShape::Crate && !isRim) {
        // Planks with gaps, and nails at their ends.
        for (double y = kRimY + 8; y < 380; y += 67) {
            cairo_rectangle(cr, 0, y + 62, kPotW, 5);
            SetColor(cr, WithAlpha(Darken(s.finish.base, 0.5), 0.55));
            cairo_fill(cr);
            for (double x : {64.0, 320.0}) {
                Circle(cr, x, y + 30, 4);
                SetColor(cr, Darken(s.finish.base, 0.55));
                cairo_fill(cr);
            }
            // Seeded by the plank's own position instead of the seed argument, so the planks
            // differ from each other but all crates share the same grain.
            Rng grain(static_cast<uint64_t>(y));
            for (int k = 0; k < 5; ++k) {
                // Lines start 8 to 56 below the plank's top and their control points stray by at
                // most 5, so they stay between 3 and 61 and clear of the gap at 62.
                const double gy = y + grain.Uniform(8, 56);
                cairo_move_to(cr, 0, gy);
                cairo_curve_to(cr, 120, gy + grain.Uniform(-5, 5), 260, gy + grain.Uniform(-5, 5), kPotW, gy);
            }
            SetColor(cr, WithAlpha(Darken(s.finish.base, 0.3), 0.3));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
    // Light falls from the left: the highlight at 0.3 is x = 135 for a body spanning 50 to 334,
    // and the right edge is darker than the left.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    AddStop(g, 0, Color{0.2, 0.08, 0.1, 0.32});
    AddStop(g, 0.3, Color{1, 1, 1, 0.22});
    AddStop(g, 0.45, Color{1, 1, 1, 0.0});
    AddStop(g, 1, Color{0.2, 0.08, 0.1, 0.4});
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Built again because the clip consumed it, and stroked after the restore so the outline is
    // not cut in half.
    path(cr);
    SetColor(cr, WithAlpha(Darken(s.finish.base, 0.5), 0.45));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

// Layers the pot from back to front: shadow, handle, mouth, body, rim, then trimmings that sit on
// top. The body has to cover the handle's ends and the lower mouth, and the rim has to cover the
// top edge of the body.
void DrawPot(Canvas& c, const PotStyle& s, uint64_t seed) {
    cairo_t* cr = c.cr();
    SoftShadow(
        c,
        [&](cairo_t* l) {
            BodyPath(l, s.shape);
            cairo_fill(l);
            RimPath(l, s.shape);
            cairo_fill(l);
        },
        0, 8, 14, Color{0.25, 0.1, 0.15, 0.3});
    if (s.shape == PotShape::Teacup) {
        // The handle, behind the body on the right.
        cairo_new_path(cr);
        // Sweeps from about -99 to 99 degrees, so the handle bulges to the right and its ends turn
        // back towards the cup. The same path is stroked 20 wide in a dark shade and 12 wide in
        // the base colour, leaving a 4 pixel edge on each side.
        cairo_arc(cr, 328, 196, 40, -kPi * 0.55, kPi * 0.55);
        SetColor(cr, Darken(s.finish.base, 0.25));
        cairo_set_line_width(cr, 20);
        // Set outside any save, so it stays in force and also rounds the ends of the gilded line
        // drawn later.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        SetColor(cr, s.finish.base);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    }
    // The dark mouth behind the rim.
    cairo_save(cr);
    cairo_translate(cr, 192, kRimY + 2);
    // Half widths are 80, 108 or 130 so the mouth stays within the rim's width. It spans y 82 to
    // 114; on a Flowerpot, whose rim starts at 90, the strip above the rim is what looks like the
    // opening.
    cairo_scale(cr, s.shape == PotShape::Vase ? 80 : s.shape == PotShape::Tin ? 108 : 130, 16);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    SetColor(cr, Hex(0x5A3A2A, 0.9));
    cairo_fill(cr);
    Body(
        c, s, seed, [&](cairo_t* l) { BodyPath(l, s.shape); }, 50, 334);
    PotStyle rim = s;
    rim.finish.base = s.rim;
    rim.finish.pattern = s.shape == PotShape::Basket ? Pattern::Plain : rim.finish.pattern;
    // Together with the line above, this makes every rim plain except those of the Vase, Bucket
    // and Jar, which keep the body's pattern.
    if (s.shape == PotShape::Flowerpot || s.shape >= PotShape::Tin) rim.finish.pattern = Pattern::Plain;
    Body(
        c, rim, seed + 7, [&](cairo_t* l) { RimPath(l, s.shape); }, 40, 344, true);
    if (s.shape == PotShape::Bucket) {
        // Handle ears.
        for (double x : {66.0, 318.0}) {
            Circle(cr, x, kRimY + 30, 9);
            SetColor(cr, Darken(s.rim, 0.2));
            cairo_fill(cr);
        }
    }
    if (s.shape == PotShape::Teacup) {
        // A gilded line just below the rim.
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 192, kRimY + 30);
        cairo_scale(cr, 146, 14);
        cairo_arc(cr, 0, 0, 1, 0.1, kPi - 0.1);
        cairo_restore(cr);
        SetColor(cr, Hex(0xE8C25A));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    if (s.shape == PotShape::Jar) {
        // A ribbon round the neck.
        cairo_rectangle(cr, 72, kRimY + 40, 240, 18);
        SetColor(cr, Hex(0xF48FB1, 0.95));
        cairo_fill(cr);
    }
}

}  // namespace

// Each style becomes a full-size sprite, a 216 pixel icon and a catalogue entry, bows first and
// then pots. The styles are the only thing to edit for a new item.
void GenerateBowsAndPots(AssetWriter& out, CatalogueModel& catalogue) {
    // An entry's position becomes its id and part of its seed, 300 plus the index. Inserting or
    // reordering entries would rename the later bows and change their seeds, so adding at the end
    // keeps existing ones stable.
    const BowStyle bows[] = {
        {{Hex(0xE23B55), {}, Pattern::Plain}, true},
        {{Hex(0xF7A8C4), Hex(0xFFFFFF, 0.9), Pattern::Dots, 0.55}, true},
        {{Hex(0xF0C05A), {}, Pattern::Plain}, true},
        {{Hex(0xC9B3EE), Hex(0xFFFFFF, 0.5), Pattern::Stripes, 0.5}, true},
        {{Hex(0x8FD3BE), Hex(0xFFFFFF, 0.8), Pattern::Florets, 0.5}, false},
        {{Hex(0x3E4C7A), {}, Pattern::Plain}, false},
        {{Hex(0xFFFBF4), Hex(0xE6D5C2), Pattern::Lace, 0.6}, false},
        {{Hex(0xFFFFFF), Hex(0xFF8A7A, 0.8), Pattern::Gingham, 0.45}, false},
        {{Hex(0x9E2A4A), {}, Pattern::Plain}, true, BowShape::Double},
        {{Hex(0x9CC9F0), Hex(0xFFFFFF, 0.95), Pattern::Stars, 0.45}, true, BowShape::Round, TailCut::Slant},
        {{Hex(0xF6E3B5), Hex(0xC8474F), Pattern::Plaid, 0.45}, false, BowShape::Double, TailCut::V, Hex(0xC8474F)},
        {{Hex(0xBDE8D6), Hex(0x45A98F, 0.7), Pattern::Chevron, 0.4}, true, BowShape::Round},
        {{Hex(0xFFE0D2), Hex(0xF27BA0), Pattern::Confetti, 0.5}, false, BowShape::Slim, TailCut::Slant},
        {{Hex(0xD9CCF3), Hex(0xFFFFFF, 0.85), Pattern::Scales, 0.45}, true, BowShape::Double},
        {{Hex(0x2B2630), {}, Pattern::Plain}, true, BowShape::Slim, TailCut::V, Hex(0xE7C36A)},
        {{Hex(0xEAF1E2), Hex(0x7FA57A), Pattern::Sprigs, 0.5}, false, BowShape::Round, TailCut::Slant},
    };
    int index = 0;
    for (const auto& b : bows) {
        const std::string id = "Bow_" + std::to_string(index);
        Canvas c(kBowW, kBowH);
        DrawBow(c, b, 300 + static_cast<uint64_t>(index));
        SpriteMeta meta;
        meta.pivotX = kKnotX / kBowW;
        // Pictures are drawn with y down but the pivot is measured from the bottom, hence the
        // subtraction: (224 - 84) / 224 = 0.625.
        meta.pivotY = (kBowH - kKnotY) / kBowH;
        out.Picture("Sprites/Bows/" + id, c, meta, "Bows and pots");
        Canvas icon(216, 216);
        cairo_translate(icon.cr(), 8, 20);
        // Both axes use the width's factor, 200 / 256, to keep the proportions. The bow becomes
        // 200 by 175 pixels, which the offset of (8, 20) roughly centres in the icon.
        cairo_scale(icon.cr(), 200.0 / kBowW, 200.0 / kBowW);
        cairo_set_source_surface(icon.cr(), c.surface(), 0, 0);
        cairo_paint(icon.cr());
        out.Picture("Sprites/Icons/Bows/" + id, icon, SpriteMeta{}, "Bows and pots");
        // The two paths must match the ones passed to Picture above, or the entry would point at
        // sprites that were never written.
        catalogue.bows.push_back(
            {id, ObjectType::Bow, true, Theme::None, "Sprites/Icons/Bows/" + id, "Sprites/Bows/" + id, ""});
        ++index;
    }
    // Numbered from 0 again with seeds from 400, and bound to its order in the same way as the
    // bows.
    const PotStyle pots[] = {
        {PotShape::Flowerpot, {Hex(0xD9825B), {}, Pattern::Plain}, Hex(0xE39870)},
        {PotShape::Flowerpot, {Hex(0x7FB8E6), Hex(0xFFFFFF, 0.85), Pattern::Dots, 0.8}, Hex(0x9ACBF0)},
        {PotShape::Vase, {Hex(0xF6E7F0), Hex(0xF2A7C3, 0.8), Pattern::Stripes, 0.7}, Hex(0xF2A7C3)},
        {PotShape::Basket, {Hex(0xC79A63), {}, Pattern::Plain}, Hex(0xB3864F)},
        {PotShape::Bucket, {Hex(0xC9D3DA), {}, Pattern::Plain}, Hex(0xDDE5EA)},
        {PotShape::Jar, {Hex(0xD8F0EE, 0.75), {}, Pattern::Plain}, Hex(0xE8F7F5, 0.9)},
        {PotShape::Flowerpot, {Hex(0xF9C3D1), Hex(0xFFFFFF, 0.9), Pattern::Hearts, 0.6}, Hex(0xFBD3DD)},
        {PotShape::Vase, {Hex(0xB8E1C9), Hex(0xFFFFFF, 0.85), Pattern::Florets, 0.7}, Hex(0xCBEBD8)},
        {PotShape::Tin, {Hex(0xE85D6F), {}, Pattern::Plain}, Hex(0xD3DAE0)},
        {PotShape::Tin, {Hex(0x7FC9B2), Hex(0xFFFFFF, 0.9), Pattern::Stars, 0.5}, Hex(0xD3DAE0)},
        {PotShape::Teacup, {Hex(0xFFFBF6), Hex(0xF49BB8), Pattern::Florets, 0.6}, Hex(0xFFF1F4)},
        {PotShape::Teacup, {Hex(0xCDB8EE), Hex(0xFFFFFF, 0.9), Pattern::Dots, 0.6}, Hex(0xF4EEFB)},
        {PotShape::Crate, {Hex(0xD7B07E), {}, Pattern::Plain}, Hex(0xC79F6B)},
        {PotShape::Crate, {Hex(0xEDE6DC), {}, Pattern::Plain}, Hex(0xE2D8CA)},
        {PotShape::Urn, {Hex(0x3C5AA6), Hex(0xFFFFFF, 0.85), Pattern::Chevron, 0.6}, Hex(0x4E6DBA)},
        {PotShape::Urn, {Hex(0xF6C6D2), Hex(0xE38FAA, 0.9), Pattern::Argyle, 0.6}, Hex(0xF9D8E1)},
    };
    index = 0;
    for (const auto& p : pots) {
        const std::string id = "Pot_" + std::to_string(index);
        Canvas c(kPotW, kPotH);
        DrawPot(c, p, 400 + static_cast<uint64_t>(index));
        SpriteMeta meta;
        // Gives (384 - 96) / 384 = 0.75, the height of the rim line. Only this coordinate is set;
        // the horizontal one keeps SpriteMeta's default.
        meta.pivotY = (kPotH - kRimY) / kPotH;
        out.Picture("Sprites/Pots/" + id, c, meta, "Bows and pots");
        Canvas icon(216, 216);
        cairo_translate(icon.cr(), 8, 0);
        cairo_scale(icon.cr(), 200.0 / kPotW, 200.0 / kPotW);
        cairo_set_source_surface(icon.cr(), c.surface(), 0, 0);
        cairo_paint(icon.cr());
        out.Picture("Sprites/Icons/Pots/" + id, icon, SpriteMeta{}, "Bows and pots");
        catalogue.pots.push_back(
            {id, ObjectType::Pot, true, Theme::None, "Sprites/Icons/Pots/" + id, "Sprites/Pots/" + id, ""});
        ++index;
    }
}

}  // namespace assetgen
