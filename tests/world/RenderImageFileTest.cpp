// Picture files: PNG/JPEG decoding, scaling on decode, PNG encoding, and
// refusal of anything that is not a whole, sane picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "world/PictureBytes.h"

using namespace vel;
using picture_bytes::WithJpegSize;
using picture_bytes::WithPngSize;

namespace {

// A test picture in which red rises to the right, green rises downwards and blue mixes both, so
// swapped axes or shifted rows show up. It needs at least 3 channels, since three bytes are
// written for each pixel.
Image Gradient(int w, int h, int channels) {
    Image img = Image::Blank(w, h, channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.At(x, y);
            // max keeps a picture one pixel wide from dividing by zero. For w = 37, x = 18 gives
            // 127 and x = 36 gives 255.
            p[0] = uint8_t(x * 255 / std::max(1, w - 1));
            p[1] = uint8_t(y * 255 / std::max(1, h - 1));
            p[2] = uint8_t((x ^ y) & 0xFF);
            // Only with four channels: in an RGB picture p[3] is already the next pixel's red, and
            // past the buffer for the last one.
            if (channels == 4) p[3] = uint8_t(255 - (x + y) % 256);
        }
    return img;
}

TEST(ImageFile, PngRoundTrip_KeepsEveryPixel_ForRgbAndRgba_AndEveryFilter) {
    for (int channels : {3, 4}) {
        for (PngFilter filter :
             {PngFilter::None, PngFilter::Sub, PngFilter::Up, PngFilter::Paeth, PngFilter::Adaptive}) {
            // Level and filter may change the encoded bytes but not the pixels. With 2 channel
            // counts, 5 filters and 3 levels this makes 30 round trips.
            for (int level : {0, 2, 9}) {
                SCOPED_TRACE(std::to_string(channels) + " channels, filter " + std::to_string(int(filter)) +
                             ", level " + std::to_string(level));
                const Image src = Gradient(37, 23, channels);
                const auto bytes = ImageFile::EncodePng(src, {level, filter});
                ASSERT_FALSE(bytes.empty());
                EXPECT_EQ(ImageFile::Sniff(bytes), ImageFileFormat::Png);
                auto back = ImageFile::Decode(bytes);
                ASSERT_TRUE(back);
                ASSERT_EQ(back->width, 37);
                ASSERT_EQ(back->height, 23);
                ASSERT_EQ(back->channels, 4);  // decoding always gives RGBA
                // One flag for the whole picture, so a broken filter gives one failure and not one
                // for each of 37 * 23 * 4 = 3404 values. The loops stop at the first wrong pixel.
                bool same = true;
                for (int y = 0; y < 23 && same; ++y)
                    for (int x = 0; x < 37 && same; ++x)
                        for (int c = 0; c < 4; ++c) {
                            // An RGB source has no alpha and must come back opaque. The test on c
                            // also keeps src from being read past its third channel.
                            const int want = c < channels ? src.At(x, y)[c] : 255;
                            if (back->At(x, y)[c] != want) same = false;
                        }
                EXPECT_TRUE(same);
            }
        }
    }
}

TEST(ImageFile, SavePngAndLoad_GoThroughTheFile) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("vel_png_" + std::to_string(::getpid()));
    // Nothing here creates "sub" or its parent, so SavePng has to make the missing folders itself.
    const auto file = dir / "sub" / "shot.png";
    const Image src = Gradient(16, 9, 3);
    ASSERT_TRUE(ImageFile::SavePng(src, file));
    auto back = ImageFile::Load(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 16);
    // The last pixel, where Gradient's red is 15 * 255 / 15 = 255.
    EXPECT_EQ(back->At(15, 8)[0], src.At(15, 8)[0]);
    std::filesystem::remove_all(dir);
}

TEST(ImageFile, Jpeg_DecodesCloseToTheOriginal) {
    Image src = Image::Blank(64, 32, 3);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = src.At(x, y);
            // Two flat halves, since JPEG keeps flat areas closely but blurs edges. The samples at
            // x = 10 and x = 50 stay well away from the edge at 32.
            p[0] = x < 32 ? 220 : 20, p[1] = 40, p[2] = x < 32 ? 30 : 200;
        }
    const auto jpg = ImageFile::EncodeJpeg(src, 95);
    ASSERT_FALSE(jpg.empty());
    EXPECT_EQ(ImageFile::Sniff(jpg), ImageFileFormat::Jpeg);
    auto back = ImageFile::Decode(jpg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 64);
    EXPECT_EQ(back->height, 32);
    EXPECT_NEAR(back->At(10, 10)[0], 220, 12);
    EXPECT_NEAR(back->At(50, 10)[2], 200, 12);
    // JPEG carries no alpha, so decoding has to fill in an opaque one.
    EXPECT_EQ(back->At(50, 10)[3], 255);
}

// A picture of w x h, the limit for its longer side, and the size expected back. A maxSize of 0
// means no limit.
struct FitCase {
    int w, h, maxSize, wantW, wantH;
};

TEST(ImageFile, DecodeWithMaximumSize_FitsKeepingTheAspect) {
    // 400 x 200 with limit 100 shrinks by 4 to 100 x 50, and 1000 x 10 shrinks by 10 to 100 x 1.
    // 90 x 60 already fits and is not enlarged.
    const FitCase cases[] = {
        {400, 200, 100, 100, 50},  {200, 400, 100, 50, 100}, {90, 60, 100, 90, 60},
        {300, 300, 300, 300, 300}, {1000, 10, 100, 100, 1},  {400, 200, 0, 400, 200},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " max " + std::to_string(c.maxSize));
        Image img = Image::Blank(c.w, c.h, 3);
        // Left half dark, right half light: an area average keeps the halves.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) img.At(x, y)[0] = x < c.w / 2 ? 10 : 250;
        auto png = ImageFile::EncodePng(img);
        auto back = ImageFile::Decode(png, c.maxSize);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, c.wantW);
        EXPECT_EQ(back->height, c.wantH);
        // The opposite corners must keep their own half's value. The halves meet on a whole pixel
        // of the result (200 / 4 = 50), so no averaged pixel mixes the two.
        EXPECT_NEAR(back->At(0, 0)[0], 10, 2);
        EXPECT_NEAR(back->At(back->width - 1, back->height - 1)[0], 250, 2);
    }
}

TEST(ImageFile, ScaledToFit_AveragesTheArea) {
    // A 4 x 4 checkerboard of 0 and 200 halves to 2 x 2 pixels of 100.
    Image img = Image::Blank(4, 4, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) img.At(x, y)[1] = (x + y) % 2 ? 200 : 0;
    // Every 2 x 2 block holds two 0s and two 200s, and 400 / 4 = 100. Picking single pixels would
    // give 0 or 200 instead.
    const Image half = ImageFile::ScaledToFit(img, 2);
    ASSERT_EQ(half.width, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(half.At(x, y)[1], 100);
}

TEST(ImageFile, BadBytes_AreRefusedWithAReason_NeverACrash) {
    const auto png = ImageFile::EncodePng(Gradient(50, 40, 3));
    const auto jpg = ImageFile::EncodeJpeg(Gradient(50, 40, 3), 90);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(jpg.empty());
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<uint8_t> noise(500);
    for (auto& b : noise) b = uint8_t(rng());
    // The first 8 bytes are the PNG signature: enough to be taken for a PNG, so the refusal has to
    // come from the decoder and not from the format check.
    std::vector<uint8_t> pngNoise(png.begin(), png.begin() + 8);
    pngNoise.insert(pngNoise.end(), noise.begin(), noise.end());
    // The same idea for JPEG, whose files are recognised by their first 3 bytes.
    std::vector<uint8_t> jpgNoise(jpg.begin(), jpg.begin() + 3);
    jpgNoise.insert(jpgNoise.end(), noise.begin(), noise.end());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;  // part of the error
    };
    // The 33 bytes of "PNG header only" are the 8 byte signature and the 25 byte IHDR chunk, so
    // the size is known but no pixels follow. The JPEG without its end lacks just the two bytes of
    // the end marker.
    const Case cases[] = {
        {"empty", {}, "not a PNG or JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
        {"noise", noise, "not a PNG or JPEG"},
        {"PNG signature then noise", pngNoise, "damaged PNG"},
        {"PNG cut in half", {png.begin(), png.begin() + long(png.size() / 2)}, "damaged PNG"},
        {"PNG header only", {png.begin(), png.begin() + 33}, "damaged PNG"},
        {"PNG of 20000 px a side", WithPngSize(png, 20000, 40), "too large"},
        {"PNG of 0 px", WithPngSize(png, 0, 40), "PNG"},
        {"JPEG signature then noise", jpgNoise, "JPEG"},
        {"JPEG cut in half", {jpg.begin(), jpg.begin() + long(jpg.size() / 2)}, "truncated JPEG"},
        {"JPEG without its end", {jpg.begin(), jpg.end() - 2}, "truncated JPEG"},
        {"JPEG of 60000 px a side", WithJpegSize(jpg, 60000, 40), "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the error counted below was logged by this one.
        ScopedLogCapture log;
        std::string error;
        auto img = ImageFile::Decode(c.bytes, 0, &error);
        EXPECT_FALSE(img);
        // Only part of the message is compared, which leaves the rest of its wording free to
        // change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_GE(log.ring().Count(LogLevel::Error), 1u);
    }
}

TEST(ImageFile, MissingOrNonPictureFiles_AreRefused) {
    const auto dir = std::filesystem::temp_directory_path() / ("vel_bad_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(dir / "notes.png") << "this is not a picture";
    ScopedLogCapture log;
    std::string error;
    EXPECT_FALSE(ImageFile::Load(dir / "missing.png", 0, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    EXPECT_FALSE(ImageFile::Load(dir / "notes.png", 0, &error));
    EXPECT_NE(error.find("not a PNG or JPEG"), std::string::npos);
    // Only the refusal is checked here, not the reason given.
    EXPECT_FALSE(ImageFile::Load(dir, 0, &error));  // a folder
    std::filesystem::remove_all(dir);
}

TEST(ImageFile, EncodeRefusesWhatIsNotAPicture) {
    ScopedLogCapture log;
    EXPECT_TRUE(ImageFile::EncodePng(Image{}).empty());
    EXPECT_TRUE(ImageFile::EncodePng(Image::Blank(4, 4, 2)).empty());
    Image shortPixels = Image::Blank(4, 4, 3);
    // 4 * 4 * 3 = 48 bytes are needed and 10 remain. The encoder has to compare the buffer with
    // the stated size before it reads the pixels.
    shortPixels.pixels.resize(10);
    EXPECT_TRUE(ImageFile::EncodePng(shortPixels).empty());
}

}  // namespace
