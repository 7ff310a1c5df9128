// The simulated ads' pictures: generated pictures scaled to each ad's size
// with the texts written on them; a missing picture is said and a plain one
// stands in, so the ad still shows at its size.
#include <filesystem>

#include <gtest/gtest.h>

#include "common/TestAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/sdk/sim/AdCreatives.h"

using namespace vel;
using namespace vel::sdk;

namespace {

struct Case {
    AdSurfaceKind kind;
    RectI rect;
};
const Case kCases[] = {
    {AdSurfaceKind::FullScreen, {0, 0, 1080, 1920}},
    {AdSurfaceKind::FullScreen, {0, 0, 720, 1600}},  // another screen shape
    {AdSurfaceKind::Banner, {0, 1745, 1080, 175}},
    {AdSurfaceKind::MRec, {90, 600, 900, 750}},
};

// Share of pixels that are the grey of the stand-in picture.
double GreyShare(const Image& img) {
    int grey = 0;
    for (int y = 0; y < img.height; y += 7)
        for (int x = 0; x < img.width; x += 7) {
            const uint8_t* p = img.At(x, y);
            grey += p[0] == 200 && p[1] == 200 && p[2] == 200;
        }
    return double(grey) / ((img.height + 6) / 7 * ((img.width + 6) / 7));
}

class AdCreativesTest : public ::testing::Test {
  protected:
    void TearDown() override { Resources::SetRoot(veltest::TestAssets()); }
};

TEST_F(AdCreativesTest, EveryKindIsItsSurfaceSizeFromTheGeneratedPictures) {
    Resources::SetRoot(veltest::TestAssets());
    for (const Case& c : kCases) {
        for (int creative : {0, 4, 7, -1}) {
            AdSurface s;
            s.kind = c.kind;
            s.network = "AdMob";
            s.format = "Test";
            s.rect = c.rect;
            s.creative = creative;
            const RectI close{c.rect.x + c.rect.w - 150, c.rect.y + 40, 110, 110};
            const Image img = AdCreatives::Paint(s, close);
            ASSERT_EQ(img.width, c.rect.w);
            ASSERT_EQ(img.height, c.rect.h);
            EXPECT_EQ(img.channels, 4);
            EXPECT_LT(GreyShare(img), 0.05) << "creative " << creative << " shows the stand-in";
            EXPECT_EQ(img.At(img.width / 2, img.height / 2)[3], 255) << "an ad is opaque";
        }
    }
    const NativeAdAssets native = AdCreatives::SampleNativeAd(2);
    EXPECT_EQ(native.icon.width, 256);
    ASSERT_EQ(native.images.size(), 1u);
    EXPECT_EQ(native.images[0].width, 1200);
    EXPECT_EQ(native.images[0].height, 628);
}

TEST_F(AdCreativesTest, AMissingPictureIsSaidAndAPlainOneStandsIn) {
    const auto empty = std::filesystem::temp_directory_path() / "velumbra-no-ads";
    std::filesystem::create_directories(empty);
    Resources::SetRoot(empty);
    auto sink = std::make_shared<RingLogSink>();
    Log::AddSink(sink);
    AdSurface s;
    s.kind = AdSurfaceKind::MRec;
    s.rect = {0, 0, 600, 500};
    s.creative = 3;
    const Image img = AdCreatives::Paint(s, {});
    Log::RemoveSink(sink);
    ASSERT_EQ(img.width, 600);
    ASSERT_EQ(img.height, 500);
    EXPECT_GT(GreyShare(img), 0.5);
    bool said = false;
    for (const auto& line : sink->Lines())
        said |= line.level == LogLevel::Error && line.text.find("Ads/MRec_3.png") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace

namespace {

// A native sample is painted once: later ads of it are the same pixels, as a
// fresh paint gives them; another sample is another picture.
TEST_F(AdCreativesTest, ANativeSampleIsPaintedOnceAndServedAgainAsTheSamePixels) {
    Resources::SetRoot(veltest::TestAssets());
    const NativeAdAssets fresh = AdCreatives::PaintNativeAd(2);
    const NativeAdAssets first = AdCreatives::SampleNativeAd(2);
    const NativeAdAssets again = AdCreatives::SampleNativeAd(2 + AdCreatives::kSampleCount);
    ASSERT_EQ(first.images.size(), 1u);
    EXPECT_EQ(first.images[0].pixels, fresh.images[0].pixels);
    EXPECT_EQ(first.icon.pixels, fresh.icon.pixels);
    EXPECT_EQ(again.images[0].pixels, first.images[0].pixels);
    EXPECT_EQ(again.headline, first.headline);
    EXPECT_NE(AdCreatives::SampleNativeAd(3).images[0].pixels, first.images[0].pixels);
}

}  // namespace
