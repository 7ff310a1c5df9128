#pragma once
// Small picture checks shared by every pixel test: colours with a tolerance,
// pixels by position (x, y from the top-left), solid pictures, and the box of
// the pixels near a colour.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/Image.h"

namespace veltest {

struct Rgb {
    int r, g, b;
};

inline bool Near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string ToText(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Pixel of an RGB24 or RGBA image.
inline Rgb PixelAt(const vel::Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2]};
}

inline vel::Image SolidImage(int w, int h, Rgb c, int alpha = 255) {
    vel::Image img = vel::Image::Blank(w, h, 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.At(x, y);
            p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b), p[3] = uint8_t(alpha);
        }
    return img;
}

// Bounding box (inclusive min, exclusive max) of the pixels near a colour.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

inline Box FindColor(const vel::Image& img, Rgb c, int tolerance = 40) {
    Box b{img.width, img.height, 0, 0};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (Near(PixelAt(img, x, y), c, tolerance)) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
            }
    return b;
}

}  // namespace veltest
