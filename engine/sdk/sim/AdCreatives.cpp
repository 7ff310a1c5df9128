/*
 * Paints the sample ads in software. Paint picks a painter by surface kind: full-screen and MREC
 * ads start from a scaled picture, banners from a filled strip, and Painter then writes the texts
 * on top. Native ads go through SharedNativeAd, which keeps each painted set by assets folder and
 * sample index behind a mutex. Pictures come from Picture, which hands back four channels in every
 * case, and the pixel loops rely on that when they step four bytes at a time.
 */
#include "engine/sdk/sim/AdCreatives.h"

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/TextRasterizer.h"
#include "engine/sdk/sim/SdkEventQueue.h"

namespace vel::sdk {

namespace {

// Absent texts are empty strings, not null, because the painters test the first character
// directly.
struct Sample {
    const char* advertiser;
    const char* headline;
    const char* body;
    const char* callToAction;
};

// The pictures of sample n are "Ads/<Kind>_<n>" (tools/assetgen/AdPictures.cpp
// draws them with the same layout as below).
constexpr Sample kSamples[AdCreatives::kSampleCount] = {
    {"Petal Post", "Fresh tulips, delivered today", "Order a spring bouquet in two taps and send it with a note.",
     "Order now"},
    {"Garden Notes", "Grow your own sunflowers", "Seeds, soil and a weekly reminder to water them.", "Install"},
    {"Moss & Fern", "Green corners for small flats", "Plants that like shade, picked for beginners.", "Learn more"},
    {"Bloomcraft", "Paper flowers workshop", "Fold roses and lilies with our step-by-step videos.", "Open"},
    {"", "A meadow in your pocket", "Wildflower wallpapers, new every week.", ""},
};

int SampleIndex(int creative) {
    // In C++ the remainder keeps the sign of the left side, hence the second step: -1 % 5 is -1,
    // plus 5 is 4, so -1 picks sample 4. 7 picks sample 2.
    const int n = AdCreatives::kSampleCount;
    return ((creative % n) + n) % n;
}
const Sample& SampleOf(int creative) { return kSamples[SampleIndex(creative)]; }

// A generated picture of the ads; a missing or damaged one is said once and
// gives a grey stand-in, so an ad still shows (and closes).
Image Picture(const std::string& name, int standInW, int standInH) {
    // Stays empty when the file loads but has another channel count, which is how the message
    // below tells the two failures apart.
    std::string error;
    if (auto img = ImageFile::Load(Resources::Root() / ("Ads/" + name + ".png"), 0, &error); img && img->channels == 4)
        return std::move(*img);
    static std::mutex m;
    static std::set<std::string> said;
    {
        // The set is shared by all callers, so it is guarded; insert reports true just the first
        // time a name is seen.
        std::lock_guard lock(m);
        if (said.insert(name).second)
            Log::Error("AdCreatives: no picture 'Ads/" + name + ".png' (" + (error.empty() ? "not RGBA" : error) +
                       "); a plain one stands in");
    }
    // At least 1 x 1, so later scaling has a pixel to read even when the asked size is zero.
    Image img = Image::Blank(std::max(1, standInW), std::max(1, standInH), 4);
    for (size_t i = 0; i < img.pixels.size(); i += 4) {
        img.pixels[i] = img.pixels[i + 1] = img.pixels[i + 2] = 200;
        img.pixels[i + 3] = 255;
    }
    return img;
}
Image SamplePicture(const char* kind, int creative, int w, int h) {
    return Picture(std::string(kind) + "_" + std::to_string(SampleIndex(creative)), w, h);
}

// 65536 / a for a = 1 .. 255 (0 for 0): un-premultiplies and divides by a
// blended alpha with one multiplication instead of a division per channel.
const std::array<uint32_t, 256>& Reciprocals() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        // Adding a / 2 rounds to the nearest whole number: 128 gives 512 and 255 gives 257. Entry
        // 0 stays 0, so callers must handle a zero alpha themselves.
        for (uint32_t a = 1; a < 256; ++a) t[a] = (65536u + a / 2) / a;
        return t;
    }();
    return table;
}

// Bilinear resampling of the source rectangle (sx, sy, sw, sh) of `src`, on
// premultiplied colours so transparent edges do not darken. Fixed point:
// weights out of 256 a side; the sums are turned back into straight colours
// with the reciprocal table.
Image Resampled(const Image& src, int w, int h, double sx = 0, double sy = 0, double sw = -1, double sh = -1) {
    // A negative size is the default and stands for the full width or height of the source.
    if (sw < 0) sw = src.width;
    if (sh < 0) sh = src.height;
    w = std::max(1, w);
    h = std::max(1, h);
    // Nothing to scale or cut, so the pixels are copied unchanged and skip the filter.
    if (w == src.width && h == src.height && sx == 0 && sy == 0 && sw == src.width && sh == src.height) return src;
    Image out = Image::Blank(w, h, 4);
    const double fx = sw / w, fy = sh / h;
    struct Tap {
        int i0, i1;
        uint32_t t;  // weight of i1, out of 256
    };
    // Finds, for each output pixel along one axis, the two source pixels to mix. Pixel centres are
    // matched, hence the two halves: shrinking 4 to 2 has step 2, so output 0 lands at 0.5 and
    // mixes pixels 0 and 1 with weight 128 each. Clamping is to the picture, not to the source
    // rectangle, so a cut piece can blend with its neighbour at the seam.
    auto taps = [](int n, double start, double step, int size) {
        std::vector<Tap> v(size_t(std::max(0, n)));
        for (int i = 0; i < n; ++i) {
            const double u = std::clamp(start + (i + 0.5) * step - 0.5, 0.0, size - 1.0);
            const int i0 = int(u);
            v[size_t(i)] = {i0, std::min(i0 + 1, size - 1), uint32_t(std::lround((u - i0) * 256))};
        }
        return v;
    };
    // Worked out once per column and row, since the same positions serve every pixel of that
    // column or row.
    const std::vector<Tap> xs = taps(w, sx, fx, src.width), ys = taps(h, sy, fy, src.height);
    const std::array<uint32_t, 256>& recip = Reciprocals();
    for (int y = 0; y < h; ++y) {
        const Tap& ty = ys[size_t(y)];
        const uint8_t* row0 = src.At(0, ty.i0);
        const uint8_t* row1 = src.At(0, ty.i1);
        uint8_t* o = out.At(0, y);
        for (int x = 0; x < w; ++x, o += 4) {
            const Tap& tx = xs[size_t(x)];
            const uint8_t* p[4] = {row0 + 4 * tx.i0, row0 + 4 * tx.i1, row1 + 4 * tx.i0, row1 + 4 * tx.i1};
            // The four weights add up to 65536, so shifting by 16 bits later yields the average.
            const uint32_t wt[4] = {(256 - tx.t) * (256 - ty.t), tx.t * (256 - ty.t), (256 - tx.t) * ty.t,
                                    tx.t * ty.t};  // out of 65536
            // Colours are weighted by alpha as well as by area. One pixel of colour 200 and alpha
            // 255 mixed equally with three clear black ones gives alpha 64 and colour 199;
            // averaging plain colours would have given 50.
            uint64_t a = 0, c[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const uint64_t pa = uint64_t(p[k][3]) * wt[k];
                a += pa;
                for (int ch = 0; ch < 3; ++ch) c[ch] += p[k][ch] * pa;
            }
            // Adding 32768, half of 65536, rounds to the nearest value instead of cutting down.
            const uint32_t alpha = uint32_t(std::min<uint64_t>(255, (a + 32768) >> 16));
            // c / a: both out of 65536, so c >> 16 over the alpha, by the table.
            for (int ch = 0; ch < 3; ++ch)
                o[ch] = alpha ? uint8_t(std::min<uint64_t>(255, (((c[ch] + 32768) >> 16) * recip[alpha] + 32768) >> 16))
                              : 0;
            o[3] = uint8_t(alpha);
        }
    }
    return out;
}

// `src` over `dst` at (x, y), both straight RGBA; `tint` multiplies the source colour.
void Over(Image& dst, const Image& src, int x, int y, const uint8_t* tint = nullptr) {
    // The loops start past the part that lies above or left of the target: y = -3 begins at source
    // row 3. A source wholly outside draws nothing.
    for (int py = std::max(0, -y); py < src.height && y + py < dst.height; ++py) {
        for (int px = std::max(0, -x); px < src.width && x + px < dst.width; ++px) {
            const uint8_t* s = src.At(px, py);
            const uint32_t sa = s[3];
            // Besides saving work, this keeps the summed alpha below at 1 or more, so the
            // reciprocal looked up is never the zero entry.
            if (sa == 0) continue;
            uint8_t* d = dst.At(x + px, y + py);
            // What still shows of the target through the source. It is at most 255 - sa, so the
            // sum fits a byte: alpha 128 over 255 leaves 127 and gives 255.
            const uint32_t da = d[3] * (255 - sa) / 255;
            const uint32_t oa = sa + da;  // 1 .. 255
            // Stands in for dividing by the summed alpha. Colour 200 at alpha 128 over an opaque
            // 100 sums to 38300; times 257, rounded and shifted, that is 150.
            const uint64_t r = Reciprocals()[oa];
            for (int ch = 0; ch < 3; ++ch) {
                const uint32_t sc = tint ? s[ch] * tint[ch] / 255 : s[ch];
                d[ch] = uint8_t(std::min<uint64_t>(255, ((sc * sa + d[ch] * da) * r + 32768) >> 16));
            }
            d[3] = uint8_t(oa);
        }
    }
}

// Overwrites instead of blending, and leaves the area opaque. Colours run from 0 to 1 and are cut
// down, so 0.98 becomes 249. Parts outside the picture are clipped.
void FillRect(Image& dst, int x, int y, int w, int h, double r, double g, double b) {
    const uint8_t c[3] = {uint8_t(r * 255), uint8_t(g * 255), uint8_t(b * 255)};
    for (int py = std::max(0, y); py < std::min(dst.height, y + h); ++py)
        for (int px = std::max(0, x); px < std::min(dst.width, x + w); ++px) {
            uint8_t* d = dst.At(px, py);
            d[0] = c[0], d[1] = c[1], d[2] = c[2], d[3] = 255;
        }
}

// A rounded piece stretched sideways to w x h: both ends keep their shape
// (each half the height wide), the middle column is stretched.
void Stretched(Image& dst, const Image& piece, double x, double y, double w, double h) {
    // Worked example: a 336 x 112 pill drawn at 190 x 56 has a source cap of 56, which scales to
    // 28 pixels. The middle 224 source columns then fill 190 - 2 * 28 = 134 pixels.
    const int H = std::max(1, int(std::lround(h))), W = std::max(1, int(std::lround(w)));
    const double cap = std::min(piece.height / 2.0, piece.width / 2.0);
    // Limited to half the width so that both ends fit when the target is narrower than its own two
    // caps.
    const int capPx = std::min(W / 2, int(std::lround(cap * H / piece.height)));
    const int X = int(std::lround(x)), Y = int(std::lround(y));
    Over(dst, Resampled(piece, capPx, H, 0, 0, cap, piece.height), X, Y);
    Over(dst, Resampled(piece, W - 2 * capPx, H, cap, 0, piece.width - 2 * cap, piece.height), X + capPx, Y);
    Over(dst, Resampled(piece, capPx, H, piece.width - cap, 0, cap, piece.height), X + W - capPx, Y);
}

// Writes texts with the runtime's rasterizer (the fonts the UI uses) on a picture.
class Painter {
  public:
    explicit Painter(Image picture) : img_(std::move(picture)) {}
    int w() const { return img_.width; }
    int h() const { return img_.height; }
    Image& image() { return img_; }
    // Moves the picture out, so this has to be the last call on a Painter.
    Image Finish() { return std::move(img_); }

    // The style stays set until the next call and drives both measuring and drawing, so set it
    // before Text, Fit or Wrapped. Badge and ButtonLabel change it too, and callers choose their
    // font again afterwards. Sizes below 6 pixels are raised to 6.
    void Font(double size, bool bold) {
        style_.font = "DejaVu Sans";
        style_.pixelSize = std::max(6, static_cast<int>(std::lround(size)));
        style_.bold = bold;
    }
    // Measures by rendering the text, so each call costs a full rasterization; Fit does this once
    // per cut it tries.
    double TextWidth(const std::string& text) { return TextRasterizer::Default().Render(text, style_).width; }
    // Draws `text` with its baseline at y; align 0 left, 0.5 centre, 1 right of x.
    void Text(const std::string& text, double x, double y, double align, double r, double g, double b) {
        const Image glyphs = TextRasterizer::Default().Render(text, style_);
        // An empty rendering leaves the picture untouched.
        if (glyphs.empty()) return;
        const uint8_t tint[3] = {uint8_t(r * 255), uint8_t(g * 255), uint8_t(b * 255)};
        // The rasterizer's image starts at the line's top; the baseline sits at about 0.93 em.
        Over(img_, glyphs, int(std::lround(x - glyphs.width * align)), int(std::lround(y - style_.pixelSize * 0.93)),
             tint);
    }
    // The text cut to fit maxWidth, with "..." when something was cut.
    std::string Fit(const std::string& text, double maxWidth) {
        if (TextWidth(text) <= maxWidth) return text;
        std::string t = text;
        while (!t.empty() && TextWidth(t + "...") > maxWidth) {
            t.pop_back();
            while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
                t.pop_back();  // whole UTF-8 characters
        }
        while (!t.empty() && t.back() == ' ') t.pop_back();
        // Spaces at the cut are gone by now, so the dots follow a word directly. If nothing fits,
        // the result is just "...", even when that is wider than maxWidth.
        return t + "...";
    }
    // Word-wrapped lines, centred on x, starting at baseline y; returns the next
    // baseline. Words past maxLines end the last line with "...".
    double Wrapped(const std::string& text, double x, double y, double maxWidth, double lineHeight, double r, double g,
                   double b, int maxLines = 3) {
        std::vector<std::string> words;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find(' ', start);
            if (end == std::string::npos) end = text.size();
            // Runs of spaces produce no empty words.
            if (end > start) words.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        std::string line;
        int lines = 0;
        size_t i = 0;
        for (; i < words.size(); ++i) {
            const std::string candidate = line.empty() ? words[i] : line + " " + words[i];
            // The check for an empty line lets a word wider than maxWidth take a line of its own
            // instead of pushing out an empty one.
            if (!line.empty() && TextWidth(candidate) > maxWidth) {
                // Leaves i at the first word without a place, so the loop after this one can pick
                // up from there. With maxLines 2, the first overflow draws line one and the second
                // stops here.
                if (lines + 1 == maxLines) break;  // the last line is full
                Text(line, x, y, 0.5, r, g, b);
                y += lineHeight;
                ++lines;
                line = words[i];
            } else {
                line = candidate;
            }
        }
        // The last line is still undrawn at this point. When all words were placed, i is at the
        // end and nothing is added; otherwise the added words make the line too wide and Fit cuts
        // it.
        if (!line.empty()) {
            for (; i < words.size(); ++i) line += " " + words[i];  // the rest is cut with "..."
            Text(Fit(line, maxWidth), x, y, 0.5, r, g, b);
            y += lineHeight;
        }
        // For a text without words this is the y passed in, so whatever is placed below moves up.
        return y;
    }
    void Badge(double x, double y, double size) {
        // Set before measuring, since the plate's width depends on the font. The extra size is
        // split into half on each side, matching the text's offset of size / 2.
        Font(size, true);
        const double w = TextWidth("Test Ad") + size;
        Stretched(img_, Picture("Badge", 160, 64), x, y, w, size * 1.6);
        Text("Test Ad", x + size / 2, y + size * 1.15, 0, 0.15, 0.12, 0.05);
    }
    // The label of a button whose pill is in the picture.
    void ButtonLabel(const std::string& label, double cx, double cy, double h) {
        // Letters take 0.42 of the pill's height, with the baseline 0.15 of it below the centre. A
        // height of 120 gives 50 pixel letters, 18 pixels under cy.
        Font(h * 0.42, true);
        Text(label, cx, cy + h * 0.15, 0.5, 1, 1, 1);
    }

  private:
    Image img_;
    TextStyle style_;
};

// An empty call to action becomes "Visit" so that a drawn button has a label. Native ads keep the
// empty text instead.
std::string CallToAction(const Sample& s) { return *s.callToAction ? s.callToAction : "Visit"; }

Image PaintFullScreen(const AdSurface& surface, RectI close) {
    const Sample& s = SampleOf(surface.creative);
    // A surface without a size still yields a picture of at least one pixel.
    const int w = std::max(1, surface.rect.w), h = std::max(1, surface.rect.h);
    Painter p(Resampled(SamplePicture("FullScreen", surface.creative, w, h), w, h));
    // Font sizes and margins are given for a width of 1080 and scaled by u: on 720 pixels the 62
    // pixel headline becomes 41. Most vertical places are fractions of the height instead, because
    // the background is stretched to the surface in both directions.
    const double W = p.w(), H = p.h(), u = W / 1080.0;
    p.Font(62 * u, true);
    // The returned baseline places the body, so a one-line headline draws the body higher than a
    // two-line one.
    double y = p.Wrapped(s.headline, W * 0.5, H * 0.52, W * 0.72, 76 * u, 0.12, 0.12, 0.16, 2);
    p.Font(40 * u, false);
    p.Wrapped(s.body, W * 0.5, y + 20 * u, W * 0.70, 52 * u, 0.30, 0.30, 0.34, 3);
    p.ButtonLabel(CallToAction(s), W * 0.5, H * 0.72, 120 * H / 1920.0);  // the pill as the picture was scaled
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
    // An empty rectangle means no close button is painted.
    if (close.w > 0 && close.h > 0) {
        const Image button = Picture("Close", close.w, close.h);
        // The button's place is in screen pixels while the picture starts at the surface's corner,
        // hence the subtraction.
        Over(p.image(), Resampled(button, close.w, close.h), close.x - surface.rect.x, close.y - surface.rect.y);
    }
    return p.Finish();
}

Image PaintBanner(const AdSurface& surface) {
    const Sample& s = SampleOf(surface.creative);
    const int w = std::max(1, surface.rect.w), h = std::max(1, surface.rect.h);
    // There is no background picture for a banner, so the strip is filled by hand and measured
    // from its height.
    Painter p(Image::Blank(w, h, 4));
    const double W = w, H = h;
    FillRect(p.image(), 0, 0, w, h, 0.98, 0.98, 0.97);
    FillRect(p.image(), 0, 0, w, int(std::lround(std::max(2.0, H * 0.03))), 0.8, 0.8, 0.8);
    const int icon = std::max(1, int(std::lround(H * 0.76)));
    Over(p.image(), Resampled(SamplePicture("BannerIcon", surface.creative, icon, icon), icon, icon),
         int(std::lround(H * 0.12)), int(std::lround(H * 0.12)));
    // On a 1080 x 160 strip the text starts at 168 and may be 528 wide, ending at 696, while the
    // button starts at 736. If the strip is too narrow for any text, Fit leaves "...".
    const double textWidth = W - H * 2.3 - H * 1.15;  // between the icon and the button
    p.Font(H * 0.26, true);
    p.Text(p.Fit(s.headline, textWidth), H * 1.05, H * 0.45, 0, 0.12, 0.12, 0.16);
    p.Font(H * 0.2, false);
    p.Text(p.Fit(surface.network + " " + surface.format + " - Test Ad", textWidth), H * 1.05, H * 0.78, 0, 0.4, 0.4,
           0.44);
    const double bw = H * 1.9, bh = H * 0.56, bx = W - H * 1.2, by = H * 0.5;
    Stretched(p.image(), SamplePicture("Button", surface.creative, 336, 112), bx - bw / 2, by - bh / 2, bw, bh);
    p.ButtonLabel(CallToAction(s), bx, by, bh);
    return p.Finish();
}

Image PaintMRec(const AdSurface& surface) {
    const Sample& s = SampleOf(surface.creative);
    const int w = std::max(1, surface.rect.w), h = std::max(1, surface.rect.h);
    Painter p(Resampled(SamplePicture("MRec", surface.creative, w, h), w, h));
    const double W = p.w(), H = p.h();
    p.Badge(W * 0.03, H * 0.03, H * 0.05);
    p.Font(H * 0.062, true);
    // Two lines at most: the second baseline falls at 0.747 of the height, above the network's
    // line at 0.79, which a third one would pass.
    p.Wrapped(s.headline, W * 0.5, H * 0.675, W * 0.9, H * 0.072, 0.12, 0.12, 0.16, 2);
    p.Font(H * 0.045, false);
    p.Text(surface.network + " MREC", W * 0.5, H * 0.79, 0.5, 0.4, 0.4, 0.44);
    p.ButtonLabel(CallToAction(s), W * 0.5, H * 0.895, H * 0.12);
    return p.Finish();
}

}  // namespace

// closeButton matters to full-screen ads alone; the other painters ignore it. A kind outside the
// enum gives an empty Image.
Image AdCreatives::Paint(const AdSurface& surface, RectI closeButton) {
    switch (surface.kind) {
        case AdSurfaceKind::FullScreen:
            return PaintFullScreen(surface, closeButton);
        case AdSurfaceKind::Banner:
            return PaintBanner(surface);
        case AdSurfaceKind::MRec:
            return PaintMRec(surface);
    }
    return {};
}

// Copies the kept sample, so the caller may change its own without touching the cache.
NativeAdAssets AdCreatives::SampleNativeAd(int creative) { return *SharedNativeAd(creative); }

std::shared_ptr<const NativeAdAssets> AdCreatives::SharedNativeAd(int creative) {
    // Painted once per sample and assets folder.
    static std::mutex m;
    static std::map<std::pair<std::string, int>, std::shared_ptr<const NativeAdAssets>> painted;
    // Uses the folded index, so creatives 2 and 7 share one entry. The folder is part of the key
    // so that a changed assets root gets pictures of its own.
    const std::pair<std::string, int> key{Resources::Root().string(), SampleIndex(creative)};
    {
        // Held for the lookup but not while painting, so a slow paint does not block callers whose
        // sample is ready.
        std::lock_guard lock(m);
        if (auto it = painted.find(key); it != painted.end()) return it->second;
    }
    auto a = std::make_shared<NativeAdAssets>(PaintNativeAd(creative));
    // Set before the set is stored, because it is handed out as const from then on. The same
    // sample and folder yield the same id.
    a->picturesId = "sim-native-sample-" + std::to_string(key.second) + "@" + key.first;
    std::lock_guard lock(m);
    // If another thread stored this sample in the meantime, emplace keeps the first one and this
    // painting is dropped, so both callers share one object.
    return painted.emplace(key, std::move(a)).first->second;
}

void AdCreatives::PaintNativeAdsAhead(SdkEventQueue& queue, double after, double apart) {
    // The result is ignored, as filling the cache is the point. With after 2 and apart 0.5, the
    // five posts get 2, 2.5, 3, 3.5 and 4. i is captured by value because the loop variable is
    // gone once the queue runs.
    for (int i = 0; i < kSampleCount; ++i) queue.Post(after + apart * i, [i] { SharedNativeAd(i); });
}

// Paints afresh and leaves picturesId unset; SharedNativeAd adds it. Empty advertiser and
// call-to-action texts are passed through, so the UI meets ads that lack them.
NativeAdAssets AdCreatives::PaintNativeAd(int creative) {
    const Sample& s = SampleOf(creative);
    NativeAdAssets a;
    a.headline = s.headline;
    a.body = s.body;
    a.advertiser = s.advertiser;
    a.callToAction = s.callToAction;
    a.store = "Google Play";
    a.price = "Free";
    a.starRating = 4.5;
    a.icon = Resampled(SamplePicture("NativeIcon", creative, 256, 256), 256, 256);
    Painter image(Resampled(SamplePicture("NativeImage", creative, 1200, 628), 1200, 628));
    // The mark is painted into the main picture itself, so it shows wherever that picture is
    // drawn.
    image.Badge(24, 24, 36);
    a.images.push_back(image.Finish());
    return a;
}

}  // namespace vel::sdk
