#pragma once
// Image: pixels in memory, 8 bits a channel, rows top to bottom.
// channels 4 = RGBA (textures, decoded files), 3 = RGB24 (read-backs, saved pictures).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vel {

struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> pixels;  // width * height * channels bytes

    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
    static Image Blank(int w, int h, int channels = 4) {
        Image img{w, h, channels, {}};
        img.pixels.assign(static_cast<size_t>(w) * h * channels, 0);
        return img;
    }
};

}  // namespace vel
