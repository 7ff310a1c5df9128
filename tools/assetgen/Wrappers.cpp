// Wrappers: paper cones. Each wrapper has two pictures of the same size and
// pivot: the front cone (drawn over the stems) and its top picture, the
// paper's back flap that rises behind the flowers. The pivot of both is the
// point where the stems gather, so flowers placed there with their stem feet
// fan out of the cone.
#include "Jobs.h"
#include "Paper.h"

#include <cmath>
#include <functional>

namespace assetgen {

namespace {

constexpr int kW = 512;
constexpr int kH = 640;
// Counted in pixels down from the top of the picture; GenerateWrappers converts it to a pivot
// counted from the bottom.
constexpr double kGatherY = 400;  // the stems' gathering point (pivot)

enum class Edge { Straight, Pinking, Scallop, Wave, Zigzag, Petal, Deckle };

// What decorates the cone besides its paper.
enum class Ornament { None, Stitch, Band, Pearls };

// The style table fills these fields by position, so a new field belongs at the end and needs a
// default, or the existing rows would shift or stop compiling.
struct WrapperStyle {
    const char* name;
    Finish finish;
    Edge edge;
    Color trim;  // edge accent
    Ornament ornament = Ornament::None;
    Color under = Color{0, 0, 0, 0};  // a second sheet peeking above the front one (none when clear)
};

// Returns how far the cut edge lies from the smooth top at x, in pixels, with negative values
// upwards. It depends on x alone, so separate runs along the same top meet exactly; the outlines,
// clips and trims rely on this.
double EdgeOffset(Edge e, double x) {
    switch (e) {
        case Edge::Straight:
            return 0;
        case Edge::Pinking: {
            const double p = x / 16.0;
            // A triangle wave with a 16 px period between +5 and -5: x = 0 gives (1 - 0.5) * 10 =
            // 5 and x = 8 gives (0 - 0.5) * 10 = -5. Zigzag is the same wave with a period of 28
            // and a height of 11 either way.
            return (std::fabs(p - std::floor(p) - 0.5) * 2 - 0.5) * 10;
        }
        case Edge::Scallop:
            // The absolute value turns the sine into round bumps that point up and meet in sharp
            // notches every 34 px, ranging from 5 down to -6. Petal does the same with wider,
            // deeper bumps.
            return -std::fabs(std::sin(kPi * x / 34.0)) * 11 + 5;
        case Edge::Wave:
            return std::sin(x / 22.0) * 6;
        case Edge::Zigzag: {
            const double p = x / 28.0;
            return (std::fabs(p - std::floor(p) - 0.5) * 2 - 0.5) * 22;
        }
        case Edge::Petal:
            return -std::fabs(std::sin(kPi * x / 64.0)) * 20 + 9;
        case Edge::Deckle:
            // Three sines with unrelated periods add up to a ragged line that does not visibly
            // repeat, yet comes out the same on each run.
            return std::sin(x * 0.37) * 2.6 + std::sin(x * 1.13 + 1) * 1.8 + std::sin(x * 2.9) * 1.1;
    }
    return 0;
}

// Top edge of the front cone: a soft dip in the middle.
double FrontTop(double x) { return 214 + 40 * std::sin(kPi * (x - 30) / 452); }

// Top edge of the back flap: three rounded peaks.
double FlapTop(double x) {
    const double u = (x - 6) / 500;  // 0..1
    // The sine of three half turns gives three peaks, and the power of 0.7 broadens them. The
    // absolute value is required, since the sine is negative in the middle third and a negative
    // base with a fractional power gives NaN. The other terms raise the centre: y is 92 at both
    // ends, about 30 at the side peaks and 12 at the middle one.
    return 92 - 62 * std::pow(std::fabs(std::sin(u * kPi * 3)), 0.7) * (0.7 + 0.3 * std::sin(u * kPi)) -
           18 * std::sin(u * kPi);
}

// Samples a top edge about every 2 px and adds it to the current path. x0 may be larger than x1,
// which runs the edge backwards. With first set it starts a new subpath, otherwise it joins on
// with a line from the current point. The ends must be at least 2 px apart, because the step count
// is a divisor: 30 to 482 gives 226 steps.
void EdgeRun(cairo_t* cr, double x0, double x1, const std::function<double(double)>& top, Edge e, bool first) {
    const int steps = static_cast<int>(std::fabs(x1 - x0) / 2);
    for (int i = 0; i <= steps; ++i) {
        const double x = x0 + (x1 - x0) * i / steps;
        const double y = top(x) + EdgeOffset(e, x);
        if (first && i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
}

// Traces the cone clockwise: along the cut top, down the right side, round the tip and up the
// left, mirrored about x = 256. It leaves the path in place for the caller to fill, clip or
// stroke.
void FrontPath(cairo_t* cr, Edge e) {
    cairo_new_path(cr);
    EdgeRun(cr, 30, 482, FrontTop, e, true);
    cairo_curve_to(cr, 446, 420, 318, 590, 266, 628);
    cairo_curve_to(cr, 259, 634, 253, 634, 246, 628);
    // Ends on the very point where EdgeRun began, cut offset included, so closing the path adds no
    // small step at the corner.
    cairo_curve_to(cr, 194, 590, 66, 420, 30, FrontTop(30) + EdgeOffset(e, 30));
    cairo_close_path(cr);
}

// The second sheet: the cone's outline with its top raised, its edge
// scalloped unless the front's edge already is.
double UnderTop(double x) { return FrontTop(x) - 26; }

// Starts 8 px further out than the front cone on both sides and shares its tip, so the second
// sheet shows along the top and narrowly down the sides.
void UnderPath(cairo_t* cr, Edge e) {
    cairo_new_path(cr);
    EdgeRun(cr, 22, 490, UnderTop, e, true);
    cairo_curve_to(cr, 452, 420, 318, 590, 266, 628);
    cairo_curve_to(cr, 259, 634, 253, 634, 246, 628);
    cairo_curve_to(cr, 194, 590, 60, 420, 22, UnderTop(22) + EdgeOffset(e, 22));
    cairo_close_path(cr);
}

// Expects the caller to have clipped to the front cone: the band runs across the full picture
// width and relies on that clip for its ends. The ornaments follow the smooth top, not the cut
// edge.
void DrawOrnament(cairo_t* cr, const WrapperStyle& s) {
    switch (s.ornament) {
        case Ornament::None:
            break;
        case Ornament::Stitch: {
            const double dash[] = {9, 7};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_set_line_width(cr, 2.6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_new_path(cr);
            EdgeRun(
                cr, 46, 466, [](double x) { return FrontTop(x) + 24; }, Edge::Straight, true);
            SetColor(cr, s.trim);
            cairo_stroke(cr);
            // Ends the dashing so it does not carry over to later strokes. The line width and
            // round cap do stay changed until DrawFront restores its state.
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        }
        case Ornament::Band: {
            // A satin band following the top edge, with a sheen and two fine lines.
            cairo_new_path(cr);
            EdgeRun(
                cr, 0, 512, [](double x) { return FrontTop(x) + 34; }, Edge::Straight, true);
            // Runs back from right to left on the same path, so the two edges close into one strip
            // 62 - 34 = 28 px high. Starting a new subpath here would leave two separate lines
            // instead.
            EdgeRun(
                cr, 512, 0, [](double x) { return FrontTop(x) + 62; }, Edge::Straight, false);
            cairo_close_path(cr);
            SetColor(cr, s.trim);
            cairo_fill(cr);
            for (double off : {38.0, 58.0}) {
                cairo_new_path(cr);
                EdgeRun(
                    cr, 0, 512, [off](double x) { return FrontTop(x) + off; }, Edge::Straight, true);
                SetColor(cr, WithAlpha(Lighten(s.trim, 0.55), 0.8));
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
            }
            break;
        }
        case Ornament::Pearls:
            // Sixteen pearls, at x 52 to 442; the next would fall at 468, past the limit.
            for (double x = 52; x <= 462; x += 26) {
                const double y = FrontTop(x) + 22;
                Circle(cr, x, y, 5.5);
                SetColor(cr, s.trim);
                cairo_fill(cr);
                Circle(cr, x - 1.6, y - 1.8, 1.9);
                SetColor(cr, Color{1, 1, 1, 0.85});
                cairo_fill(cr);
            }
            break;
    }
}

// Like FrontPath, leaves the path for the caller. The straight bottom at y 300 lies below the
// front cone's top, which dips to about 254, so the cone hides it once drawn over the flap.
void FlapPath(cairo_t* cr, Edge e) {
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 300);
    cairo_line_to(cr, 6, FlapTop(6));
    EdgeRun(cr, 6, 506, FlapTop, e, false);
    cairo_line_to(cr, 452, 300);
    cairo_close_path(cr);
}

// Darkens both sides, the right one 1.3 times as much, with a faint light at 35 percent of the
// width. It paints everything inside the current clip, so callers must clip to the sheet first.
void Shade(cairo_t* cr, double x0, double x1, double edgeDark) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    AddStop(g, 0, Color{0.2, 0.08, 0.1, edgeDark});
    AddStop(g, 0.35, Color{1, 1, 1, 0.08});
    AddStop(g, 0.55, Color{1, 1, 1, 0.0});
    AddStop(g, 1, Color{0.2, 0.08, 0.1, edgeDark * 1.3});
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this releases just the one created
    // here.
    cairo_pattern_destroy(g);
}

// Paints from back to front: the shadow of the outermost sheet, the second sheet if there is one,
// then the front sheet with its fold, ornament and edges. The two sheets get different seeds.
void DrawFront(Canvas& c, const WrapperStyle& s, uint64_t seed) {
    cairo_t* cr = c.cr();
    const bool layered = s.under.a > 0;
    // The second sheet gets a cut that contrasts with the front's. Petal counts as scalloped here,
    // so both get a pinked sheet behind them.
    const Edge underEdge = s.edge == Edge::Scallop || s.edge == Edge::Petal ? Edge::Pinking : Edge::Scallop;
    SoftShadow(
        c,
        [&](cairo_t* l) {
            if (layered)
                UnderPath(l, underEdge);
            else
                FrontPath(l, s.edge);
            cairo_fill(l);
        },
        0, 8, 14, Color{0.25, 0.1, 0.15, 0.3});
    if (layered) {
        cairo_save(cr);
        UnderPath(cr, underEdge);
        cairo_clip(cr);
        PaintFinish(cr, Finish{s.under, {}, Pattern::Plain}, 0, 0, kW, kH, seed + 3);
        Shade(cr, 22, 490, 0.3);
        // A clip can only be narrowed, so restoring is what lifts it. Without this the outline
        // would lose its outer half and the front sheet would be cut to the second one.
        cairo_restore(cr);
        UnderPath(cr, underEdge);
        SetColor(cr, WithAlpha(Darken(s.under, 0.45), 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The front sheet's shadow on the one below.
        SoftShadow(
            c,
            [&](cairo_t* l) {
                FrontPath(l, s.edge);
                cairo_fill(l);
            },
            0, -3, 8, Color{0.25, 0.1, 0.15, 0.25});
    }
    cairo_save(cr);
    FrontPath(cr, s.edge);
    cairo_clip(cr);
    PaintFinish(cr, s.finish, 0, 0, kW, kH, seed);
    Shade(cr, 30, 482, 0.28);
    // The wrapped-over fold: the left sheet lies over the right one.
    cairo_new_path(cr);
    // Covers everything left of the fold line, well beyond the cone, and leaves it to the clip to
    // trim the rest. The light tint sets the upper sheet apart.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 230, 0);
    cairo_line_to(cr, 208, FrontTop(208));
    cairo_curve_to(cr, 226, 400, 244, 540, 256, 640);
    cairo_line_to(cr, 0, 640);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.10);
    cairo_fill(cr);
    // Its shadow on the sheet below.
    Canvas fold(kW, kH);
    cairo_move_to(fold.cr(), 210, FrontTop(208) + 4);
    cairo_curve_to(fold.cr(), 228, 400, 246, 540, 258, 640);
    cairo_set_source_rgba(fold.cr(), 0, 0, 0, 1);
    cairo_set_line_width(fold.cr(), 7);
    cairo_stroke(fold.cr());
    Blur(fold.surface(), 10);
    cairo_set_source_rgba(cr, 0.25, 0.08, 0.12, 0.35);
    cairo_mask_surface(cr, fold.surface(), 6, 0);
    cairo_move_to(cr, 208, FrontTop(208));
    cairo_curve_to(cr, 226, 400, 244, 540, 256, 640);
    SetColor(cr, WithAlpha(Lighten(s.finish.base, 0.5), 0.8));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    DrawOrnament(cr, s);
    // Lifts the clip before the edges are drawn, since half of each line lies outside the cone.
    // The ornament had to come before this.
    cairo_restore(cr);
    // Edge trim.
    cairo_new_path(cr);
    EdgeRun(cr, 30, 482, FrontTop, s.edge, true);
    SetColor(cr, s.trim);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    FrontPath(cr, s.edge);
    SetColor(cr, WithAlpha(Darken(s.finish.base, 0.45), 0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Draws the paper's inner side: the same finish with a darker base and its ink at 60 percent
// opacity, so ink at 0.9 becomes 0.54.
void DrawFlap(Canvas& c, const WrapperStyle& s, uint64_t seed) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    FlapPath(cr, s.edge);
    cairo_clip(cr);
    Finish inside = s.finish;
    inside.base = Darken(s.finish.base, 0.1);
    inside.ink = WithAlpha(s.finish.ink, s.finish.ink.a * 0.6);
    PaintFinish(cr, inside, 0, 0, kW, kH, seed + 1);
    // Creases running down from the dips between the peaks (blurred together:
    // they only meet where they fade out).
    Canvas crease(kW, kH);
    // The creases at 172 and 340 start at the dips and the other three near the peaks. They all
    // lean towards the middle: the one at 90 ends at 256 - 166 * 0.4 = 189.6. Opaque lines blurred
    // as one mask and painted once do not darken twice where they overlap.
    for (double x : {90.0, 172.0, 256.0, 340.0, 422.0}) {
        cairo_move_to(crease.cr(), x, FlapTop(x));
        cairo_curve_to(crease.cr(), x + (256 - x) * 0.2, 180, x + (256 - x) * 0.5, 260, 256 + (x - 256) * 0.4, 320);
        cairo_set_source_rgba(crease.cr(), 0, 0, 0, 1);
        cairo_set_line_width(crease.cr(), 10);
        cairo_stroke(crease.cr());
    }
    Blur(crease.surface(), 12);
    cairo_set_source_rgba(cr, 0.25, 0.08, 0.12, 0.16);
    cairo_mask_surface(cr, crease.surface(), 0, 0);
    // Darker towards the bottom, where it meets the cone.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 40, 0, 300);
    AddStop(g, 0, Color{1, 1, 1, 0.12});
    AddStop(g, 1, Color{0.2, 0.08, 0.1, 0.3});
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Strokes the top edge alone, with the clip lifted; the sides get no trim.
    cairo_move_to(cr, 6, FlapTop(6));
    EdgeRun(cr, 6, 506, FlapTop, s.edge, false);
    SetColor(cr, s.trim);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Lays the front over the flap, both from the same origin, which works because the two pictures
// have equal size. Translating before scaling keeps dx and dy in pixels of the target.
void Composite(Canvas& into, const Canvas& flap, const Canvas& front, double scale, double dx, double dy) {
    cairo_t* cr = into.cr();
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, flap.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_set_source_surface(cr, front.surface(), 0, 0);
    // The filter belongs to the source pattern, and setting a new source replaces that pattern, so
    // it has to be set again.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

void GenerateWrappers(AssetWriter& out, CatalogueModel& catalogue) {
    // A row's position determines its id, file names and seed. Append new styles at the end;
    // inserting or reordering rows renumbers the wrappers after them.
    const WrapperStyle styles[] = {
        {"Kraft", {Hex(0xC9A47C), Hex(0x000000), Pattern::Kraft}, Edge::Pinking, Hex(0xA88058)},
        {"Blush", {Hex(0xF9C9D6), Hex(0xFFFFFF, 0.0), Pattern::Plain}, Edge::Scallop, Hex(0xFFFFFF, 0.9)},
        {"PolkaDot", {Hex(0xFFF3E6), Hex(0xF5A3BC), Pattern::Dots}, Edge::Wave, Hex(0xF5A3BC)},
        {"Lace", {Hex(0xFFFDF8), Hex(0xE9DCCB), Pattern::Lace}, Edge::Scallop, Hex(0xE2D2BE)},
        {"MintStripes", {Hex(0xB8E6D3), Hex(0xFFFFFF, 0.55), Pattern::Stripes}, Edge::Straight, Hex(0xFFFFFF)},
        {"Newsprint", {Hex(0xF2EFE8), Hex(0x8C8A86, 0.55), Pattern::Newsprint}, Edge::Wave, Hex(0xB9B5AE)},
        {"LilacGingham", {Hex(0xFFFFFF), Hex(0xB9A3E3, 0.7), Pattern::Gingham}, Edge::Pinking, Hex(0xA58CD6)},
        {"SkyFlorets", {Hex(0xB7D8F2), Hex(0xFFFFFF, 0.9), Pattern::Florets, 0.9}, Edge::Scallop, Hex(0xFFFFFF)},
        {"CoralChevron",
         {Hex(0xFFE1D6), Hex(0xFF8E7A, 0.8), Pattern::Chevron},
         Edge::Zigzag,
         Hex(0xF07A66),
         Ornament::Stitch},
        {"StarryNavy",
         {Hex(0x2F3E6B), Hex(0xF2CF6B, 0.95), Pattern::Stars, 0.9},
         Edge::Straight,
         Hex(0xE8C25A),
         Ornament::Band},
        {"SageSprigs",
         {Hex(0xE6EFDD), Hex(0x7FA57A, 0.9), Pattern::Sprigs},
         Edge::Deckle,
         Hex(0x9DBF95),
         Ornament::None,
         Hex(0xC9A47C)},
        {"SunnyConfetti",
         {Hex(0xFFF3CC), Hex(0xF27BA0), Pattern::Confetti},
         Edge::Wave,
         Hex(0xFFFFFF),
         Ornament::Pearls},
        {"RoseArgyle", {Hex(0xF8DCE3), Hex(0xD98CA8, 0.9), Pattern::Argyle}, Edge::Petal, Hex(0xE7A3BA)},
        {"SeafoamScales",
         {Hex(0xC6EBE2), Hex(0xFFFFFF, 0.85), Pattern::Scales},
         Edge::Scallop,
         Hex(0xFFFFFF),
         Ornament::None,
         Hex(0x45A98F)},
        {"RippleBlue",
         {Hex(0xDCEBFB), Hex(0x8DB7E8, 0.85), Pattern::Waves},
         Edge::Wave,
         Hex(0x6E9FD9),
         Ornament::Stitch},
        {"CranberryPlaid", {Hex(0xF7E9DB), Hex(0xC8474F), Pattern::Plaid}, Edge::Pinking, Hex(0xB73A45)},
        {"PeachLayers",
         {Hex(0xFFC4A3), {}, Pattern::Plain},
         Edge::Petal,
         Hex(0xFFFFFF),
         Ornament::Pearls,
         Hex(0xFFF6EE)},
        {"CharcoalGold",
         {Hex(0x3A3440), Hex(0xE7C36A, 0.8), Pattern::Stripes, 0.45},
         Edge::Straight,
         Hex(0xE7C36A),
         Ornament::Band},
        {"LemonGingham",
         {Hex(0xFFFFFF), Hex(0xF2CF4A, 0.85), Pattern::Gingham, 0.7},
         Edge::Scallop,
         Hex(0xE9BE2E),
         Ornament::None,
         Hex(0x8CC79A)},
        {"LilacHearts", {Hex(0xE4D8F6), Hex(0xFFFFFF, 0.95), Pattern::Hearts, 0.8}, Edge::Petal, Hex(0xFFFFFF)},
        {"CherryDots",
         {Hex(0xD9344F), Hex(0xFFFFFF, 0.95), Pattern::Dots, 0.8},
         Edge::Wave,
         Hex(0xFFFFFF),
         Ornament::Stitch},
        {"TealFlorets", {Hex(0x3E9C9A), Hex(0xFFE3EC), Pattern::Florets, 0.75}, Edge::Zigzag, Hex(0xBFE9E4)},
        {"ButterPlaid",
         {Hex(0xFFF4D6), Hex(0x8FB8E6), Pattern::Plaid, 0.8},
         Edge::Deckle,
         Hex(0x8FB8E6),
         Ornament::Pearls},
        {"TissuePink", {Hex(0xFBE1EA), {}, Pattern::Plain}, Edge::Deckle, Hex(0xF4B9CC), Ornament::None, Hex(0xCDB8EE)},
    };
    int index = 0;
    for (const auto& s : styles) {
        const std::string id = "Wrapper_" + std::to_string(index);
        const std::string base = "Sprites/Wrappers/" + id;
        const uint64_t seed = 100 + static_cast<uint64_t>(index);
        Canvas front(kW, kH);
        DrawFront(front, s, seed);
        Canvas flap(kW, kH);
        DrawFlap(flap, s, seed);
        SpriteMeta meta;
        // The pivot is a fraction of the height counted from the bottom: (640 - 400) / 640 =
        // 0.375. Front and flap share this metadata, so they stay aligned when placed at one
        // point.
        meta.pivotY = (kH - kGatherY) / kH;
        out.Picture(base, front, meta, "Wrappers");
        out.Picture(base + "_Top", flap, meta, "Wrappers");
        // Grid icon: the whole wrapper in a square; strip icon: smaller.
        Canvas icon(216, 216);
        // A scale of 200 / 640 = 0.3125 makes the wrapper 160 by 200, centred with 28 px at either
        // side and 8 above and below. The decimal point matters, because 200 / kH in whole numbers
        // would be zero.
        Composite(icon, flap, front, 200.0 / kH, (216 - kW * 200.0 / kH) / 2, 8);
        const std::string iconPath = "Sprites/Icons/Wrappers/" + id;
        out.Picture(iconPath, icon, SpriteMeta{}, "Wrappers");
        Canvas strip(96, 96);
        Composite(strip, flap, front, 88.0 / kH, (96 - kW * 88.0 / kH) / 2, 4);
        out.Picture(iconPath + "_Strip", strip, SpriteMeta{}, "Wrappers");
        // The entry must name the same paths that were passed to Picture. The strip icon has no
        // field of its own; its path is the icon's with "_Strip" added.
        catalogue.wrappers.push_back({id, ObjectType::Wrapper, true, Theme::None, iconPath, base, base + "_Top"});
        ++index;
    }
}

}  // namespace assetgen
