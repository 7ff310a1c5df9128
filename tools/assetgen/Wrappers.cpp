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
// Measured down from the top of the canvas; GenerateWrappers turns it into a height above the
// bottom for the pivot.
constexpr double kGatherY = 400;  // the stems' gathering point (pivot)

enum class Edge { Straight, Pinking, Scallop, Wave };

struct WrapperStyle {
  const char* name;
  Finish finish;
  Edge edge;
  Color trim;  // edge accent
};

// Shift of the paper's edge at x; y grows downwards, so negative values rise above the smooth
// edge.
double EdgeOffset(Edge e, double x) {
  switch (e) {
    case Edge::Straight: return 0;
    case Edge::Pinking: {
      const double p = x / 16.0;
      // A zigzag with a tooth every 16 pixels: x 0 gives 5 and x 8 gives -5.
      return (std::fabs(p - std::floor(p) - 0.5) * 2 - 0.5) * 10;
    }
    // Rounded bumps 34 apart, from 5 at their joins to -6 at their tops (x 17).
    case Edge::Scallop: return -std::fabs(std::sin(kPi * x / 34.0)) * 11 + 5;
    case Edge::Wave: return std::sin(x / 22.0) * 6;
  }
  return 0;
}

// Top edge of the front cone: a soft dip in the middle.
double FrontTop(double x) { return 214 + 40 * std::sin(kPi * (x - 30) / 452); }

// Top edge of the back flap: three rounded peaks.
double FlapTop(double x) {
  const double u = (x - 6) / 500;  // 0..1
  // The sine's absolute value makes three humps and keeps pow from a negative base, which would
  // give NaN. The power 0.7 broadens them, and the other terms lift the middle: the edge is at 92
  // at x 6 but at 12 at x 256.
  return 92 - 62 * std::pow(std::fabs(std::sin(u * kPi * 3)), 0.7) * (0.7 + 0.3 * std::sin(u * kPi)) -
         18 * std::sin(u * kPi);
}

// Adds the decorated edge from x0 to x1 to the path as short lines, one about every 2 pixels. The
// ends must be at least 2 apart, or steps is 0 and the division gives NaN. With first false the
// run continues the current path.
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

void FrontPath(cairo_t* cr, Edge e) {
  cairo_new_path(cr);
  EdgeRun(cr, 30, 482, FrontTop, e, true);
  // Continues from the right end of the top edge down to the tip, which the next curve rounds off.
  cairo_curve_to(cr, 446, 420, 318, 590, 266, 628);
  cairo_curve_to(cr, 259, 634, 253, 634, 246, 628);
  // Ends on the very point where EdgeRun began, offset included, so closing the path adds no
  // notch.
  cairo_curve_to(cr, 194, 590, 66, 420, 30, FrontTop(30) + EdgeOffset(e, 30));
  cairo_close_path(cr);
}

void FlapPath(cairo_t* cr, Edge e) {
  cairo_new_path(cr);
  // The base corners at y 300 fall inside the front cone, whose top edge is near 222 at this x, so
  // the cone hides the flap's straight lower edge.
  cairo_move_to(cr, 60, 300);
  cairo_line_to(cr, 6, FlapTop(6));
  EdgeRun(cr, 6, 506, FlapTop, e, false);
  cairo_line_to(cr, 452, 300);
  cairo_close_path(cr);
}

// Tints everything within the current clip, so the caller must clip first. Both sides darken and a
// faint light band lies left of the middle; the right side is 1.3 times as dark, 0.364 for an
// edgeDark of 0.28.
void Shade(cairo_t* cr, double x0, double x1, double edgeDark) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  AddStop(g, 0, Color{0.2, 0.08, 0.1, edgeDark});
  AddStop(g, 0.35, Color{1, 1, 1, 0.08});
  AddStop(g, 0.55, Color{1, 1, 1, 0.0});
  AddStop(g, 1, Color{0.2, 0.08, 0.1, edgeDark * 1.3});
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void DrawFront(Canvas& c, const WrapperStyle& s, uint64_t seed) {
  cairo_t* cr = c.cr();
  // Drawn before the clip is set, which would otherwise cut away the shadow outside the cone.
  SoftShadow(c, [&](cairo_t* l) { FrontPath(l, s.edge); cairo_fill(l); }, 0, 8, 14, Color{0.25, 0.1, 0.15, 0.3});
  cairo_save(cr);
  FrontPath(cr, s.edge);
  cairo_clip(cr);
  PaintFinish(cr, s.finish, 0, 0, kW, kH, seed);
  Shade(cr, 30, 482, 0.28);
  // The wrapped-over fold: the left sheet lies over the right one.
  cairo_new_path(cr);
  // Only this shape's right side, from the top edge down to the tip, shows as the fold. The rest
  // overshoots the cone and the clip trims it.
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
  // Only the blurred line's opacity counts here; the colour comes from the source set above.
  // Moving it 6 to the right puts the shadow beside the fold, on the lower sheet.
  cairo_mask_surface(cr, fold.surface(), 6, 0);
  cairo_move_to(cr, 208, FrontTop(208));
  cairo_curve_to(cr, 226, 400, 244, 540, 256, 640);
  SetColor(cr, WithAlpha(Lighten(s.finish.base, 0.5), 0.8));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Lifts the clip, so the trim and outline below keep their full width instead of losing their
  // outer half.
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

// Draws the flap on a canvas the same size as the front's, so the two line up without any offset.
void DrawFlap(Canvas& c, const WrapperStyle& s, uint64_t seed) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  FlapPath(cr, s.edge);
  cairo_clip(cr);
  Finish inside = s.finish;
  // The inside of the paper is darker with fainter print: an ink opacity of 0.55 becomes 0.33.
  inside.base = Darken(s.finish.base, 0.1);
  inside.ink = WithAlpha(s.finish.ink, s.finish.ink.a * 0.6);
  PaintFinish(cr, inside, 0, 0, kW, kH, seed + 1);
  // Creases running down from the dips between the peaks.
  for (double x : {90.0, 172.0, 256.0, 340.0, 422.0}) {
    Canvas crease(kW, kH);
    cairo_move_to(crease.cr(), x, FlapTop(x));
    // Every crease bends towards the centre line: the one from x 90 ends at 189.6, the one from
    // 256 runs straight down. Three start at peaks (90, 256, 422) and two at dips (172, 340).
    cairo_curve_to(crease.cr(), x + (256 - x) * 0.2, 180, x + (256 - x) * 0.5, 260, 256 + (x - 256) * 0.4, 320);
    cairo_set_source_rgba(crease.cr(), 0, 0, 0, 1);
    cairo_set_line_width(crease.cr(), 10);
    cairo_stroke(crease.cr());
    Blur(crease.surface(), 12);
    cairo_set_source_rgba(cr, 0.25, 0.08, 0.12, 0.16);
    cairo_mask_surface(cr, crease.surface(), 0, 0);
  }
  // Darker towards the bottom, where it meets the cone.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 40, 0, 300);
  AddStop(g, 0, Color{1, 1, 1, 0.12});
  AddStop(g, 1, Color{0.2, 0.08, 0.1, 0.3});
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  cairo_new_path(cr);
  // EdgeRun is told not to start a path, so the start is set here. Only the top edge gets the
  // trim, as the cone covers the base.
  cairo_move_to(cr, 6, FlapTop(6));
  EdgeRun(cr, 6, 506, FlapTop, s.edge, false);
  SetColor(cr, s.trim);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Paints the flap and then the front over it, both reduced by scale. The shift comes before the
// scaling, so dx and dy are in pixels of the target.
void Composite(Canvas& into, const Canvas& flap, const Canvas& front, double scale, double dx, double dy) {
  cairo_t* cr = into.cr();
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, flap.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_set_source_surface(cr, front.surface(), 0, 0);
  // The filter belongs to the source pattern, so it has to be set again after each change of
  // source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

void GenerateWrappers(AssetWriter& out, CatalogueModel& catalogue) {
  const WrapperStyle styles[] = {
      {"Kraft", {Hex(0xC9A47C), Hex(0x000000), Pattern::Kraft}, Edge::Pinking, Hex(0xA88058)},
      {"Blush", {Hex(0xF9C9D6), Hex(0xFFFFFF, 0.0), Pattern::Plain}, Edge::Scallop, Hex(0xFFFFFF, 0.9)},
      {"PolkaDot", {Hex(0xFFF3E6), Hex(0xF5A3BC), Pattern::Dots}, Edge::Wave, Hex(0xF5A3BC)},
      {"Lace", {Hex(0xFFFDF8), Hex(0xE9DCCB), Pattern::Lace}, Edge::Scallop, Hex(0xE2D2BE)},
      {"MintStripes", {Hex(0xB8E6D3), Hex(0xFFFFFF, 0.55), Pattern::Stripes}, Edge::Straight, Hex(0xFFFFFF)},
      {"Newsprint", {Hex(0xF2EFE8), Hex(0x8C8A86, 0.55), Pattern::Newsprint}, Edge::Wave, Hex(0xB9B5AE)},
      {"LilacGingham", {Hex(0xFFFFFF), Hex(0xB9A3E3, 0.7), Pattern::Gingham}, Edge::Pinking, Hex(0xA58CD6)},
      {"SkyFlorets", {Hex(0xB7D8F2), Hex(0xFFFFFF, 0.9), Pattern::Florets, 0.9}, Edge::Scallop, Hex(0xFFFFFF)},
  };
  int index = 0;
  for (const auto& s : styles) {
    // The id comes from the row's position in the table, as does the seed. Inserting or moving a
    // row renames the wrappers after it, so new styles belong at the end.
    const std::string id = "Wrapper_" + std::to_string(index);
    const std::string base = "Sprites/Wrappers/" + id;
    const uint64_t seed = 100 + static_cast<uint64_t>(index);
    Canvas front(kW, kH);
    DrawFront(front, s, seed);
    Canvas flap(kW, kH);
    DrawFlap(flap, s, seed);
    SpriteMeta meta;
    // The height of the gathering point above the bottom edge, as a fraction: (640 - 400) / 640 =
    // 0.375. Both pictures get it, which keeps the flap aligned with the cone.
    meta.pivotY = (kH - kGatherY) / kH;
    out.Picture(base, front, meta, "Wrappers");
    out.Picture(base + "_Top", flap, meta, "Wrappers");
    // Grid icon: the whole wrapper in a square; strip icon: smaller.
    Canvas icon(216, 216);
    // The scale 200 / 640 makes the wrapper 160 wide and 200 high; a shift of 28 centres it across
    // and 8 down.
    Composite(icon, flap, front, 200.0 / kH, (216 - kW * 200.0 / kH) / 2, 8);
    const std::string iconPath = "Sprites/Icons/Wrappers/" + id;
    out.Picture(iconPath, icon, SpriteMeta{}, "Wrappers");
    Canvas strip(96, 96);
    Composite(strip, flap, front, 88.0 / kH, (96 - kW * 88.0 / kH) / 2, 4);
    out.Picture(iconPath + "_Strip", strip, SpriteMeta{}, "Wrappers");
    // These paths must match the ones given to Picture above.
    catalogue.wrappers.push_back({id, ObjectType::Wrapper, true, Theme::None, iconPath, base, base + "_Top"});
    ++index;
  }
}

}  // namespace assetgen
