// Reduced-size decodes: the size kept to the aspect, the pixels close to an
// exact area average of the full picture, for PNG and for JPEG (which libjpeg
// decodes reduced).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/ImageFile.h"

using namespace vel;

namespace {

// Smooth gradients with a few hard-edged discs: what saved bouquets look like.
Image Scene(int w, int h, int channels) {
    Image img = Image::Blank(w, h, channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.At(x, y);
            const double u = double(x) / w, v = double(y) / h;
            int r = int(40 + 180 * v), g = int(200 - 150 * u), b = int(90 + 100 * u * v);
            for (int k = 0; k < 3; ++k) {
                const double cx = (0.25 + 0.25 * k) * w, cy = (0.3 + 0.2 * k) * h, rad = 0.12 * std::min(w, h);
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < rad * rad) r = 250 - 80 * k, g = 30 + 90 * k, b = 20;
            }
            p[0] = uint8_t(r), p[1] = uint8_t(g), p[2] = uint8_t(b);
            if (channels == 4) p[3] = uint8_t(255 - (x + y) % 7);
        }
    return img;
}

// The exact area average: each result pixel is the mean of the source area it
// covers, partial pixels weighted by the covered fraction.
Image AreaAverage(const Image& src, int w, int h) {
    Image out = Image::Blank(w, h, src.channels);
    const double sx = double(src.width) / w, sy = double(src.height) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < src.channels; ++c) {
                double acc = 0, area = 0;
                for (int yy = int(y * sy); yy < src.height && yy < (y + 1) * sy; ++yy) {
                    const double wy = std::min((y + 1) * sy, yy + 1.0) - std::max(y * sy, double(yy));
                    for (int xx = int(x * sx); xx < src.width && xx < (x + 1) * sx; ++xx) {
                        const double wx = std::min((x + 1) * sx, xx + 1.0) - std::max(x * sx, double(xx));
                        acc += wx * wy * src.At(xx, yy)[c];
                        area += wx * wy;
                    }
                }
                out.At(x, y)[c] = uint8_t(std::lround(acc / area));
            }
    return out;
}

double MeanDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return sum / double(a.pixels.size());
}

}  // namespace

TEST(ImageScaling, ReducedDecodeKeepsAspectAndStaysCloseToTheAreaAverage) {
    struct Case {
        int w, h, channels, maxSize, wantW, wantH;
    } cases[] = {
        {1080, 1920, 4, 512, 288, 512},  // a saved screen at the collection's size: factor 3.75
        {1000, 1000, 3, 333, 333, 333},  // an odd factor, RGB
        {640, 480, 4, 600, 600, 450},    // under two: the bilinear step alone
        {37, 1001, 4, 50, 2, 50},        // very thin
        {800, 400, 4, 100, 100, 50},     // a whole factor: block averages alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " to " + std::to_string(c.maxSize));
        const Image full = Scene(c.w, c.h, c.channels);
        auto decoded = ImageFile::Decode(ImageFile::EncodePng(full), c.maxSize);
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->width, c.wantW);
        ASSERT_EQ(decoded->height, c.wantH);
        Image direct = ImageFile::ScaledToFit(full, c.maxSize);
        ASSERT_EQ(direct.channels, c.channels);
        Image want = AreaAverage(full, c.wantW, c.wantH);
        EXPECT_LT(MeanDifference(direct, want), 2.5);
    }
}

TEST(ImageScaling, FinePatternsAverageOutInsteadOfAliasing) {
    // One-pixel checks: a point sampler would keep black and white pixels.
    Image checks = Image::Blank(1080, 1920, 4);
    for (int y = 0; y < 1920; ++y)
        for (int x = 0; x < 1080; ++x) {
            uint8_t v = (x + y) % 2 ? 255 : 0;
            uint8_t* p = checks.At(x, y);
            p[0] = p[1] = p[2] = v, p[3] = 255;
        }
    const Image small = ImageFile::ScaledToFit(checks, 512);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) ASSERT_NEAR(small.At(x, y)[0], 127, 20) << x << "," << y;
}

TEST(ImageScaling, UniformPictureStaysExactlyUniform) {
    Image flat = Image::Blank(999, 1777, 4);
    for (size_t i = 0; i < flat.pixels.size(); ++i) flat.pixels[i] = uint8_t(i % 4 == 3 ? 200 : 77 + i % 4);
    const Image small = ImageFile::ScaledToFit(flat, 256);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            const uint8_t* p = small.At(x, y);
            ASSERT_EQ(p[0], 77);
            ASSERT_EQ(p[1], 78);
            ASSERT_EQ(p[2], 79);
            ASSERT_EQ(p[3], 200);
        }
}

TEST(ImageScaling, JpegDecodedReducedMatchesTheFullDecodeReduced) {
    struct Case {
        int maxSize, wantW, wantH;
    } cases[] = {{512, 288, 512}, {200, 113, 200}, {100, 56, 100}, {0, 1080, 1920}};
    const auto bytes = ImageFile::EncodeJpeg(Scene(1080, 1920, 3), 92);
    ASSERT_FALSE(bytes.empty());
    auto full = ImageFile::Decode(bytes, 0);
    ASSERT_TRUE(full);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxSize);
        auto reduced = ImageFile::Decode(bytes, c.maxSize);
        ASSERT_TRUE(reduced);
        ASSERT_EQ(reduced->width, c.wantW);
        ASSERT_EQ(reduced->height, c.wantH);
        ASSERT_EQ(reduced->channels, 4);
        EXPECT_LT(MeanDifference(*reduced, AreaAverage(*full, c.wantW, c.wantH)), 3.0);
    }
}
