// The simulated ad networks' sample creatives: the pictures behind their
// full-screen ads, MREC boxes, banner strips and native ads, one set per
// sample (Ads/<Kind>_<n>), and the shared pieces laid over them (the yellow
// "Test Ad" badge, the close button). The texts are not drawn here: the
// runtime writes them with its own fonts at the ad's real size.
//
// The layouts are those of engine/sdk/sim/AdCreatives.cpp, which places its
// texts on these pictures: keep the two together.
#include "Jobs.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

namespace {

struct AdColors {
    double r, g, b;     // main colour
    double r2, g2, b2;  // second colour
};

// One per sample, in the order of AdCreatives' samples.
constexpr AdColors kAdColors[] = {
    {0.93, 0.42, 0.55, 0.99, 0.80, 0.60}, {0.98, 0.74, 0.20, 0.55, 0.80, 0.35}, {0.25, 0.62, 0.45, 0.75, 0.90, 0.70},
    {0.45, 0.40, 0.85, 0.85, 0.75, 0.98}, {0.30, 0.55, 0.90, 0.70, 0.90, 0.98},
};

void Gradient(cairo_t* cr, const AdColors& s, double x, double y, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, s.r, s.g, s.b);
    cairo_pattern_add_color_stop_rgb(p, 1, s.r2, s.g2, s.b2);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Fill(cairo_t* cr, double r, double g, double b, double a = 1) {
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_fill(cr);
}

// A five-petal flower centred at (cx, cy).
void Flower(cairo_t* cr, double cx, double cy, double radius, const AdColors& s) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5 - kPi / 2;
        Circle(cr, cx + std::cos(a) * radius * 0.55, cy + std::sin(a) * radius * 0.55, radius * 0.45);
        Fill(cr, 1, 1, 1, 0.92);
    }
    Circle(cr, cx, cy, radius * 0.3);
    Fill(cr, s.r * 0.8, s.g * 0.7, s.b * 0.3 + 0.2);
}

// The call-to-action button's pill (its label is the runtime's).
void Button(cairo_t* cr, double cx, double cy, double w, double h, const AdColors& s) {
    RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
    Fill(cr, s.r * 0.75, s.g * 0.75, s.b * 0.75);
}

void FullScreen(AssetWriter& out, int n, const AdColors& s) {
    const double W = 1080, H = 1920;
    Canvas c{int(W), int(H)};
    cairo_t* cr = c.cr();
    Gradient(cr, s, 0, 0, W, H);
    RoundedRect(cr, W * 0.08, H * 0.16, W * 0.84, H * 0.62, 40);
    Fill(cr, 1, 1, 1, 0.95);
    Gradient(cr, s, W * 0.12, H * 0.19, W * 0.76, H * 0.26);
    Flower(cr, W * 0.5, H * 0.32, H * 0.09, s);
    Flower(cr, W * 0.27, H * 0.27, H * 0.045, s);
    Flower(cr, W * 0.74, H * 0.38, H * 0.05, s);
    Button(cr, W * 0.5, H * 0.72, W * 0.5, 120, s);
    out.Picture("Ads/FullScreen_" + std::to_string(n), c, SpriteMeta{}, "Ads");
}

void MRec(AssetWriter& out, int n, const AdColors& s) {
    const double W = 600, H = 500;
    Canvas c{int(W), int(H)};
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, W, H);
    Fill(cr, 1, 1, 1);
    Gradient(cr, s, 0, 0, W, H * 0.58);
    Flower(cr, W * 0.5, H * 0.29, H * 0.2, s);
    Button(cr, W * 0.5, H * 0.895, W * 0.55, H * 0.12, s);
    cairo_rectangle(cr, 2, 2, W - 4, H - 4);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    out.Picture("Ads/MRec_" + std::to_string(n), c, SpriteMeta{}, "Ads");
}

// The banner's square icon (its strip, text and button are laid out at the
// banner's size by the runtime).
void BannerIcon(AssetWriter& out, int n, const AdColors& s) {
    const double S = 152;
    Canvas c{int(S), int(S)};
    Gradient(c.cr(), s, 0, 0, S, S);
    Flower(c.cr(), S / 2, S / 2, S * 0.3 / 0.76, s);
    out.Picture("Ads/BannerIcon_" + std::to_string(n), c, SpriteMeta{}, "Ads");
}

// A button pill the runtime stretches sideways (its ends kept round).
void ButtonPill(AssetWriter& out, int n, const AdColors& s) {
    const double h = 112, w = 336;
    Canvas c{int(w), int(h)};
    Button(c.cr(), w / 2, h / 2, w, h, s);
    out.Picture("Ads/Button_" + std::to_string(n), c, SpriteMeta{}, "Ads");
}

void Native(AssetWriter& out, int n, const AdColors& s) {
    {
        Canvas c(256, 256);
        RoundedRect(c.cr(), 0, 0, 256, 256, 48);
        cairo_clip(c.cr());
        Gradient(c.cr(), s, 0, 0, 256, 256);
        Flower(c.cr(), 128, 128, 90, s);
        out.Picture("Ads/NativeIcon_" + std::to_string(n), c, SpriteMeta{}, "Ads");
    }
    {
        Canvas c(1200, 628);
        Gradient(c.cr(), s, 0, 0, 1200, 628);
        Flower(c.cr(), 600, 300, 200, s);
        Flower(c.cr(), 250, 200, 90, s);
        Flower(c.cr(), 960, 420, 110, s);
        out.Picture("Ads/NativeImage_" + std::to_string(n), c, SpriteMeta{}, "Ads");
    }
}

}  // namespace

void GenerateAdPictures(AssetWriter& out) {
    int n = 0;
    for (const AdColors& s : kAdColors) {
        FullScreen(out, n, s);
        MRec(out, n, s);
        BannerIcon(out, n, s);
        ButtonPill(out, n, s);
        Native(out, n, s);
        ++n;
    }
    {
        // The "Test Ad" badge: 1.6 text sizes high, corners of 0.4 text sizes.
        Canvas c(160, 64);
        RoundedRect(c.cr(), 0, 0, 160, 64, 16);
        Fill(c.cr(), 1.0, 0.82, 0.1);
        out.Picture("Ads/Badge", c, SpriteMeta{}, "Ads");
    }
    {
        // The full-screen ad's close button: a dark disc with a white cross.
        const double S = 128, r = S / 2;
        Canvas c{int(S), int(S)};
        cairo_t* cr = c.cr();
        Circle(cr, r, r, r);
        Fill(cr, 0.05, 0.05, 0.08, 0.75);
        cairo_set_line_width(cr, r * 0.16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, r - r * 0.4, r - r * 0.4);
        cairo_line_to(cr, r + r * 0.4, r + r * 0.4);
        cairo_move_to(cr, r + r * 0.4, r - r * 0.4);
        cairo_line_to(cr, r - r * 0.4, r + r * 0.4);
        cairo_stroke(cr);
        out.Picture("Ads/Close", c, SpriteMeta{}, "Ads", true);
    }
}

}  // namespace assetgen
