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

void Gradient(cairo_t* cr, Color top, Color mid, Color bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kH);
  AddStop(g, 0, top);
  AddStop(g, 0.55, mid);
  AddStop(g, 1, bottom);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void Glow(cairo_t* cr, double x, double y, double r, Color c) {
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
  AddStop(g, 0, c);
  AddStop(g, 1, WithAlpha(c, 0));
  cairo_set_source(cr, g);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
}

void Bokeh(cairo_t* cr, uint64_t seed, int count, Color c) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double x = rng.Uniform(0, kW), y = rng.Uniform(0, kH), r = rng.Uniform(40, 150);
    Glow(cr, x, y, r, WithAlpha(c, c.a * rng.Uniform(0.4, 1.0)));
  }
}

// A quiet table or ground line at the bottom for the bouquet to stand on.
void Ground(cairo_t* cr, double y, Color c) {
  cairo_move_to(cr, 0, y);
  cairo_curve_to(cr, kW * 0.3, y - 40, kW * 0.7, y + 30, kW, y - 10);
  cairo_line_to(cr, kW, kH);
  cairo_line_to(cr, 0, kH);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

void SoftLeaves(cairo_t* cr, uint64_t seed, Color c, double yMin) {
  Rng rng(seed);
  for (int i = 0; i < 26; ++i) {
    const double x = rng.Uniform(-40, kW + 40), y = rng.Uniform(yMin, kH + 60);
    const double len = rng.Uniform(120, 260), a = rng.Uniform(-kPi * 0.85, -kPi * 0.15);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a + kPi / 2);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.35, -len * 0.3, len * 0.3, -len * 0.8, 0, -len);
    cairo_curve_to(cr, -len * 0.3, -len * 0.8, -len * 0.35, -len * 0.3, 0, 0);
    SetColor(cr, WithAlpha(c, c.a * rng.Uniform(0.5, 1.0)));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void Cloud(cairo_t* cr, double x, double y, double s, Color c) {
  Circle(cr, x, y, 70 * s);
  Circle(cr, x + 80 * s, y - 30 * s, 90 * s);
  Circle(cr, x + 180 * s, y, 75 * s);
  RoundedRect(cr, x - 20 * s, y, 240 * s, 70 * s, 35 * s);
  SetColor(cr, c);
  cairo_fill(cr);
}

void Draw(int index, Canvas& c) {
  cairo_t* cr = c.cr();
  switch (index) {
    case 0:  // Blush garden: pink to cream with soft light spots.
      Gradient(cr, Hex(0xFAD3DE), Hex(0xFDE8E4), Hex(0xFFF4E8));
      Bokeh(cr, 1, 22, Hex(0xFFFFFF, 0.35));
      Glow(cr, kW * 0.5, kH * 0.42, 700, Hex(0xFFFFFF, 0.45));
      Ground(cr, kH * 0.84, Hex(0xF6CFCF, 0.6));
      break;
    case 1:  // Mint meadow: fresh green to cream with blurred leaves below.
      Gradient(cr, Hex(0xD8F1E6), Hex(0xEEF8EE), Hex(0xF9F6E8));
      Glow(cr, kW * 0.5, kH * 0.38, 720, Hex(0xFFFFFF, 0.55));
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
        const double x = rng.Uniform(0, kW), y = rng.Uniform(0, kH * 0.75);
        Glow(cr, x, y, rng.Uniform(3, 9), Hex(0xFFFFFF, rng.Uniform(0.4, 0.9)));
      }
      Glow(cr, kW * 0.5, kH * 0.45, 700, Hex(0xB9A9E8, 0.25));
      Ground(cr, kH * 0.87, Hex(0x3B3A6E, 0.7));
      break;
    }
    default: break;
  }
}

}  // namespace

void GenerateBackgrounds(AssetWriter& out, CatalogueModel& catalogue) {
  for (int i = 0; i < 6; ++i) {
    const std::string id = "Background_" + std::to_string(i);
    Canvas c(kW, kH);
    Draw(i, c);
    out.Picture("Sprites/Backgrounds/" + id, c, SpriteMeta{}, "Backgrounds");
    // Grid icon in the tall 9:16 cell, with rounded corners.
    Canvas icon(216, 384);
    RoundedRect(icon.cr(), 0, 0, 216, 384, 18);
    cairo_clip(icon.cr());
    cairo_scale(icon.cr(), 216.0 / kW, 384.0 / kH);
    cairo_set_source_surface(icon.cr(), c.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(icon.cr()), CAIRO_FILTER_GOOD);
    cairo_paint(icon.cr());
    out.Picture("Sprites/Icons/Backgrounds/" + id, icon, SpriteMeta{}, "Backgrounds");
    catalogue.backgrounds.push_back({id, ObjectType::Background, true, Theme::None,
                                     "Sprites/Icons/Backgrounds/" + id, "Sprites/Backgrounds/" + id, ""});
  }
}

}  // namespace assetgen
