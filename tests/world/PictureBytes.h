#pragma once
// Test helpers that rewrite the header of an encoded picture, to make files
// that declare a size other than their pixels (damaged or hostile input).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace picture_bytes {

// The CRC-32 a PNG chunk carries.
inline uint32_t Crc(const uint8_t* data, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Rewrites the width/height of a PNG's header chunk (with a valid checksum).
inline std::vector<uint8_t> WithPngSize(std::vector<uint8_t> png, uint32_t w, uint32_t h) {
    auto put = [&](size_t at, uint32_t v) {
        png[at] = uint8_t(v >> 24), png[at + 1] = uint8_t(v >> 16), png[at + 2] = uint8_t(v >> 8),
        png[at + 3] = uint8_t(v);
    };
    put(16, w);
    put(20, h);
    put(29, Crc(&png[12], 17));  // chunk type + 13 data bytes
    return png;
}

// Rewrites the frame size of a baseline or progressive JPEG.
inline std::vector<uint8_t> WithJpegSize(std::vector<uint8_t> jpg, uint16_t w, uint16_t h) {
    for (size_t i = 2; i + 9 < jpg.size(); ++i)
        if (jpg[i] == 0xFF && (jpg[i + 1] == 0xC0 || jpg[i + 1] == 0xC2)) {
            jpg[i + 5] = uint8_t(h >> 8), jpg[i + 6] = uint8_t(h);
            jpg[i + 7] = uint8_t(w >> 8), jpg[i + 8] = uint8_t(w);
            break;
        }
    return jpg;
}

}  // namespace picture_bytes
