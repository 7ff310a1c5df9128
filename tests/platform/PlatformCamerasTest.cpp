// Device cameras: the device list per switch and feeds that give a new frame every frame.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopCameras.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SyntheticCameraFeed.h"
#include "engine/platform/TestPlatform.h"
#include "engine/render/RenderSystem.h"
#include "platform/CountingDevice.h"

using namespace vel;
using namespace vel::platform;
using veltest::CountingDevice;

namespace {

TEST(DeviceCameras, DesktopListFollowsTheCamerasSwitch) {
    struct Case {
        const char* option;
        std::vector<std::pair<std::string, bool>> devices;
    } cases[] = {
        {"none", {}},
        {"back", {{"Back Camera", false}}},
        {"front,back", {{"Front Camera", true}, {"Back Camera", false}}},
    };
    for (const auto& c : cases) {
        // The options here must parse, since the result is dereferenced unchecked. Devices keep
        // the order in which the option names them.
        DesktopCameras cams(*ParseCameras(c.option));
        std::vector<std::pair<std::string, bool>> got;
        for (const auto& d : cams.devices()) got.emplace_back(d.name, d.isFrontFacing);
        EXPECT_EQ(got, c.devices) << c.option;
    }
    // The default of the options is front then back.
    DesktopCameras defaults(PlatformOptions{}.cameras);
    // Guards the index below.
    ASSERT_EQ(defaults.devices().size(), 2u);
    EXPECT_TRUE(defaults.devices()[0].isFrontFacing);
}

TEST(DeviceCameras, SyntheticFeedAnimatesWhilePlayingAndHoldsWhenStopped) {
    Engine engine;
    Platform& platform = Platform::InstallDesktop(engine, PlatformOptions{});
    auto feed = platform.cameras().OpenFeed("Back Camera");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->width(), 640);
    EXPECT_EQ(feed->height(), 480);

    // The engine steps an opened feed too, but until Play it takes no frame and has no picture.
    engine.Step();
    EXPECT_FALSE(feed->isPlaying());
    EXPECT_EQ(feed->frameCount(), 0);
    EXPECT_TRUE(feed->image().empty());

    feed->Play();  // the first frame is taken at once
    ASSERT_EQ(feed->frameCount(), 1);
    ASSERT_EQ(feed->image().width, 640);
    ASSERT_EQ(feed->image().height, 480);
    // A copy is needed, as the feed's own image changes with the frames that follow.
    const Image first = feed->image();

    engine.Run(30);  // half a second later the sun, the grass and the light have moved
    // One frame from Play and one for each of the 30 engine frames.
    EXPECT_EQ(feed->frameCount(), 31);
    EXPECT_NE(feed->image().pixels, first.pixels);

    feed->Stop();
    const Image stopped = feed->image();
    engine.Run(10);
    // Stop keeps the last picture and the count; only new frames end.
    EXPECT_EQ(feed->frameCount(), 31);
    EXPECT_EQ(feed->image().pixels, stopped.pixels);
}

TEST(DeviceCameras, FrontAndBackPicturesDiffer) {
    // Both feeds have the same size and are refreshed with 0, so the difference comes neither from
    // size nor from time.
    SyntheticCameraFeed front("f", true, 64, 48), back("b", false, 64, 48);
    front.Play();
    back.Play();
    front.Refresh(0);
    back.Refresh(0);
    EXPECT_NE(front.image().pixels, back.image().pixels);
}

TEST(DeviceCameras, FeedIsUploadedOnceThenUpdatedEveryFrame) {
    Engine engine;
    auto device = std::make_unique<CountingDevice>();
    // The reference is taken before the pointer is moved away. The render system then owns the
    // device, and the engine owns the system.
    CountingDevice& dev = *device;
    engine.SetService(std::make_unique<RenderSystem>(std::move(device)));
    auto fakes = InstallTestPlatform(engine);
    fakes.cameras.list = {{"Front", true}};
    auto feed = fakes.platform.cameras().OpenFeed("Front");
    ASSERT_TRUE(feed);
    // Opening alone uploads nothing; the texture comes with the first frame.
    EXPECT_EQ(feed->texture(), nullptr);

    feed->Play();
    ASSERT_TRUE(feed->texture());  // a widget can be given it right away
    // The bare address is kept to compare identity: a widget that was given this texture must go
    // on showing the feed.
    const Texture* shown = feed->texture().get();
    engine.Run(3);

    EXPECT_EQ(feed->texture().get(), shown);  // updated in place
    EXPECT_EQ(feed->texture()->width(), 16);
    EXPECT_EQ(dev.creates, 1);
    // Play made the texture from the first frame, and the three engine frames after it each
    // updated it, which makes four frames in all.
    EXPECT_EQ(dev.updates, 3);
    EXPECT_EQ(dev.lastRed, 4);  // the fourth frame reached the device
}

TEST(DeviceCameras, UnknownNameOrFailedOpenGivesNoFeed) {
    Engine engine;
    auto fakes = InstallTestPlatform(engine);
    ScopedLogCapture log;
    // This fails at the lookup of the name and gives the first of the two warnings; the failed
    // opening below gives the second.
    EXPECT_EQ(fakes.platform.cameras().OpenFeed("Front"), nullptr);  // no cameras at all
    fakes.cameras.list = {{"Back", false}};
    fakes.cameras.failOpen = true;
    EXPECT_EQ(fakes.platform.cameras().OpenFeed("Back"), nullptr);
    EXPECT_EQ(log.ring().Count(LogLevel::Warning), 2u);
    // The attempt on "Back" is recorded although it failed, while "Front" never got as far as
    // opening.
    EXPECT_EQ(fakes.cameras.opened, std::vector<std::string>{"Back"});
}

TEST(DeviceCameras, FeedLetGoByItsOwnerIsNoLongerRefreshed) {
    Engine engine;
    auto fakes = InstallTestPlatform(engine);
    fakes.cameras.list = {{"Back", false}};
    auto feed = fakes.platform.cameras().OpenFeed("Back");
    feed->Play();
    engine.Step();
    EXPECT_EQ(fakes.platform.cameras().liveFeeds(), 1u);
    // The caller's pointer is the one that keeps the feed alive; the cameras' own record must not.
    feed.reset();
    // The count is read after another step, in which the cameras can drop the feed that is gone.
    engine.Step();
    EXPECT_EQ(fakes.platform.cameras().liveFeeds(), 0u);
}

}  // namespace
