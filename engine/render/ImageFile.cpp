#include "engine/render/ImageFile.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>

#include "engine/backend/JpegCodec.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace vel {

namespace {

bool Fail(std::string* error, const std::string& what) {
    Log::Error("ImageFile: " + what);
    if (error) *error = what;
    return false;
}

uint16_t Be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }

// Reads the size from a JPEG's frame header and checks that the entropy-coded
// data is followed by an end marker (a cut-off file has none).
bool ProbeJpeg(std::span<const uint8_t> b, int& w, int& h, std::string& why) {
    size_t i = 2;
    bool haveSize = false;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) {
            why = "damaged JPEG markers";
            return false;
        }
        const uint8_t m = b[i + 1];
        if (m == 0xFF) {
            ++i;
            continue;
        }
        if (m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) {
            i += 2;
            continue;
        }
        const size_t len = Be16(&b[i + 2]);
        if (len < 2 || i + 2 + len > b.size()) {
            why = "truncated JPEG";
            return false;
        }
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            if (len < 7) {
                why = "damaged JPEG frame header";
                return false;
            }
            h = Be16(&b[i + 5]);
            w = Be16(&b[i + 7]);
            haveSize = true;
        }
        if (m == 0xDA) {
            if (!haveSize) {
                why = "JPEG without a frame header";
                return false;
            }
            // Inside entropy-coded data 0xFF is always followed by 0x00 or a
            // restart marker, so FF D9 here can only be the end of the picture.
            for (size_t k = i + 2 + len; k + 1 < b.size(); ++k)
                if (b[k] == 0xFF && b[k + 1] == 0xD9) return true;
            why = "truncated JPEG (no end of picture)";
            return false;
        }
        i += 2 + len;
    }
    why = "truncated JPEG";
    return false;
}

// A full-size decode of more pixels than kMaxPixels is refused before any
// memory is taken for it.
bool TooManyPixels(const char* format, long long w, long long h, std::string& why) {
    if (w * h <= ImageFile::kMaxPixels) return false;
    why = std::string(format) + " of " + std::to_string(w) + "x" + std::to_string(h) + " px has more than " +
          std::to_string(ImageFile::kMaxPixels / 1000000) + " megapixels";
    return true;
}

std::optional<Image> DecodePng(std::span<const uint8_t> bytes, bool fullSize, std::string& why) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        why = std::string("damaged PNG: ") + img.message;
        return std::nullopt;
    }
    if (img.width == 0 || img.height == 0 || img.width > unsigned(ImageFile::kMaxSide) ||
        img.height > unsigned(ImageFile::kMaxSide) ||
        (fullSize && TooManyPixels("PNG", img.width, img.height, why))) {
        if (img.width == 0 || img.height == 0)
            why = "PNG of " + std::to_string(img.width) + "x" + std::to_string(img.height) + " px has no pixels";
        else if (why.empty())
            why = "PNG of " + std::to_string(img.width) + "x" + std::to_string(img.height) +
                  " px is too large (at most " + std::to_string(ImageFile::kMaxSide) + " a side)";
        png_image_free(&img);
        return std::nullopt;
    }
    img.format = PNG_FORMAT_RGBA;
    Image out = Image::Blank(int(img.width), int(img.height), 4);
    if (!png_image_finish_read(&img, nullptr, out.pixels.data(), 0, nullptr)) {
        why = std::string("damaged PNG: ") + img.message;
        png_image_free(&img);
        return std::nullopt;
    }
    return out;
}

int PngFilterFlags(PngFilter f) {
    switch (f) {
        case PngFilter::None: return PNG_FILTER_NONE;
        case PngFilter::Sub: return PNG_FILTER_SUB;
        case PngFilter::Up: return PNG_FILTER_UP;
        case PngFilter::Average: return PNG_FILTER_AVG;
        case PngFilter::Paeth: return PNG_FILTER_PAETH;
        case PngFilter::Adaptive: return PNG_ALL_FILTERS;
    }
    return PNG_FILTER_SUB;
}

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void PngFlush(png_structp) {}
void PngError(png_structp png, png_const_charp msg) {
    Log::Error(std::string("ImageFile: PNG encode: ") + msg);
    png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}

}  // namespace

ImageFileFormat ImageFile::Sniff(std::span<const uint8_t> b) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) return ImageFileFormat::Png;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ImageFileFormat::Jpeg;
    return ImageFileFormat::Unknown;
}

std::optional<Image> ImageFile::Decode(std::span<const uint8_t> bytes, int maxSize, std::string* error) {
    std::string why;
    std::optional<Image> img;
    switch (Sniff(bytes)) {
        case ImageFileFormat::Png: img = DecodePng(bytes, maxSize <= 0, why); break;
        case ImageFileFormat::Jpeg: {
            int w = 0, h = 0;
            if (!ProbeJpeg(bytes, w, h, why)) break;
            if (w <= 0 || h <= 0) {
                why = "JPEG of " + std::to_string(w) + "x" + std::to_string(h) + " px has no pixels";
                break;
            }
            if (w > kMaxSide || h > kMaxSide) {
                why = "JPEG of " + std::to_string(w) + "x" + std::to_string(h) + " px is too large (at most " +
                      std::to_string(kMaxSide) + " a side)";
                break;
            }
            if (maxSize <= 0 && TooManyPixels("JPEG", w, h, why)) break;
            img = DecodeJpeg(bytes, why);
            break;
        }
        case ImageFileFormat::Unknown: why = "not a PNG or JPEG picture"; break;
    }
    if (!img) {
        Fail(error, why);
        return std::nullopt;
    }
    if (maxSize > 0 && (img->width > maxSize || img->height > maxSize)) return ScaledToFit(*img, maxSize);
    return img;
}

std::optional<Image> ImageFile::Load(const std::filesystem::path& file, int maxSize, std::string* error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        Fail(error, "cannot read '" + file.string() + "'");
        return std::nullopt;
    }
    // A picture of kMaxSide squared can still be stored small; only refuse what no decoder could use.
    if (size > (size_t(1) << 31)) {
        Fail(error, "'" + file.string() + "' is too large to be a picture");
        return std::nullopt;
    }
    auto bytes = ReadFile(file);
    if (!bytes) {
        Fail(error, "cannot read '" + file.string() + "'");
        return std::nullopt;
    }
    std::string why;
    auto img = Decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, maxSize, &why);
    if (!img) {
        Log::Error("ImageFile: '" + file.string() + "' refused");
        if (error) *error = why;
    }
    return img;
}

std::vector<uint8_t> ImageFile::EncodePng(const Image& image, PngOptions options) {
    std::vector<uint8_t> out;
    if (image.empty() || (image.channels != 3 && image.channels != 4) ||
        image.pixels.size() < size_t(image.width) * size_t(image.height) * size_t(image.channels)) {
        Log::Error("ImageFile: cannot encode an empty picture or one that is not RGB or RGBA");
        return out;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    out.reserve(size_t(image.width) * size_t(image.height));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                 image.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, std::clamp(options.compressionLevel, 0, 9));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PngFilterFlags(options.filter));
    png_write_info(png, info);
    const size_t stride = size_t(image.width) * size_t(image.channels);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.pixels.data() + stride * size_t(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> ImageFile::EncodeJpeg(const Image& image, int quality) {
    auto bytes = vel::EncodeJpeg(image, std::clamp(quality, 1, 100));
    if (bytes.empty()) Log::Error("ImageFile: JPEG encode failed");
    return bytes;
}

bool ImageFile::SavePng(const Image& image, const std::filesystem::path& file, PngOptions options) {
    const auto bytes = EncodePng(image, options);
    if (bytes.empty()) return false;
    if (!WriteFileAtomic(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
        Log::Error("ImageFile: cannot write '" + file.string() + "'");
        return false;
    }
    return true;
}

Image ImageFile::ScaledToFit(const Image& src, int maxSize) {
    if (maxSize <= 0 || src.empty() || (src.width <= maxSize && src.height <= maxSize)) return src;
    const double scale = std::min(double(maxSize) / src.width, double(maxSize) / src.height);
    const int w = std::max(1, int(std::lround(src.width * scale)));
    const int h = std::max(1, int(std::lround(src.height * scale)));
    const int ch = src.channels;
    // Separable area average: each output pixel is the mean of the source
    // area it covers, partial pixels weighted by their covered fraction.
    auto weights = [](int srcLen, int dstLen) {
        std::vector<std::vector<std::pair<int, float>>> out(static_cast<size_t>(dstLen));
        const double step = double(srcLen) / dstLen;
        for (int i = 0; i < dstLen; ++i) {
            const double a = i * step, b = std::min(double(srcLen), (i + 1) * step);
            for (int s = int(a); s < srcLen && s < b; ++s) {
                const double cover = std::min(b, s + 1.0) - std::max(a, double(s));
                if (cover > 0) out[size_t(i)].push_back({s, float(cover / (b - a))});
            }
        }
        return out;
    };
    const auto wx = weights(src.width, w), wy = weights(src.height, h);
    std::vector<float> rows(size_t(w) * size_t(src.height) * size_t(ch));
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < ch; ++c) {
                float acc = 0;
                for (auto [s, wt] : wx[size_t(x)]) acc += wt * src.At(s, y)[c];
                rows[(size_t(y) * size_t(w) + size_t(x)) * size_t(ch) + size_t(c)] = acc;
            }
    Image out = Image::Blank(w, h, ch);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < ch; ++c) {
                float acc = 0;
                for (auto [s, wt] : wy[size_t(y)]) acc += wt * rows[(size_t(s) * size_t(w) + size_t(x)) * size_t(ch) + size_t(c)];
                out.At(x, y)[c] = uint8_t(std::clamp(std::lround(acc), 0L, 255L));
            }
    return out;
}

}  // namespace vel
