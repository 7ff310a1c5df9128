// What the simulated ads look like: the full-screen ad, banner and MREC drawn
// over the game by the render system (headless, software renderer), written
// as PNGs for a look, and the demo interstitial.
#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/DemoAds.h"
#include "engine/sdk/MaxSdk.h"
#include "sdk_support.h"

using namespace vel;
using namespace vel::sdk;
using sdktest::SdkFixture;
namespace fs = std::filesystem;

namespace {

// Adds a headless software renderer to the SDK fixture, so a test can compare pixels of the
// finished picture. The render system is registered on the engine that Start() makes, which is why
// Start() has to come first in SetUp.
class Overlay : public SdkFixture {
  protected:
    void SetUp() override {
        Start();
        SdlDeviceOptions o;
        o.headless = true;
        o.software = true;
        auto dev = SdlRenderDevice::Create(o);
        // GTEST_SKIP returns from SetUp and the test body is not run, so no test sees render while
        // it is still null.
        if (!dev) GTEST_SKIP() << "no SDL render device";
        // The engine owns the render system; render is a borrowed pointer that ends with the
        // engine in TearDown.
        render = &engine->SetService(std::make_unique<RenderSystem>(std::move(dev)));
        // The game's picture: a camera clearing to a flat green.
        Node* cam = Node::Create("Main Camera");
        // As bytes this is about 26, 153, 51 (0.1, 0.6 and 0.2 times 255), the numbers IsGreen
        // compares with.
        cam->AddComponent<Camera>()->backgroundColor = {0.1f, 0.6f, 0.2f, 1};
    }
    Image Shot(const char* name) {
        Image img = render->Screenshot();
        // Without VELUMBRA_SHOTS the picture goes to the fixture's own folder, which TearDown
        // deletes.
        const auto out = fs::path(std::getenv("VELUMBRA_SHOTS") ? std::getenv("VELUMBRA_SHOTS") : dir.string());
        ImageFile::SavePng(img, out / name);
        return img;
    }
    static bool IsGreen(const Image& img, int x, int y) {
        const uint8_t* p = img.At(x, y);
        // Allows up to 5 steps off per channel, so red passes from 21 to 31; alpha is not looked
        // at.
        return std::abs(p[0] - 26) < 6 && std::abs(p[1] - 153) < 6 && std::abs(p[2] - 51) < 6;
    }
    RenderSystem* render = nullptr;
};

TEST_F(Overlay, InterstitialCoversTheGameAndShowsItsCloseButton) {
    ASSERT_TRUE(ShowDemoInterstitial());
    Seconds(2);  // start-up, then the load
    ASSERT_TRUE(sims->screen().fullScreenOpen());
    Frames(1);
    Image shot = Shot("sdk_interstitial.png");
    ASSERT_EQ(shot.width, 1080);
    int green = 0;
    // Samples every 40th pixel both ways, 27 per row at width 1080; a single green sample fails
    // the test.
    for (int y = 0; y < shot.height; y += 40)
        for (int x = 0; x < shot.width; x += 40) green += IsGreen(shot, x, y);
    EXPECT_EQ(green, 0) << "the game shows through the ad";
    // The close button: dark disc, white cross at its centre.
    const RectI b = sims->screen().closeButton();
    const uint8_t* centre = shot.At(b.x + b.w / 2, b.y + b.h / 2);
    // On the vertical centre line, an eighth of the height below the top edge: inside the disc but
    // clear of the cross.
    const uint8_t* rim = shot.At(b.x + b.w / 2, b.y + b.h / 8);
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(rim[0], 90);

    TapCloseButton();
    Image after = Shot("sdk_after_close.png");
    EXPECT_TRUE(IsGreen(after, 540, 960));
    EXPECT_TRUE(IsGreen(after, b.x + b.w / 2, b.y + b.h / 2));
}

TEST_F(Overlay, BannerAndMRecAreDrawnOnlyWhereTheirViewsAre) {
    auto& admob = *engine->Service<AdmobSdk>();
    auto banner =
        admob.CreateBannerView("b", admob.PortraitAnchoredAdaptiveBannerSize(AdSize::FullWidth), AdPosition::Bottom);
    banner->LoadAd({});
    auto& max = *engine->Service<MaxSdk>();
    max.CreateMRec("M", MaxAdViewPosition::Centered);
    max.ShowMRec("M");
    // 66 frames, six more than the 60 of the fixture's one-second ad load.
    Seconds(1.1);
    Image shot = Shot("sdk_banner_mrec.png");
    // The banner sits on the bottom edge of a 1920 pixel screen. A height of 150 would give 1770,
    // with samples at 1780 inside it and 1750 just above it.
    const int bannerTop = 1920 - int(banner->GetHeightInPixels());
    EXPECT_FALSE(IsGreen(shot, 540, bannerTop + 10));
    EXPECT_FALSE(IsGreen(shot, 540, 960));  // the MREC in the middle
    EXPECT_TRUE(IsGreen(shot, 20, 200));    // the rest is the game
    EXPECT_TRUE(IsGreen(shot, 540, bannerTop - 20));

    banner->Hide();
    max.HideMRec("M");
    Frames(1);
    Image hidden = Shot("sdk_hidden.png");
    EXPECT_TRUE(IsGreen(hidden, 540, bannerTop + 10));
    EXPECT_TRUE(IsGreen(hidden, 540, 960));
}

TEST(DemoAds, WithoutAnAdmobSdkNothingIsShownAndItSaysSo) {
    // A bare engine, with no simulated SDKs installed on it.
    Engine engine;
    ScopedLogCapture log;
    EXPECT_FALSE(ShowDemoInterstitial());
    EXPECT_EQ(log.ring().Count(LogLevel::Warning), 1u);
}

}  // namespace
