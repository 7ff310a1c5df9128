/*
 * Builds colours, outlines, blurred shadows and repeatable random numbers on top of cairo. The
 * shape helpers only append a closed sub-path, so several can be gathered and painted in one go by
 * the caller. A shadow is drawn on a scratch Canvas, softened by Blur through repeated BoxPass
 * runs over rows and columns, and then painted onto the target. Nothing is shared between calls
 * except the cairo context passed in and the state inside each Rng.
 */
#include "Canvas.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <vector>

namespace assetgen {

Color Hex(uint32_t rgb, double a) {
    // Each byte is scaled to 0..1, so 0xE23B55 gives 226, 59 and 85 over 255, about 0.89, 0.23 and
    // 0.33. Bits above the lowest 24 are ignored.
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

// Blends alpha as well, and does not clamp t. Lighten and Darken pass the colour's own alpha in
// the target, which is how they leave it unchanged.
Color Mix(Color from, Color to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Lighten(Color c, double t) { return Mix(c, Color{1, 1, 1, c.a}, t); }

Color Darken(Color c, double t) { return Mix(c, Color{0.18, 0.06, 0.12, c.a}, t); }

Color WithAlpha(Color c, double a) { return {c.r, c.g, c.b, a}; }

Color Shift(Color c, double degrees, double satScale, double valScale) {
    double mx = std::max({c.r, c.g, c.b});
    double mn = std::min({c.r, c.g, c.b});
    double v = mx;
    double d = mx - mn;
    double s = mx > 0 ? d / mx : 0;
    double h = 0;
    // Greys have no hue, so it stays 0 here, which also avoids dividing by a zero spread.
    if (d > 1e-9) {
        if (mx == c.r) {
            h = std::fmod((c.g - c.b) / d, 6.0);
        } else if (mx == c.g) {
            h = (c.b - c.r) / d + 2;
        } else {
            h = (c.r - c.g) / d + 4;
        }
        h *= 60;
    }
    // Hue can be as low as -60 when red is largest and blue exceeds green. Adding 720 keeps it
    // positive for ordinary rotations: -30 with no rotation becomes 690, then 330.
    h = std::fmod(h + degrees + 720.0, 360.0);
    s = std::clamp(s * satScale, 0.0, 1.0);
    v = std::clamp(v * valScale, 0.0, 1.0);
    // The strongest channel gets cc, the middle one x, and m lifts all three to the right
    // brightness. Hue 90, s 0.5 and v 0.8 give cc 0.4, x 0.2 and m 0.4, so the result is (0.6,
    // 0.8, 0.4).
    double cc = v * s;
    double x = cc * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1));
    double m = v - cc;
    double r = 0, g = 0, b = 0;
    if (h < 60) {
        r = cc, g = x;
    } else if (h < 120) {
        r = x, g = cc;
    } else if (h < 180) {
        g = cc, b = x;
    } else if (h < 240) {
        g = x, b = cc;
    } else if (h < 300) {
        r = x, b = cc;
    } else {
        r = cc, b = x;
    }
    return {r + m, g + m, b + m, c.a};
}

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void AddStop(cairo_pattern_t* p, double offset, Color c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

// surface_ is declared before cr_ and so is ready when the context is created from it. A new
// ARGB32 surface starts fully transparent.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so opposite corners cannot overlap. Cairo joins
    // the four arcs with straight edges by itself.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Vertices are pi / points apart and alternate between the radii, so 5 points give 10
        // vertices at 36 degree steps. Subtracting pi / 2 puts the first tip straight up.
        double a = rotation - kPi / 2 + i * kPi / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + r * std::cos(a);
        double y = cy + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

namespace {

// One box pass along rows (or columns with `stride` swapped) for 4 channels.
void BoxPass(uint8_t* data, int count, int length, int step, int lineStep, int radius, std::vector<uint32_t>& tmp) {
    tmp.resize(static_cast<size_t>(length) * 4);
    const int window = radius * 2 + 1;
    for (int line = 0; line < count; ++line) {
        uint8_t* base = data + static_cast<std::ptrdiff_t>(line) * lineStep;
        for (int i = 0; i < length; ++i) {
            for (int c = 0; c < 4; ++c)
                tmp[static_cast<size_t>(i) * 4 + c] = base[static_cast<std::ptrdiff_t>(i) * step + c];
        }
        uint32_t sum[4] = {0, 0, 0, 0};
        for (int i = -radius; i <= radius; ++i) {
            int k = std::clamp(i, 0, length - 1);
            // Outside the picture counts as transparent.
            if (i < 0 || i >= length) continue;
            for (int c = 0; c < 4; ++c) sum[c] += tmp[static_cast<size_t>(k) * 4 + c];
        }
        for (int i = 0; i < length; ++i) {
            for (int c = 0; c < 4; ++c) {
                // Divides by the full window even at the borders, so edges fade out. With radius
                // 5, a solid 255 line has 6 of 11 pixels in the window at its end: (1530 + 5) / 11
                // = 139.
                base[static_cast<std::ptrdiff_t>(i) * step + c] = static_cast<uint8_t>((sum[c] + window / 2) / window);
            }
            int out = i - radius;
            int in = i + radius + 1;
            if (out >= 0) {
                for (int c = 0; c < 4; ++c) sum[c] -= tmp[static_cast<size_t>(out) * 4 + c];
            }
            if (in < length) {
                for (int c = 0; c < 4; ++c) sum[c] += tmp[static_cast<size_t>(in) * 4 + c];
            }
        }
    }
}

}  // namespace

void Blur(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint32_t> tmp;
    // Each pass uses half the requested radius, and three passes add up: a blur of 10 gives 5 per
    // pass and spreads at most 15 pixels.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(data, h, w, 4, stride, r, tmp);
        BoxPass(data, w, h, stride, 4, r, tmp);
    }
    cairo_surface_mark_dirty(surface);
}

void SoftShadow(Canvas& canvas, const std::function<void(cairo_t*)>& shape, double dx, double dy, int blur,
                Color color) {
    Canvas layer(canvas.width(), canvas.height());
    // Drawn opaque so overlapping parts do not darken each other; the colour's alpha is applied
    // once, when the layer is painted.
    cairo_set_source_rgba(layer.cr(), color.r, color.g, color.b, 1.0);
    shape(layer.cr());
    Blur(layer.surface(), blur);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // The layer already has the picture's size, so any transform on the target is set aside. The
    // shadow paints over what is there, so callers draw it before the object.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer.surface(), dx, dy);
    cairo_paint_with_alpha(cr, color.a);
    cairo_restore(cr);
}

void FillVertical(cairo_t* cr, double y0, Color top, double y1, Color bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// A zero state would stay zero for ever; the constant added in the constructor gives seed 0 a
// usable start.
uint64_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
}

double Rng::Uniform(double lo, double hi) {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to a fraction
    // below 1.
    return lo + (hi - lo) * static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53);
}

// Needs hi >= lo, since hi = lo - 1 would mean a remainder by zero. Int(2, 5) adds 0 to 3 to 2.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }

}  // namespace assetgen
