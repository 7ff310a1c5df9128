/*
 * Draws repeating prints with cairo: a flat base colour goes over a rectangle first, then one
 * pattern chosen by the finish on top. A pattern collects shapes in the current path and then sets
 * a colour and paints, which also empties the path for the next step. Patterns with scatter draw
 * their numbers from a generator seeded by the caller, so the same arguments and seed repeat the
 * same print. Shapes may reach past the rectangle, so the caller's clip is what gives the printed
 * area its edge.
 */
#include "Paper.h"

#include <cmath>

namespace assetgen {

// The petal circles sit 0.55 r from the centre with radius 0.45 r, so the flower reaches exactly
// r. They overlap, and one fill for all five keeps a translucent petal colour even where they
// meet.
void PrintFlower(cairo_t* cr, double x, double y, double r, Color petal, Color centre) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    Circle(cr, x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.45);
  }
  SetColor(cr, petal);
  cairo_fill(cr);
  Circle(cr, x, y, r * 0.28);
  SetColor(cr, centre);
  cairo_fill(cr);
}

namespace {

// Only adds a closed outline to the path, so a caller can gather many hearts and fill them once.
// With y pointing down, the tip is at y + 0.35 s and the notch at y - 0.25 s.
void HeartPath(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y + s * 0.35);
  cairo_curve_to(cr, x - s * 0.1, y + s * 0.2, x - s * 0.55, y + s * 0.05, x - s * 0.5, y - s * 0.25);
  cairo_curve_to(cr, x - s * 0.45, y - s * 0.5, x - s * 0.1, y - s * 0.5, x, y - s * 0.25);
  cairo_curve_to(cr, x + s * 0.1, y - s * 0.5, x + s * 0.45, y - s * 0.5, x + s * 0.5, y - s * 0.25);
  cairo_curve_to(cr, x + s * 0.55, y + s * 0.05, x + s * 0.1, y + s * 0.2, x, y + s * 0.35);
  cairo_close_path(cr);
}

}  // namespace

void PaintFinish(cairo_t* cr, const Finish& f, double x, double y, double w, double h, uint64_t seed) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  SetColor(cr, f.base);
  cairo_fill(cr);
  Rng rng(seed);
  // Must be above zero for the patterns that step by it, since a step of 0 would never end their
  // loops.
  const double s = f.scale;
  switch (f.pattern) {
    case Pattern::Plain: break;
    case Pattern::Kraft: {
      // Fibres: short faint strokes of lighter and darker tone.
      cairo_set_line_width(cr, 1.0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      // One fibre per 260 square pixels, rounded down: 100 x 100 gives 38, and an area below 260
      // gives none.
      const int count = static_cast<int>(w * h / 260);
      for (int i = 0; i < count; ++i) {
        const double px = x + rng.Uniform(0, w), py = y + rng.Uniform(0, h);
        const double a = rng.Uniform(-0.4, 0.4), len = rng.Uniform(4, 14);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + len * std::cos(a), py + len * std::sin(a));
        SetColor(cr, rng.Uniform() < 0.5 ? WithAlpha(Lighten(f.base, 0.4), 0.35) : WithAlpha(Darken(f.base, 0.3), 0.25));
        cairo_stroke(cr);
      }
      break;
    }
    case Pattern::Dots: {
      const double step = 38 * s;
      int row = 0;
      // Rows are 0.866 of a step apart and odd rows shift by half a step, which puts neighbouring
      // dots one full step apart in every direction. Running a step past the edges leaves no bare
      // strip there.
      for (double yy = y; yy < y + h + step; yy += step * 0.866, ++row) {
        for (double xx = x + ((row % 2) ? step / 2 : 0); xx < x + w + step; xx += step) Circle(cr, xx, yy, 7 * s);
      }
      SetColor(cr, f.ink);
      cairo_fill(cr);
      break;
    }
    case Pattern::Lace: {
      // Fine net of tiny holes with rosettes.
      const double step = 16 * s;
      for (double yy = y; yy < y + h; yy += step) {
        for (double xx = x + (static_cast<int>((yy - y) / step) % 2 ? step / 2 : 0); xx < x + w; xx += step) {
          Circle(cr, xx, yy, 2.4 * s);
        }
      }
      SetColor(cr, f.ink);
      cairo_fill(cr);
      const double big = 72 * s;
      int row = 0;
      for (double yy = y + big / 2; yy < y + h; yy += big, ++row) {
        for (double xx = x + ((row % 2) ? big / 2 : 0); xx < x + w + big; xx += big) {
          for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4;
            // Eight circles of radius 5 on a ring of radius 13 have centres about 9.95 apart, so
            // their outlines just touch.
            Circle(cr, xx + 13 * s * std::cos(a), yy + 13 * s * std::sin(a), 5 * s);
          }
          cairo_set_line_width(cr, 2 * s);
          SetColor(cr, f.ink);
          cairo_stroke(cr);
          Circle(cr, xx, yy, 4 * s);
          cairo_fill(cr);
        }
      }
      break;
    }
    case Pattern::Stripes: {
      cairo_save(cr);
      cairo_translate(cr, x + w / 2, y + h / 2);
      cairo_rotate(cr, -0.5);
      const double step = 44 * s;
      // Longer than half the diagonal, so the turned stripes still cover the corners.
      const double ext = w + h;
      for (double xx = -ext; xx < ext; xx += step) cairo_rectangle(cr, xx, -ext, step * 0.4, ext * 2);
      SetColor(cr, f.ink);
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    case Pattern::Newsprint: {
      // Columns of grey "text" lines with a few headline bars.
      const double col = 110 * s;
      for (double xx = x + 10; xx < x + w; xx += col) {
        for (double yy = y + 12; yy < y + h; yy += 11 * s) {
          const bool head = rng.Uniform() < 0.06;
          // The 18 pixels taken off are the gutter between columns; about 15% of the lines end 10
          // to 50 pixels earlier, like the end of a paragraph.
          const double len = col - 18 - (rng.Uniform() < 0.15 ? rng.Uniform(10, 50) : 0);
          cairo_rectangle(cr, xx, yy, len, head ? 7 * s : 3.5 * s);
          if (head) yy += 6 * s;
        }
      }
      SetColor(cr, f.ink);
      cairo_fill(cr);
      break;
    }
    case Pattern::Gingham: {
      const double step = 34 * s;
      for (double xx = x; xx < x + w; xx += step * 2) cairo_rectangle(cr, xx, y, step, h);
      // The two directions are filled separately at half the ink's alpha, so crossings are painted
      // twice and come out darker: with alpha 1, a band covers 0.5 and a crossing 0.75.
      SetColor(cr, WithAlpha(f.ink, f.ink.a * 0.5));
      cairo_fill(cr);
      for (double yy = y; yy < y + h; yy += step * 2) cairo_rectangle(cr, x, yy, w, step);
      SetColor(cr, WithAlpha(f.ink, f.ink.a * 0.5));
      cairo_fill(cr);
      break;
    }
    case Pattern::Florets: {
      const double step = 58 * s;
      int row = 0;
      for (double yy = y; yy < y + h + step; yy += step * 0.8, ++row) {
        for (double xx = x + ((row % 2) ? step / 2 : 0); xx < x + w + step; xx += step) {
          PrintFlower(cr, xx + rng.Uniform(-6, 6), yy + rng.Uniform(-6, 6), 12 * s, f.ink, Hex(0xFFD66B));
        }
      }
      break;
    }
    case Pattern::Hearts: {
      const double step = 60 * s;
      int row = 0;
      for (double yy = y; yy < y + h + step; yy += step * 0.8, ++row) {
        for (double xx = x + ((row % 2) ? step / 2 : 0); xx < x + w + step; xx += step) HeartPath(cr, xx, yy, 22 * s);
      }
      SetColor(cr, f.ink);
      cairo_fill(cr);
      break;
    }
  }
  cairo_restore(cr);
}

}  // namespace assetgen
