/*
 * Turns a read-back into RGB24, consuming the object: pictures that need no conversion are moved
 * out as they are, the others are copied without their alpha byte.
 */
#include "engine/render/RenderDevice.h"

#include <utility>

namespace vel {

Image CapturedPicture::ToRgb() && {
    if (order == Order::Rgb || pixels.channels != 4 || pixels.empty()) return std::move(pixels);
    Image rgb = Image::Blank(pixels.width, pixels.height, 3);
    const size_t n = size_t(pixels.width) * size_t(pixels.height);
    const uint8_t* in = pixels.pixels.data();
    uint8_t* out = rgb.pixels.data();
    // Bgra gives r = 2 and b = 0, Rgba the reverse; green is byte 1 in both.
    const int r = order == Order::Bgra ? 2 : 0, b = 2 - r;
    for (size_t i = 0; i < n; ++i, in += 4, out += 3) {
        out[0] = in[r];
        out[1] = in[1];
        out[2] = in[b];
    }
    pixels = {};
    return rgb;
}

}  // namespace vel
