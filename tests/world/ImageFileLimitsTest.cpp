// Hostile pictures: a JPEG whose scan is cut short, sizes past the pixel
// limit, pictures with no pixels. Each is refused with its reason, before any
// pixel memory is taken for a size that was only declared.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "world/PictureBytes.h"

using namespace vel;
using picture_bytes::WithJpegSize;
using picture_bytes::WithPngSize;

namespace {

// At 128 pixels, the largest size used here, x * 2 and y * 2 reach 254, so red and green do not
// wrap; blue keeps the low byte of x * y.
Image Pattern(int w, int h) {
    Image img = Image::Blank(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.At(x, y);
            p[0] = uint8_t(x * 2), p[1] = uint8_t(y * 2), p[2] = uint8_t((x * y) & 0xFF);
        }
    return img;
}

// The JPEG with its entropy-coded scan cut to `keep` bytes, then an end marker.
std::vector<uint8_t> WithScanCut(const std::vector<uint8_t>& jpg, size_t keep) {
    // Starts past the two-byte start marker and looks for FF DA, which opens the scan. The bound
    // keeps the two length bytes after it readable.
    for (size_t i = 2; i + 3 < jpg.size(); ++i)
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xDA) {
            // The big-endian length counts its own two bytes but not the marker: a length of 12
            // puts the scan data at i + 14.
            const size_t start = i + 2 + ((size_t(jpg[i + 2]) << 8) | jpg[i + 3]);
            // The caller must keep no more bytes than the scan has, or this range runs past the
            // end of the picture.
            std::vector<uint8_t> out(jpg.begin(), jpg.begin() + long(start + keep));
            // With an end marker in place the file is closed in form, so the damage has to show in
            // the scan itself.
            out.push_back(0xFF);
            out.push_back(0xD9);
            return out;
        }
    return {};
}

TEST(ImageFileLimits, DamagedOrOversizedPicturesAreRefusedWithTheirReason) {
    const auto jpg = ImageFile::EncodeJpeg(Pattern(128, 128), 90);
    const auto png = ImageFile::EncodePng(Pattern(64, 64));
    ASSERT_FALSE(jpg.empty());
    ASSERT_FALSE(png.empty());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int maxSize;
        const char* reason;
    };
    // The size cases change only the declared size of a small picture. 7072 x 7072 is 50,013,184
    // pixels, while 7071 squared is 49,999,041. A maxSize of 0 asks for the full size, and asking
    // for a reduced one does not get a picture past the pixel limit.
    const Case cases[] = {
        {"JPEG scan cut to 20 bytes", WithScanCut(jpg, 20), 0, "damaged JPEG"},
        {"JPEG scan cut to 20 bytes, reduced size", WithScanCut(jpg, 20), 64, "damaged JPEG"},
        {"JPEG scan cut to 1 byte", WithScanCut(jpg, 1), 0, "damaged JPEG"},
        {"JPEG declaring 16384x16384", WithJpegSize(jpg, 16384, 16384), 0, "megapixels"},
        {"JPEG declaring 7072x7072", WithJpegSize(jpg, 7072, 7072), 0, "megapixels"},
        {"JPEG of 0x0", WithJpegSize(jpg, 0, 0), 0, "has no pixels"},
        {"PNG declaring 16384x16384", WithPngSize(png, 16384, 16384), 0, "megapixels"},
        {"PNG declaring 16384x16384, reduced size", WithPngSize(png, 16384, 16384), 256, "megapixels"},
        {"PNG of 0x40", WithPngSize(png, 0, 40), 0, "damaged PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        std::string error;
        EXPECT_FALSE(ImageFile::Decode(c.bytes, c.maxSize, &error));
        // The reason only has to occur somewhere in the message, so the text around it may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Decodes the same encoded pattern undamaged, at full size and reduced, so the refusals above are
// due to the edits made to the bytes.
TEST(ImageFileLimits, WholePicturesStillDecode) {
    const auto jpg = ImageFile::EncodeJpeg(Pattern(128, 128), 90);
    auto full = ImageFile::Decode(jpg);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width, 128);
    auto reduced = ImageFile::Decode(jpg, 32);
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->width, 32);
}

}  // namespace
