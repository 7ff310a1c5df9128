#include "engine/platform/SyntheticCameraFeed.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vel::platform {
namespace {

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void Put(Image& img, int x, int y, Rgb c, float alpha = 1) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    uint8_t* p = img.At(x, y);
    auto blend = [alpha](uint8_t dst, float src) {
        const float v = dst + (std::clamp(src, 0.f, 255.f) - dst) * alpha;
        return static_cast<uint8_t>(std::lround(v));
    };
    p[0] = blend(p[0], c.r);
    p[1] = blend(p[1], c.g);
    p[2] = blend(p[2], c.b);
    p[3] = 255;
}

// A filled disc with a one-pixel soft edge.
void Disc(Image& img, float cx, float cy, float radius, Rgb c) {
    const int x0 = static_cast<int>(std::floor(cx - radius - 1)), x1 = static_cast<int>(std::ceil(cx + radius + 1));
    const int y0 = static_cast<int>(std::floor(cy - radius - 1)), y1 = static_cast<int>(std::ceil(cy + radius + 1));
    const float inner = std::max(0.f, radius - 0.5f), outer = radius + 0.5f;
    const uint8_t solid[4] = {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b), 255};
    for (int y = std::max(0, y0); y <= std::min(img.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(img.width - 1, x1); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= outer * outer) continue;
            if (d2 <= inner * inner) {
                std::memcpy(img.At(x, y), solid, 4);  // most pixels: no blending needed
                continue;
            }
            Put(img, x, y, c, std::clamp(outer - std::sqrt(d2), 0.f, 1.f));
        }
}

}  // namespace

SyntheticCameraFeed::SyntheticCameraFeed(std::string deviceName, bool frontFacing, int width, int height)
    : CameraFeed(std::move(deviceName), std::max(width, 8), std::max(height, 8)), front_(frontFacing) {
    PaintBackdrop();
}

void SyntheticCameraFeed::PaintBackdrop() {
    // The scene is portrait: the frame's height across, its width down.
    const int w = height(), h = width();
    backdrop_ = Image::Blank(w, h, 4);
    scene_ = Image::Blank(w, h, 4);
    for (int y = 0; y < h; ++y) {
        const float v = static_cast<float>(y) / static_cast<float>(h - 1);
        for (int x = 0; x < w; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(w - 1);
            Rgb c;
            if (front_) {
                // A warm wall with a window on the left and a floor line.
                c = Mix({238, 208, 182}, {196, 160, 140}, v);
                const bool window = u > 0.08f && u < 0.36f && v > 0.12f && v < 0.52f;
                if (window) c = Mix({200, 228, 248}, {170, 205, 235}, (v - 0.12f) / 0.4f);
                const bool frame = window && (std::fabs(u - 0.22f) < 0.006f || std::fabs(v - 0.32f) < 0.008f);
                if (frame) c = {250, 246, 240};
                if (v > 0.82f) c = Mix({150, 112, 88}, {120, 88, 70}, (v - 0.82f) / 0.18f);
            } else {
                // Sky over two hills.
                c = Mix({112, 170, 230}, {204, 228, 246}, std::min(1.f, v / 0.6f));
                const float hill1 = 0.62f + 0.06f * std::sin(u * 5.0f + 0.8f);
                const float hill2 = 0.70f + 0.05f * std::sin(u * 8.0f + 2.1f);
                if (v > hill1) c = Mix({120, 170, 110}, {96, 150, 92}, (v - hill1) / (1 - hill1));
                if (v > hill2) c = Mix({88, 150, 70}, {58, 118, 50}, (v - hill2) / (1 - hill2));
            }
            uint8_t* p = backdrop_.At(x, y);
            p[0] = static_cast<uint8_t>(std::lround(c.r));
            p[1] = static_cast<uint8_t>(std::lround(c.g));
            p[2] = static_cast<uint8_t>(std::lround(c.b));
            p[3] = 255;
        }
    }
}

bool SyntheticCameraFeed::Capture(Image& frame, double seconds) {
    PaintScene(seconds);
    TurnIntoFrame(frame);
    return true;
}

// The sensor lies a quarter turn off the portrait screen: the back camera's
// frame has the scene's top at its left edge, the front camera's (seen
// through the mirror) at its right edge.
void SyntheticCameraFeed::TurnIntoFrame(Image& frame) const {
    const int fw = frame.width, fh = frame.height;
    const auto* scene = reinterpret_cast<const uint32_t*>(scene_.pixels.data());
    const size_t sceneW = static_cast<size_t>(scene_.width);
    for (int fy = 0; fy < fh; ++fy) {
        auto* row = reinterpret_cast<uint32_t*>(frame.At(0, fy));
        const size_t sx = static_cast<size_t>(fh - 1 - fy);
        for (int fx = 0; fx < fw; ++fx) {
            const size_t sy = static_cast<size_t>(front_ ? fw - 1 - fx : fx);
            row[fx] = scene[sy * sceneW + sx];
        }
    }
}

void SyntheticCameraFeed::PaintScene(double seconds) {
    Image& frame = scene_;
    std::memcpy(frame.pixels.data(), backdrop_.pixels.data(), frame.pixels.size());
    const float t = static_cast<float>(seconds);
    const float w = static_cast<float>(frame.width), h = static_cast<float>(frame.height);
    const float s = std::min(w, h) / 480.f;  // pictures of other sizes scale their parts

    if (front_) {
        // A person: shoulders and a head, bobbing and swaying a little.
        const float cx = w * 0.62f + std::sin(t * 0.9f) * 12 * s;
        const float cy = h * 0.46f + std::sin(t * 2.1f) * 5 * s;
        Disc(frame, cx, cy + 150 * s, 120 * s, {70, 96, 150});  // shoulders
        Disc(frame, cx, cy + 40 * s, 26 * s, {214, 168, 140});  // neck
        Disc(frame, cx, cy, 70 * s, {226, 182, 152});           // head
        Disc(frame, cx, cy - 34 * s, 62 * s, {92, 62, 44});     // hair
        Disc(frame, cx, cy + 6 * s, 58 * s, {226, 182, 152});   // face
        const bool blink = std::fmod(t, 3.2f) < 0.12f;
        const float eyeR = (blink ? 2.f : 6.f) * s;
        Disc(frame, cx - 22 * s, cy, eyeR, {50, 40, 36});
        Disc(frame, cx + 22 * s, cy, eyeR, {50, 40, 36});
        Disc(frame, cx, cy + 30 * s, 9 * s, {200, 110, 110});  // mouth
    } else {
        // The sun drifts along an arc; the grass sways.
        const float phase = std::fmod(t * 0.15f, 1.f);
        const float sx = w * (0.1f + 0.8f * phase);
        const float sy = h * (0.36f - 0.2f * std::sin(phase * 3.14159265f));
        Disc(frame, sx, sy, 44 * s, {255, 236, 170});
        Disc(frame, sx, sy, 36 * s, {255, 222, 120});
        for (int i = 0; i < 48; ++i) {
            const float base = (i + 0.5f) * w / 48.f;
            const float sway = std::sin(t * 2.4f + i * 0.7f) * 9 * s;
            for (int k = 0; k < static_cast<int>(40 * s); ++k) {
                const float f = k / (40 * s);
                Put(frame, static_cast<int>(base + sway * f), static_cast<int>(h - 1 - k), {40, 110 + 60 * f, 40});
            }
        }
    }

    // A slow light sweep from top to bottom.
    const int band = static_cast<int>(std::fmod(t / 4.f, 1.f) * h);
    for (int y = std::max(0, band - 10); y < std::min(frame.height, band + 10); ++y)
        for (int x = 0; x < frame.width; ++x) Put(frame, x, y, {255, 255, 255}, 0.08f);

    // The recording dot, on for half a second, off for half a second.
    if (std::fmod(t, 1.f) < 0.5f) Disc(frame, w - 24 * s, 24 * s, 9 * s, {230, 40, 40});
}

}  // namespace vel::platform
