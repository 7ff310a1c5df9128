#include "engine/render/ImageFile.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>

#include "engine/render/JpegCodec.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/PngStripEncoder.h"

namespace vel {

namespace {

// `error` may be null; the message is logged either way.
bool Fail(std::string* error, const std::string& what) {
    Log::Error("ImageFile: " + what);
    if (error) *error = what;
    return false;
}

// JPEG stores lengths and sizes high byte first: 0x04 0x38 gives 1080.
uint16_t Be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }

// Reads the size from a JPEG's frame header and checks that the entropy-coded
// data is followed by an end marker (a cut-off file has none).
bool ProbeJpeg(std::span<const uint8_t> b, int& w, int& h, std::string& why) {
    // Starts past the two-byte start marker, which Sniff has already matched.
    size_t i = 2;
    bool haveSize = false;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) {
            why = "damaged JPEG markers";
            return false;
        }
        const uint8_t m = b[i + 1];
        // Extra 0xFF bytes may pad a marker; moving one byte at a time lets the last of them pair
        // with the marker code.
        if (m == 0xFF) {
            ++i;
            continue;
        }
        // These markers stand alone with no length field, so only their own two bytes are skipped.
        if (m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) {
            i += 2;
            continue;
        }
        const size_t len = Be16(&b[i + 2]);
        // The length counts its own two bytes, so less than 2 is invalid. Checking the segment's
        // end here keeps the header reads below inside the buffer.
        if (len < 2 || i + 2 + len > b.size()) {
            why = "truncated JPEG";
            return false;
        }
        // In the range 0xC0 to 0xCF, 0xC4, 0xC8 and 0xCC are not frame headers and carry no
        // picture size.
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            // The width's last byte is at i + 8, and a segment of length 7 ends just after it.
            // Height is stored before width.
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
    // The sides come in as long long because an int product would already overflow at 50000 x
    // 50000.
    if (w * h <= ImageFile::kMaxPixels) return false;
    why = std::string(format) + " of " + std::to_string(w) + "x" + std::to_string(h) + " px has more than " +
          std::to_string(ImageFile::kMaxPixels / 1000000) + " megapixels";
    return true;
}

// PNG has no reduced decode: a picture asked for at a smaller size is decoded
// whole first, so the pixel limit holds for it too.
std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string& why) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        why = std::string("damaged PNG: ") + img.message;
        return std::nullopt;
    }
    if (img.width == 0 || img.height == 0 || img.width > unsigned(ImageFile::kMaxSide) ||
        img.height > unsigned(ImageFile::kMaxSide) || TooManyPixels("PNG", img.width, img.height, why)) {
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
        case PngFilter::None:
            return PNG_FILTER_NONE;
        case PngFilter::Sub:
            return PNG_FILTER_SUB;
        case PngFilter::Up:
            return PNG_FILTER_UP;
        case PngFilter::Average:
            return PNG_FILTER_AVG;
        case PngFilter::Paeth:
            return PNG_FILTER_PAETH;
        case PngFilter::Adaptive:
            return PNG_ALL_FILTERS;
    }
    return PNG_FILTER_SUB;
}

// libpng calls this with successive pieces of output; the io pointer is the vector EncodePng
// registered.
void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void PngFlush(png_structp) {}
void PngError(png_structp png, png_const_charp msg) {
    Log::Error(std::string("ImageFile: PNG encode: ") + msg);
    // A libpng error handler must not return, so this jumps back to the setjmp in EncodePng.
    png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}

}  // namespace

ImageFileFormat ImageFile::Sniff(std::span<const uint8_t> b) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The size is tested before the bytes are read, so empty or very short input gives Unknown.
    if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) return ImageFileFormat::Png;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ImageFileFormat::Jpeg;
    return ImageFileFormat::Unknown;
}

namespace {

// JPEGs are decoded by libjpeg itself (several times quicker than through
// SDL_image); one wanted smaller at the largest of 1/2, 1/4, 1/8 that still
// leaves both sides at or above the target, the rest of the reduction being
// done by ScaledToFit.
std::optional<Image> DecodeJpegToFit(std::span<const uint8_t> bytes, int w, int h, int maxSize, std::string& why) {
    int denominator = 1;
    if (maxSize > 0 && (w > maxSize || h > maxSize)) {
        const double scale = std::min(double(maxSize) / w, double(maxSize) / h);
        const int tw = std::max(1, int(std::lround(w * scale))), th = std::max(1, int(std::lround(h * scale)));
        // Tests the size the next halving would give, rounded up. For 4000x3000 with maxSize 900
        // the target is 900x675: 1/2 gives 2000x1500 and 1/4 gives 1000x750, both large enough,
        // but 1/8 gives 500x375, so the loop stops at 4 and ScaledToFit does the rest.
        while (denominator < 8 && (w + 2 * denominator - 1) / (2 * denominator) >= tw &&
               (h + 2 * denominator - 1) / (2 * denominator) >= th)
            denominator *= 2;
    }
    return DecodeJpegReduced(bytes, denominator, why);
}

}  // namespace

std::optional<Image> ImageFile::Decode(std::span<const uint8_t> bytes, int maxSize, std::string* error) {
    std::string why;
    std::optional<Image> img;
    switch (Sniff(bytes)) {
        case ImageFileFormat::Png:
            img = DecodePng(bytes, why);
            break;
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
            img = DecodeJpegToFit(bytes, w, h, maxSize, why);
            break;
        }
        case ImageFileFormat::Unknown:
            why = "not a PNG or JPEG picture";
            break;
    }
    if (!img) {
        Fail(error, why);
        return std::nullopt;
    }
    if (maxSize > 0 && (img->width > maxSize || img->height > maxSize)) return ScaledToFit(*img, maxSize);
    return img;
}

std::optional<Image> ImageFile::Load(const std::filesystem::path& file, int maxSize, std::string* error) {
    // Only a regular file within the picture limit is read at all: a FIFO, a
    // device or a huge file named ".png" is refused before a byte is taken.
    std::error_code ec;
    auto bytes = ReadFile(file, &ec, read_limit::kPicture);
    if (!bytes) {
        Fail(error, "cannot read '" + PathForLog(file.string()) + "' (" + ec.message() + ")");
        return std::nullopt;
    }
    std::string why;
    auto img = Decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, maxSize, &why);
    if (!img) {
        Log::Error("ImageFile: '" + PathForLog(file.string()) + "' refused");
        if (error) *error = why;
    }
    return img;
}

std::vector<uint8_t> ImageFile::EncodePng(const Image& image, PngOptions options) {
    std::vector<uint8_t> out;
    // Rows are later read by computed offset, so a buffer shorter than the dimensions promise
    // would be read past its end.
    if (image.empty() || (image.channels != 3 && image.channels != 4) ||
        image.pixels.size() < size_t(image.width) * size_t(image.height) * size_t(image.channels)) {
        Log::Error("ImageFile: cannot encode an empty picture or one that is not RGB or RGBA");
        return out;
    }
    // Fixed filters go to the strip encoder, which takes the thread count; only Adaptive continues
    // to the libpng code below. An empty result means failure on both paths.
    if (options.filter != PngFilter::Adaptive) {
        out = PngStripEncoder::Encode(image, options.compressionLevel, options.filter, options.threads);
        if (out.empty()) Log::Error("ImageFile: PNG encode failed");
        return out;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    // A starting capacity of one byte a pixel, not a limit; PngWrite lets the vector grow.
    out.reserve(size_t(image.width) * size_t(image.height));
    // setjmp returns nonzero when PngError jumps back here. The partial output is then dropped and
    // an empty vector returned, so callers never take half a PNG for a whole one.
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
    // The `vel::` is needed: a bare EncodeJpeg would find this member and recurse without end.
    auto bytes = vel::EncodeJpeg(image, std::clamp(quality, 1, 100));
    if (bytes.empty()) Log::Error("ImageFile: JPEG encode failed");
    return bytes;
}

bool ImageFile::SavePng(const Image& image, const std::filesystem::path& file, PngOptions options) {
    const auto bytes = EncodePng(image, options);
    if (bytes.empty()) return false;
    if (!WriteFileAtomic(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
        Log::Error("ImageFile: cannot write '" + PathForLog(file.string()) + "'");
        return false;
    }
    return true;
}

namespace {

// Averages k x k blocks (the last row and column of blocks may be partial).
// CH is the channel count, fixed at compile time so the inner loops unroll.
template <int CH>
Image BoxReducedBy(const Image& src, int k) {
    // Rounded up so leftover pixels get a block of their own: a width of 10 with k 4 makes blocks
    // of 4, 4 and 2 pixels.
    const int w = (src.width + k - 1) / k, h = (src.height + k - 1) / k;
    Image out = Image::Blank(w, h, CH);
    // Channel sums for one row of blocks, reset for the next. Source rows are added one after
    // another, so memory is read in order.
    std::vector<uint32_t> acc(size_t(w) * CH);
    const size_t srcStride = size_t(src.width) * CH;
    for (int by = 0; by < h; ++by) {
        std::fill(acc.begin(), acc.end(), 0u);
        const int y0 = by * k, y1 = std::min(src.height, y0 + k);
        for (int y = y0; y < y1; ++y) {
            const uint8_t* p = src.pixels.data() + size_t(y) * srcStride;
            uint32_t* a = acc.data();
            for (int bx = 0; bx < w; ++bx, a += CH) {
                const int n = std::min(src.width, (bx + 1) * k) - bx * k;
                for (int x = 0; x < n; ++x, p += CH)
                    for (int c = 0; c < CH; ++c) a[c] += p[c];
            }
        }
        uint8_t* dst = out.pixels.data() + size_t(by) * size_t(w) * CH;
        const uint32_t rows = uint32_t(y1 - y0);
        for (int bx = 0; bx < w; ++bx) {
            // Counts the pixels really in the block, so partial blocks at the right and bottom
            // edges do not come out darker.
            const uint32_t n = rows * uint32_t(std::min(src.width, (bx + 1) * k) - bx * k);
            for (int c = 0; c < CH; ++c) {
                const size_t i = size_t(bx) * CH + size_t(c);
                // Adding half the divisor rounds to nearest: a sum of 7 over 4 pixels gives 9 / 4
                // = 2, where plain division would give 1.
                dst[i] = uint8_t((acc[i] + n / 2) / n);
            }
        }
    }
    return out;
}

Image BoxReduced(const Image& src, int k) {
    switch (src.channels) {
        case 4:
            return BoxReducedBy<4>(src, k);
        case 3:
            return BoxReducedBy<3>(src, k);
        case 2:
            return BoxReducedBy<2>(src, k);
        default:
            return BoxReducedBy<1>(src, k);
    }
}

// One bilinear step to w x h (pixel centres mapped onto pixel centres),
// in 8-bit fixed point. Used for factors under two, where it loses nothing
// a wider filter would keep.
struct Tap {
    // The two neighbouring source pixels to blend; at the far edge both are the same pixel.
    int i0, i1;
    uint32_t f;  // weight of i1, 0..256
};

// Pixel centres of the result mapped onto pixel centres of the source;
// `step` is source pixels per result pixel.
std::vector<Tap> BilinearTaps(int srcLen, int dstLen, double step) {
    std::vector<Tap> out(static_cast<size_t>(dstLen));
    for (int i = 0; i < dstLen; ++i) {
        // The halves convert between pixel indices and centres. With step 1.5, result pixel 1
        // falls at 1.5 * 1.5 - 0.5 = 1.75, so it blends pixels 1 and 2 with f = 192. Clamping
        // keeps edge positions inside the source.
        const double s = std::clamp((i + 0.5) * step - 0.5, 0.0, double(srcLen - 1));
        const int i0 = int(s);
        out[size_t(i)] = {i0, std::min(i0 + 1, srcLen - 1), uint32_t(std::lround((s - i0) * 256))};
    }
    return out;
}

template <int CH>
Image BilinearResizedTo(const Image& src, int w, int h, double stepX, double stepY) {
    // Positions and weights are worked out once per column and per row, leaving only integer
    // arithmetic for the pixels.
    const auto tx = BilinearTaps(src.width, w, stepX), ty = BilinearTaps(src.height, h, stepY);
    constexpr size_t ch = CH;
    Image out = Image::Blank(w, h, CH);
    for (int y = 0; y < h; ++y) {
        const Tap& v = ty[size_t(y)];
        const uint8_t* r0 = src.At(0, v.i0);
        const uint8_t* r1 = src.At(0, v.i1);
        uint8_t* dst = out.At(0, y);
        for (int x = 0; x < w; ++x) {
            const Tap& t = tx[size_t(x)];
            const size_t a = size_t(t.i0) * ch, b = size_t(t.i1) * ch;
            for (size_t c = 0; c < ch; ++c) {
                const uint32_t top = r0[a + c] * (256 - t.f) + r0[b + c] * t.f;
                const uint32_t bottom = r1[a + c] * (256 - t.f) + r1[b + c] * t.f;
                // Both weight pairs add up to 256, so the blend is scaled by 65536; adding 32768
                // rounds before the shift. The largest value, 255 * 65536 + 32768, fits easily in
                // 32 bits.
                dst[size_t(x) * ch + c] = uint8_t((top * (256 - v.f) + bottom * v.f + 32768) >> 16);
            }
        }
    }
    return out;
}

Image BilinearResized(const Image& src, int w, int h, double stepX, double stepY) {
    switch (src.channels) {
        case 4:
            return BilinearResizedTo<4>(src, w, h, stepX, stepY);
        case 3:
            return BilinearResizedTo<3>(src, w, h, stepX, stepY);
        case 2:
            return BilinearResizedTo<2>(src, w, h, stepX, stepY);
        default:
            return BilinearResizedTo<1>(src, w, h, stepX, stepY);
    }
}

}  // namespace

Image ImageFile::ScaledToFit(const Image& src, int maxSize) {
    // Pictures are never enlarged: one that already fits, is empty, or has no limit set comes back
    // as a plain copy.
    if (maxSize <= 0 || src.empty() || (src.width <= maxSize && src.height <= maxSize)) return src;
    if (src.channels < 1 || src.channels > 4 ||
        src.pixels.size() < size_t(src.width) * size_t(src.height) * size_t(src.channels)) {
        Log::Error("ImageFile: cannot scale a picture of " + std::to_string(src.channels) +
                   " channels or with missing pixels; kept as it is");
        return src;
    }
    const double scale = std::min(double(maxSize) / src.width, double(maxSize) / src.height);
    // Very thin pictures would round to zero: 4000x1 fitted to 100 gives a height of 0.025, raised
    // to 1.
    const int w = std::max(1, int(std::lround(src.width * scale)));
    const int h = std::max(1, int(std::lround(src.height * scale)));
    // The largest whole factor that keeps both sides at or above the target
    // is done by block averages (cheap, exact area average), the rest of the
    // way (a factor under two) by one bilinear step.
    const int k = std::max(1, std::min(src.width / w, src.height / h));
    const double stepX = double(src.width) / k / w, stepY = double(src.height) / k / h;
    if (k == 1) return BilinearResized(src, w, h, stepX, stepY);
    Image boxed = BoxReduced(src, k);
    // When the whole factor lands exactly, as with 800x600 fitted to 200, a second pass would add
    // nothing.
    if (boxed.width == w && boxed.height == h) return boxed;
    // Steps measured on the source over k, so a partial last block does not stretch the rest.
    return BilinearResized(boxed, w, h, stepX, stepY);
}

}  // namespace vel
