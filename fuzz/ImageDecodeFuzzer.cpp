// Picture decoding, full and reduced size: a decoded picture is consistent
// (size within the limits, buffer of exactly w*h*channels), a reduced decode
// fits the asked size, and a PNG written from it decodes back to the same pixels.
#include "engine/render/ImageFile.h"
#include "fuzz/FuzzSupport.h"

namespace {

void CheckConsistent(const vel::Image& image, int maxSize) {
    FUZZ_CHECK(image.width > 0 && image.height > 0, "a decoded picture has a size");
    FUZZ_CHECK(image.width <= vel::ImageFile::kMaxSide && image.height <= vel::ImageFile::kMaxSide,
               "a decoded picture is within the side limit");
    if (maxSize > 0) FUZZ_CHECK(image.width <= maxSize && image.height <= maxSize, "a reduced decode fits");
    FUZZ_CHECK(image.pixels.size() == static_cast<size_t>(image.width) * image.height * image.channels,
               "the pixel buffer matches the size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    auto full = vel::ImageFile::Decode(bytes);
    if (full) {
        CheckConsistent(*full, 0);
        if (static_cast<size_t>(full->width) * full->height <= 512 * 512) {
            auto png = vel::ImageFile::EncodePng(*full);
            auto back = vel::ImageFile::Decode(png);
            FUZZ_CHECK(back.has_value(), "a written PNG decodes");
            FUZZ_CHECK(back->width == full->width && back->height == full->height, "same size after a round trip");
            FUZZ_CHECK(back->channels == full->channels && back->pixels == full->pixels,
                       "same pixels after a round trip");
        }
    }
    auto reduced = vel::ImageFile::Decode(bytes, 64);
    if (reduced) CheckConsistent(*reduced, 64);
    return 0;
}
