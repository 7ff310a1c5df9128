#pragma once
// JPEG: decoding and encoding with libjpeg (a warning such as a premature end
// of the data refuses the picture rather than filling it with grey), as the
// PNG side uses libpng: no SDL here. Called by ImageFile, which checks the frame size before
// decoding; use ImageFile::Decode / EncodeJpeg rather than these.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace vel {

// RGBA pixels, rows top to bottom; nullopt with the reason in `why` on failure.
std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, std::string& why);
// RGBA pixels decoded by libjpeg directly at 1/denominator of the size
// (denominator 1, 2, 4 or 8; sides rounded up): a reduced decode is far
// cheaper than a full one followed by a reduction. Nullopt with the reason
// in `why` on failure (also for colour spaces it cannot turn into RGBA).
std::optional<Image> DecodeJpegReduced(std::span<const uint8_t> bytes, int denominator, std::string& why);
// JPEG bytes of an RGB24 or RGBA picture (alpha dropped) at quality 1..100; empty on failure.
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality);

}  // namespace vel
