// JPEG encoding with libjpeg: RGB and RGBA pictures (alpha dropped, whatever
// it was) come back with their colours; what it cannot encode gives no bytes.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImageFile.h"

using namespace vel;

// Encodes a small picture of four coloured quadrants to JPEG, decodes it and compares a few
// points, once with three channels and once with four; a second test hands the encoder pictures it
// must turn down. The decoded picture is read with four bytes per pixel in both runs, so an alpha
// of 255 is expected whatever the source held.
TEST(JpegEncode, RgbAndRgbaComeBackWithTheirColoursAndNoTransparency) {
    for (int channels : {3, 4}) {
        SCOPED_TRACE(std::to_string(channels) + " channels");
        Image src = Image::Blank(48, 40, channels);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 48; ++x) {
                uint8_t* p = src.At(x, y);
                p[0] = y < 20 ? 200 : 30, p[1] = x < 24 ? 180 : 60, p[2] = 90;
                if (channels == 4) p[3] = uint8_t(x * 5);  // from clear to nearly solid
            }
        const auto jpg = ImageFile::EncodeJpeg(src, 92);
        ASSERT_FALSE(jpg.empty());
        const auto back = ImageFile::Decode(jpg);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->width, 48);
        ASSERT_EQ(back->height, 40);
        // One point in each quadrant, at least 15 pixels from the colour edges at x 24 and y 20,
        // where lossy compression would blur the values. (40, 5) should read about 200, 60, 90.
        for (auto [x, y] : {std::pair{5, 5}, {40, 5}, {5, 35}, {40, 35}}) {
            SCOPED_TRACE("at " + std::to_string(x) + "," + std::to_string(y));
            EXPECT_NEAR(back->At(x, y)[0], src.At(x, y)[0], 12);
            EXPECT_NEAR(back->At(x, y)[1], src.At(x, y)[1], 12);
            EXPECT_NEAR(back->At(x, y)[2], src.At(x, y)[2], 12);
            EXPECT_EQ(back->At(x, y)[3], 255);
        }
    }
}

TEST(JpegEncode, WhatItCannotEncodeGivesNoBytes) {
    EXPECT_TRUE(ImageFile::EncodeJpeg(Image{}, 90).empty());
    EXPECT_TRUE(ImageFile::EncodeJpeg(Image::Blank(8, 8, 1), 90).empty());
    EXPECT_TRUE(ImageFile::EncodeJpeg(Image::Blank(8, 8, 2), 90).empty());
    EXPECT_FALSE(ImageFile::EncodeJpeg(Image::Blank(1, 1, 3), 1).empty())
        << "the smallest picture at the lowest quality";
}
