/*
 * Draws the sample ads as RGBA images and fills in the sample native ad. Paint picks a layout by
 * surface kind; the layout looks up its Sample by number, draws back to front through a Painter,
 * and Finish converts the cairo pixels to an Image. Positions and sizes come from the surface's
 * width and height, so one layout serves different resolutions. A Painter remembers the last font
 * set, and both measuring and drawing use it, so Font has to come before Text, Fit or Wrapped;
 * Badge and Button change it as well.
 */
#include "engine/sdk/sim/AdCreatives.h"

#include <cairo.h>

#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vel::sdk {

namespace {

// One row of the sample table. Colour parts run from 0 to 1. An empty string means the ad lacks
// that text, which callers test by looking at the first character, so the pointers must not be
// null.
struct Sample {
    const char* advertiser;
    const char* headline;
    const char* body;
    const char* callToAction;
    double r, g, b;     // main colour
    double r2, g2, b2;  // second colour
};

// Grow this table and kSampleCount together: a row left out would be filled with null pointers.
constexpr Sample kSamples[AdCreatives::kSampleCount] = {
    {"Petal Post", "Fresh tulips, delivered today", "Order a spring bouquet in two taps and send it with a note.",
     "Order now", 0.93, 0.42, 0.55, 0.99, 0.80, 0.60},
    {"Garden Notes", "Grow your own sunflowers", "Seeds, soil and a weekly reminder to water them.", "Install",
     0.98, 0.74, 0.20, 0.55, 0.80, 0.35},
    {"Moss & Fern", "Green corners for small flats", "Plants that like shade, picked for beginners.", "Learn more",
     0.25, 0.62, 0.45, 0.75, 0.90, 0.70},
    {"Bloomcraft", "Paper flowers workshop", "Fold roses and lilies with our step-by-step videos.", "Open",
     0.45, 0.40, 0.85, 0.85, 0.75, 0.98},
    {"", "A meadow in your pocket", "Wildflower wallpapers, new every week.", "", 0.30, 0.55, 0.90, 0.70, 0.90,
     0.98},
};

const Sample& SampleOf(int creative) {
    const int n = AdCreatives::kSampleCount;
    // In C++ the remainder keeps the sign of the dividend, so n is added and the remainder taken
    // again: -1 gives -1, then 4; 7 gives 2, then 7, then 2.
    return kSamples[((creative % n) + n) % n];
}

// cairo's ARGB32 (premultiplied, native order) to straight RGBA.
Image ToImage(cairo_surface_t* surface) {
    // Cairo requires a flush before its pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image img = Image::Blank(w, h, 4);
    for (int y = 0; y < h; ++y) {
        // Rows are found through the stride because cairo may pad them beyond w * 4 bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t px = row[x];
            const uint8_t a = px >> 24;
            uint8_t* out = img.At(x, y);
            // Undoes the premultiplication, rounding to nearest: colour 64 at alpha 128 becomes
            // (64 * 255 + 64) / 128 = 128. Alpha 0 gives 0 and so avoids dividing by zero.
            auto un = [a](uint32_t c) { return a ? static_cast<uint8_t>(std::min(255u, (c * 255 + a / 2) / a)) : 0; };
            out[0] = un((px >> 16) & 0xFF);
            out[1] = un((px >> 8) & 0xFF);
            out[2] = un(px & 0xFF);
            out[3] = a;
        }
    }
    return img;
}

// Owns one cairo surface and the context drawing on it. The destructor releases both, which is why
// copying is disabled: two copies would release them twice.
class Painter {
public:
    // The size is raised to at least 1 × 1, so a surface with an empty rectangle still yields a
    // small picture.
    Painter(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
        cr_ = cairo_create(surface_);
    }
    ~Painter() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() { return cr_; }
    int w() const { return w_; }
    int h() const { return h_; }
    Image Finish() { return ToImage(surface_); }

    // The colours run diagonally, from the main colour at the top-left corner to the second one at
    // the bottom-right.
    void Gradient(const Sample& s, double x, double y, double w, double h) {
        cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, y + h);
        cairo_pattern_add_color_stop_rgb(p, 0, s.r, s.g, s.b);
        cairo_pattern_add_color_stop_rgb(p, 1, s.r2, s.g2, s.b2);
        cairo_rectangle(cr_, x, y, w, h);
        cairo_set_source(cr_, p);
        cairo_fill(cr_);
        // Drops this function's reference; the context holds its own for as long as the pattern is
        // its source.
        cairo_pattern_destroy(p);
    }
    // Adds the outline to the path without painting it; a Fill or a clip must follow. The radius
    // is limited to half the shorter side, so corners can't overlap.
    void RoundRect(double x, double y, double w, double h, double r) {
        r = std::min({r, w / 2, h / 2});
        // Without a new sub-path, cairo would draw a line from any earlier current point to the
        // first arc.
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr_, x + r, y + r, r, M_PI, 1.5 * M_PI);
        cairo_close_path(cr_);
    }
    void Fill(double r, double g, double b, double a = 1) {
        cairo_set_source_rgba(cr_, r, g, b, a);
        // cairo_fill also clears the path, so the next shape starts fresh.
        cairo_fill(cr_);
    }
    // A five-petal flower centred at (cx, cy).
    void Flower(double cx, double cy, double radius, const Sample& s) {
        for (int i = 0; i < 5; ++i) {
            // Petals sit 72 degrees apart, and the -90 degree offset points the first one up,
            // since y grows downwards. Centre distance 0.55 plus petal radius 0.45 makes the tips
            // reach exactly `radius`.
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            cairo_arc(cr_, cx + std::cos(a) * radius * 0.55, cy + std::sin(a) * radius * 0.55, radius * 0.45, 0,
                      2 * M_PI);
            Fill(1, 1, 1, 0.92);
        }
        cairo_arc(cr_, cx, cy, radius * 0.3, 0, 2 * M_PI);
        Fill(s.r * 0.8, s.g * 0.7, s.b * 0.3 + 0.2);
    }
    // Text goes through the runtime's rasterizer (the fonts the UI uses);
    // cairo only draws the shapes.
    void Font(double size, bool bold) {
        style_.font = "DejaVu Sans";
        // The floor of 6 pixels keeps the size positive on very small surfaces.
        style_.pixelSize = std::max(6, static_cast<int>(std::lround(size)));
        style_.bold = bold;
    }
    // Measures by rendering with the current font, so the width matches the image that Text will
    // place.
    double TextWidth(const std::string& text) { return TextRasterizer::Default().Render(text, style_).width; }
    // Draws `text` with its baseline at y; align 0 left, 0.5 centre, 1 right of x.
    void Text(const std::string& text, double x, double y, double align, double r, double g, double b) {
        const Image glyphs = TextRasterizer::Default().Render(text, style_);
        if (glyphs.empty()) return;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, glyphs.width, glyphs.height);
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        const auto R = static_cast<uint32_t>(r * 255), G = static_cast<uint32_t>(g * 255),
                   B = static_cast<uint32_t>(b * 255);
        for (int py = 0; py < glyphs.height; ++py) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(py) * stride);
            for (int px = 0; px < glyphs.width; ++px) {
                // Just the alpha of the glyph image is used, as coverage; the colour comes from
                // the arguments.
                const uint32_t a = glyphs.At(px, py)[3];
                // Cairo expects premultiplied colour: red 0.5 is 127, and at alpha 128 it is
                // stored as 127 * 128 / 255 = 63.
                row[px] = (a << 24) | ((R * a / 255) << 16) | ((G * a / 255) << 8) | (B * a / 255);
            }
        }
        // Tells cairo that the pixels were changed behind its back, so it doesn't draw from an
        // outdated copy.
        cairo_surface_mark_dirty(s);
        // The rasterizer's image starts at the line's top; the baseline sits at about 0.93 em.
        cairo_set_source_surface(cr_, s, std::round(x - glyphs.width * align),
                                 std::round(y - style_.pixelSize * 0.93));
        cairo_paint(cr_);
        cairo_surface_destroy(s);
    }
    // The text cut to fit maxWidth, with "..." when something was cut.
    std::string Fit(const std::string& text, double maxWidth) {
        // Text that fits is returned as it is. Otherwise the end is shortened until the text and
        // its dots fit together; if nothing fits, the result is just "...", even when that is
        // wider than maxWidth.
        if (TextWidth(text) <= maxWidth) return text;
        std::string t = text;
        while (!t.empty() && TextWidth(t + "...") > maxWidth) {
            t.pop_back();
            while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();  // whole UTF-8 characters
        }
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t + "...";
    }
    // Word-wrapped lines, centred on x, starting at baseline y; returns the next
    // baseline. Words past maxLines end the last line with "...".
    double Wrapped(const std::string& text, double x, double y, double maxWidth, double lineHeight, double r,
                   double g, double b, int maxLines = 3) {
        std::vector<std::string> words;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find(' ', start);
            if (end == std::string::npos) end = text.size();
            // The check drops the empty pieces between repeated spaces, so "a  b" gives two words.
            if (end > start) words.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        std::string line;
        int lines = 0;
        size_t i = 0;
        for (; i < words.size(); ++i) {
            const std::string candidate = line.empty() ? words[i] : line + " " + words[i];
            // A word is accepted on an empty line whatever its width, so an overlong word doesn't
            // cause an empty line to be drawn.
            if (!line.empty() && TextWidth(candidate) > maxWidth) {
                if (lines + 1 == maxLines) break;  // the last line is full
                Text(line, x, y, 0.5, r, g, b);
                y += lineHeight;
                ++lines;
                line = words[i];
            } else {
                line = candidate;
            }
        }
        if (!line.empty()) {
            // After the break, i still points at the word that didn't fit. Joining the remaining
            // words makes the line too wide on purpose, so Fit cuts it and adds the dots. If all
            // words were placed, i is at the end and nothing is added.
            for (; i < words.size(); ++i) line += " " + words[i];  // the rest is cut with "..."
            Text(Fit(line, maxWidth), x, y, 0.5, r, g, b);
            y += lineHeight;
        }
        // Empty text draws nothing and returns y unchanged.
        return y;
    }
    void Badge(double x, double y, double size) {
        Font(size, true);
        // Adding one `size` leaves half of it as padding on each side of the text. At size 34 the
        // box is 54.4 high, with the baseline 39.1 below its top.
        const double w = TextWidth("Test Ad") + size;
        RoundRect(x, y, w, size * 1.6, size * 0.4);
        Fill(1.0, 0.82, 0.1);
        Text("Test Ad", x + size / 2, y + size * 1.15, 0, 0.15, 0.12, 0.05);
    }
    // cx and cy are the button's centre. A radius of h / 2 gives round ends, and the baseline sits
    // slightly below the centre so the capitals look centred: 18 pixels for a height of 120. The
    // label isn't shortened, so it has to fit.
    void Button(const std::string& label, double cx, double cy, double w, double h, const Sample& s) {
        RoundRect(cx - w / 2, cy - h / 2, w, h, h / 2);
        Fill(s.r * 0.75, s.g * 0.75, s.b * 0.75);
        Font(h * 0.42, true);
        Text(label, cx, cy + h * 0.15, 0.5, 1, 1, 1);
    }

private:
    int w_, h_;
    TextStyle style_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// A sample without button text still needs a label on painted ads. SampleNativeAd bypasses this
// and passes the empty text on.
std::string CallToAction(const Sample& s) { return *s.callToAction ? s.callToAction : "Visit"; }

Image PaintFullScreen(const AdSurface& surface, RectI close) {
    const Sample& s = SampleOf(surface.creative);
    Painter p(surface.rect.w, surface.rect.h);
    // u scales sizes designed for a width of 1080: at 720 it is 0.667, so the 62-unit headline
    // becomes 41 pixels.
    const double W = p.w(), H = p.h(), u = W / 1080.0;
    p.Gradient(s, 0, 0, W, H);
    // White card in the middle holding the ad's content.
    p.RoundRect(W * 0.08, H * 0.16, W * 0.84, H * 0.62, 40 * u);
    p.Fill(1, 1, 1, 0.95);
    p.Gradient(s, W * 0.12, H * 0.19, W * 0.76, H * 0.26);
    p.Flower(W * 0.5, H * 0.32, H * 0.09, s);
    p.Flower(W * 0.27, H * 0.27, H * 0.045, s);
    p.Flower(W * 0.74, H * 0.38, H * 0.05, s);
    p.Font(62 * u, true);
    // The body starts from the returned baseline, so a headline that wraps pushes it down. At 1080
    // × 1920, one line puts the body at 1094.4 and two lines put it at 1170.4.
    double y = p.Wrapped(s.headline, W * 0.5, H * 0.52, W * 0.72, 76 * u, 0.12, 0.12, 0.16, 2);
    p.Font(40 * u, false);
    p.Wrapped(s.body, W * 0.5, y + 20 * u, W * 0.70, 52 * u, 0.30, 0.30, 0.34, 3);
    p.Button(CallToAction(s), W * 0.5, H * 0.72, W * 0.5, 120 * u, s);
    // Header: badge and what kind of ad this is.
    p.Badge(40 * u, 40 * u, 34 * u);
    p.Font(36 * u, true);
    p.Text(surface.network + " - " + surface.format, 40 * u, 150 * u, 0, 1, 1, 1);
    if (*s.advertiser) {
        p.Font(34 * u, false);
        p.Text(s.advertiser, W * 0.5, H * 0.82, 0.5, 1, 1, 1);
    }
    if (!surface.caption.empty()) {
        p.Font(40 * u, true);
        p.Text(surface.caption, W * 0.5, H * 0.9, 0.5, 1, 1, 1);
    }
    // Close button.
    const double cx = close.x - surface.rect.x + close.w / 2.0, cy = close.y - surface.rect.y + close.h / 2.0;
    // The circle takes its radius from the width alone, which relies on a square rectangle. For a
    // 120-pixel button r is 60, and the cross reaches 24 pixels each way from the centre.
    const double r = close.w / 2.0;
    cairo_t* cr = p.cr();
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    p.Fill(0.05, 0.05, 0.08, 0.75);
    cairo_set_line_width(cr, r * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, cx - r * 0.4, cy - r * 0.4);
    cairo_line_to(cr, cx + r * 0.4, cy + r * 0.4);
    cairo_move_to(cr, cx + r * 0.4, cy - r * 0.4);
    cairo_line_to(cr, cx - r * 0.4, cy + r * 0.4);
    cairo_stroke(cr);
    return p.Finish();
}

// Sizes follow the height, and the extra width goes to the text. At 1080 × 100 the icon spans 12
// to 88, the text may run from 105 to 840, and the button spans 865 to 1055.
Image PaintBanner(const AdSurface& surface) {
    const Sample& s = SampleOf(surface.creative);
    Painter p(surface.rect.w, surface.rect.h);
    const double W = p.w(), H = p.h();
    cairo_rectangle(p.cr(), 0, 0, W, H);
    p.Fill(0.98, 0.98, 0.97);
    cairo_rectangle(p.cr(), 0, 0, W, std::max(2.0, H * 0.03));
    p.Fill(0.8, 0.8, 0.8);
    p.Gradient(s, H * 0.12, H * 0.12, H * 0.76, H * 0.76);
    p.Flower(H * 0.5, H * 0.5, H * 0.3, s);
    const double textWidth = W - H * 2.3 - H * 1.15;  // between the icon and the button
    p.Font(H * 0.26, true);
    p.Text(p.Fit(s.headline, textWidth), H * 1.05, H * 0.45, 0, 0.12, 0.12, 0.16);
    p.Font(H * 0.2, false);
    p.Text(p.Fit(surface.network + " " + surface.format + " - Test Ad", textWidth), H * 1.05, H * 0.78, 0, 0.4, 0.4,
           0.44);
    p.Button(CallToAction(s), W - H * 1.2, H * 0.5, H * 1.9, H * 0.56, s);
    return p.Finish();
}

Image PaintMRec(const AdSurface& surface) {
    const Sample& s = SampleOf(surface.creative);
    Painter p(surface.rect.w, surface.rect.h);
    const double W = p.w(), H = p.h();
    cairo_rectangle(p.cr(), 0, 0, W, H);
    p.Fill(1, 1, 1);
    p.Gradient(s, 0, 0, W, H * 0.58);
    p.Flower(W * 0.5, H * 0.29, H * 0.2, s);
    p.Badge(W * 0.03, H * 0.03, H * 0.05);
    p.Font(H * 0.062, true);
    // The returned baseline isn't needed: two lines end at 0.747 of the height, above the network
    // line fixed at 0.79.
    p.Wrapped(s.headline, W * 0.5, H * 0.675, W * 0.9, H * 0.072, 0.12, 0.12, 0.16, 2);
    p.Font(H * 0.045, false);
    p.Text(surface.network + " MREC", W * 0.5, H * 0.79, 0.5, 0.4, 0.4, 0.44);
    p.Button(CallToAction(s), W * 0.5, H * 0.895, W * 0.55, H * 0.12, s);
    // The stroke is centred on its path, so insetting by 1 keeps the full 2-pixel border inside
    // the picture. It comes last so that the gradient can't cover it.
    cairo_rectangle(p.cr(), 1, 1, W - 2, H - 2);
    cairo_set_source_rgb(p.cr(), 0.75, 0.75, 0.75);
    cairo_set_line_width(p.cr(), 2);
    cairo_stroke(p.cr());
    return p.Finish();
}

}  // namespace

Image AdCreatives::Paint(const AdSurface& surface, RectI closeButton) {
    switch (surface.kind) {
        case AdSurfaceKind::FullScreen: return PaintFullScreen(surface, closeButton);
        case AdSurfaceKind::Banner: return PaintBanner(surface);
        case AdSurfaceKind::MRec: return PaintMRec(surface);
    }
    // Reached just for a value outside the enum, which gives an empty image. Leaving out a default
    // case lets compilers warn when a new kind isn't handled.
    return {};
}

NativeAdAssets AdCreatives::SampleNativeAd(int creative) {
    const Sample& s = SampleOf(creative);
    NativeAdAssets a;
    a.headline = s.headline;
    a.body = s.body;
    a.advertiser = s.advertiser;
    // Advertiser and call to action may be empty here, so code that shows native ads gets to
    // handle missing assets.
    a.callToAction = s.callToAction;
    a.store = "Google Play";
    a.price = "Free";
    a.starRating = 4.5;
    {
        Painter p(256, 256);
        p.RoundRect(0, 0, 256, 256, 48);
        // The rounded path becomes a clip that holds for the rest of this Painter, leaving the
        // icon's corners transparent. The main picture uses its own Painter and is therefore not
        // clipped.
        cairo_clip(p.cr());
        p.Gradient(s, 0, 0, 256, 256);
        p.Flower(128, 128, 90, s);
        a.icon = p.Finish();
    }
    {
        Painter p(1200, 628);
        p.Gradient(s, 0, 0, 1200, 628);
        p.Flower(600, 300, 200, s);
        p.Flower(250, 200, 90, s);
        p.Flower(960, 420, 110, s);
        p.Badge(24, 24, 36);
        a.images.push_back(p.Finish());
    }
    return a;
}

}  // namespace vel::sdk
