// PNG written in strips on several threads: the pieces join into one valid
// zlib stream whatever the strip count, the pixels come back exactly, and
// priming each strip with the one before keeps the file as small as a
// single-strip encode.

#include <gtest/gtest.h>

#include <random>

#include "engine/render/ImageFile.h"
#include "engine/render/PngStripEncoder.h"

using namespace vel;

namespace {

// Smooth areas with noise on top, like a photo under flowers: the filters and
// the matches across strip borders both matter.
Image Picture(int w, int h, int channels) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> noise(0, 3);
    Image img = Image::Blank(w, h, channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.At(x, y);
            p[0] = uint8_t((x * 3 + y) / 4 + noise(rng));
            p[1] = uint8_t(((x / 16 + y / 16) % 2) * 120 + noise(rng));
            p[2] = uint8_t(y / 3);
            if (channels == 4) p[3] = uint8_t(x < w / 2 ? 255 : (y * 7) & 0xFF);
        }
    return img;
}

bool SamePixels(const Image& src, const Image& back) {
    if (back.width != src.width || back.height != src.height || back.channels != 4) return false;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 4; ++c)
                if (back.At(x, y)[c] != (c < src.channels ? src.At(x, y)[c] : 255)) return false;
    return true;
}

}  // namespace

TEST(PngStripEncoder, AnyStripCount_DecodesToTheSamePixels_ForEveryFixedFilter) {
    for (int channels : {3, 4})
        for (PngFilter filter : {PngFilter::None, PngFilter::Sub, PngFilter::Up, PngFilter::Average, PngFilter::Paeth})
            for (int threads : {1, 2, 5, 8}) {
                SCOPED_TRACE(std::to_string(channels) + " channels, filter " + std::to_string(int(filter)) + ", " +
                             std::to_string(threads) + " threads");
                const Image src = Picture(131, 517, channels);  // strips of uneven height
                const auto bytes = PngStripEncoder::Encode(src, 3, filter, threads);
                ASSERT_FALSE(bytes.empty());
                auto back = ImageFile::Decode(bytes);
                ASSERT_TRUE(back);
                EXPECT_TRUE(SamePixels(src, *back));
            }
}

TEST(PngStripEncoder, StripsAreCutByHeight_AndPrimedSoTheFileStaysSmall) {
    EXPECT_EQ(PngStripEncoder::StripCount(1920, 4), 4);
    EXPECT_EQ(PngStripEncoder::StripCount(100, 8), 1);  // too short to share out
    EXPECT_EQ(PngStripEncoder::StripCount(10, 8), 1);
    EXPECT_GE(PngStripEncoder::StripCount(1920, 0), 1);

    const Image src = Picture(300, 1024, 3);
    const size_t one = PngStripEncoder::Encode(src, 6, PngFilter::Up, 1).size();
    const size_t eight = PngStripEncoder::Encode(src, 6, PngFilter::Up, 8).size();
    ASSERT_GT(one, 0u);
    EXPECT_LT(double(eight), double(one) * 1.02);
}

TEST(PngStripEncoder, RefusesWhatIsNotAPicture) {
    EXPECT_TRUE(PngStripEncoder::Encode(Image{}, 3, PngFilter::Up).empty());
    EXPECT_TRUE(PngStripEncoder::Encode(Image::Blank(4, 4, 1), 3, PngFilter::Up).empty());
    Image shortPixels = Image::Blank(8, 8, 3);
    shortPixels.pixels.resize(10);
    EXPECT_TRUE(PngStripEncoder::Encode(shortPixels, 3, PngFilter::Up).empty());
}
