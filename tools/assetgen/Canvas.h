#pragma once
// Drawing helpers shared by every picture job: an owning cairo canvas,
// colours, rounded shapes, gradients and soft (blurred) shadows.
// Every helper is deterministic: no clock, no global random source.

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace assetgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB to a colour with the given alpha.
Color Hex(uint32_t rgb, double a = 1.0);
Color Mix(Color from, Color to, double t);
Color Lighten(Color c, double t);  // towards white
Color Darken(Color c, double t);   // towards a deep, slightly warm shade
Color WithAlpha(Color c, double a);
// Rotates the hue by `degrees` and scales saturation/value (HSV space).
Color Shift(Color c, double degrees, double satScale = 1.0, double valScale = 1.0);

void SetColor(cairo_t* cr, Color c);
void AddStop(cairo_pattern_t* p, double offset, Color c);

// An ARGB32 picture with its drawing context; owns both.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Path helpers (they only build the path; the caller fills or strokes).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
// Regular star with `points` tips; outer and inner radius.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);

// Blurs an ARGB32 surface in place: three box passes, close to a gaussian.
void Blur(cairo_surface_t* surface, int radius);

// Draws a soft shadow of whatever `shape` paints (in black) under the current
// contents: the shape is rendered on a scratch layer, blurred, tinted and
// composited at (dx, dy).
void SoftShadow(Canvas& canvas, const std::function<void(cairo_t*)>& shape, double dx, double dy, int blur,
                Color color);

// Fills the current path with a vertical gradient top..bottom (path kept).
void FillVertical(cairo_t* cr, double y0, Color top, double y1, Color bottom);

// Small deterministic random source (xorshift) for scattering details.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) { Next(); }
    uint64_t Next();
    double Uniform(double lo = 0.0, double hi = 1.0);
    int Int(int lo, int hi);  // inclusive

  private:
    uint64_t state_;
};

constexpr double kPi = 3.14159265358979323846;

}  // namespace assetgen
