#pragma once
// ImageFile: reading and writing picture files.
//
// - Decode: PNG or JPEG (told apart by their first bytes, not the file
//   name) into RGBA, rows top to bottom. With maxSize > 0 a larger picture
//   is scaled down (aspect kept; a JPEG is decoded reduced) so that neither side exceeds
//   maxSize. A file that is not a picture, is truncated or damaged (libjpeg's
//   warnings, such as a premature end, count as damage), has no pixels or a
//   side over kMaxSide pixels, or — decoded at full size, which a PNG always
//   is — more than kMaxPixels pixels, is refused before any pixel memory is taken: nullopt,
//   the reason logged (and put in *error when given). Never crashes on any bytes.
// - EncodePng: an RGB24 or RGBA picture to PNG bytes. The default settings
//   (fast zlib level, one fixed row filter) are chosen for saving
//   full-screen pictures quickly at a size close to libpng's defaults; see
//   docs/performance.md. A fixed filter is compressed in strips on several
//   threads (PngStripEncoder); the adaptive filter goes through libpng.
// - Load / SavePng: the same with files (SavePng writes atomically).
//
//   auto img = ImageFile::Load("photo.jpg", 1024);   // fits in 1024x1024
//   if (img) ImageFile::SavePng(*img, "out.png");

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace vel {

enum class ImageFileFormat { Unknown, Png, Jpeg };

enum class PngFilter { None, Sub, Up, Average, Paeth, Adaptive };

struct PngOptions {
    int compressionLevel = 3;          // zlib 0..9
    PngFilter filter = PngFilter::Up;  // the row filter
    int threads = 0;                   // strips compressed at once; <= 0: the machine's cores (at most 8)
};

class ImageFile {
  public:
    static constexpr int kMaxSide = 16384;
    // Pixels a full-size decode may hold (50 megapixels, 200 MB as RGBA).
    static constexpr long long kMaxPixels = 50'000'000;

    // The format the bytes start with.
    static ImageFileFormat Sniff(std::span<const uint8_t> bytes);
    static std::optional<Image> Decode(std::span<const uint8_t> bytes, int maxSize = 0, std::string* error = nullptr);
    static std::optional<Image> Load(const std::filesystem::path& file, int maxSize = 0, std::string* error = nullptr);
    // PNG bytes; empty (logged) for an empty picture or channels other than 3 and 4.
    static std::vector<uint8_t> EncodePng(const Image& image, PngOptions options = {});
    // JPEG bytes (quality 1..100, alpha dropped); empty (logged) on failure.
    static std::vector<uint8_t> EncodeJpeg(const Image& image, int quality = 90);
    static bool SavePng(const Image& image, const std::filesystem::path& file, PngOptions options = {});
    // A copy scaled down to fit maxSize x maxSize (block average by the
    // largest whole factor, then one bilinear step); the
    // same picture when it already fits or maxSize <= 0.
    static Image ScaledToFit(const Image& image, int maxSize);
};

}  // namespace vel
