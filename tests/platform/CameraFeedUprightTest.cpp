// The desktop camera feeds arrive as a phone sensor gives them (landscape,
// a quarter turn off), so the game's fixed turns show them upright: the back
// feed turned by -90 degrees, the front one mirrored and turned by +90.
#include <gtest/gtest.h>

#include "engine/platform/SyntheticCameraFeed.h"
#include "engine/ui/RawImage.h"
#include "ui/UiTestSupport.h"

using namespace uitest;
using vel::platform::SyntheticCameraFeed;

namespace {

struct Shown {
    vel::Image screen;
    int width = 0, height = 0;
};

// A portrait screen covered by the feed the way the camera screen does it:
// the widget sized by the larger of H / w and W / h, then mirrored and turned.
Shown ShowFeed(bool front) {
    constexpr int W = 270, H = 480;
    UiFixture f(true, W, H);
    if (!f.render) return {};
    SyntheticCameraFeed feed(front ? "Front" : "Back", front);
    feed.Play();
    Canvas* canvas = f.AddCanvas();
    const float s = std::max(float(H) / float(feed.width()), float(W) / float(feed.height()));
    RectTransform* rt = UiFixture::AddRect(&canvas->node(), "feed", {0, 0}, {s * feed.width(), s * feed.height()});
    auto* raw = rt->node().AddComponent<RawImage>();
    raw->SetTexture(feed.texture());
    rt->node().transform().SetLocalRotation(front ? 90.f : -90.f);
    rt->node().transform().SetLocalScale({1, front ? -1.f : 1.f, 1});
    Shown out{f.Frame(), W, H};
    return out;
}

int CentreY(const Box& b) { return (b.y0 + b.y1) / 2; }
int CentreX(const Box& b) { return (b.x0 + b.x1) / 2; }

}  // namespace

TEST(CameraFeedUpright, BackFeedTurnedShowsTheSkyAtTheTop) {
    const Shown shown = ShowFeed(false);
    if (shown.screen.empty()) GTEST_SKIP() << "no drawing device";
    // The whole screen is covered; sky along the top rows, grass along the bottom.
    for (int x = 5; x < shown.width; x += 20) {
        const Rgb top = PixelAt(shown.screen, x, 4), bottom = PixelAt(shown.screen, x, shown.height - 3);
        EXPECT_GT(top.b, top.r + 40) << "sky at the top, x " << x << " " << veltest::ToText(top);
        EXPECT_GT(bottom.g, bottom.r + 20) << "grass at the bottom, x " << x << " " << veltest::ToText(bottom);
        EXPECT_GT(bottom.g, bottom.b + 20) << "grass at the bottom, x " << x << " " << veltest::ToText(bottom);
    }
    // At the start the sun rises on the left, in the upper half.
    const Box sun = FindColor(shown.screen, {255, 222, 120}, 20);
    ASSERT_FALSE(sun.empty());
    EXPECT_LT(CentreY(sun), shown.height / 2);
    EXPECT_LT(CentreX(sun), shown.width / 2) << "not mirrored";
}

TEST(CameraFeedUpright, FrontFeedMirroredAndTurnedShowsThePersonUpright) {
    const Shown shown = ShowFeed(true);
    if (shown.screen.empty()) GTEST_SKIP() << "no drawing device";
    const Box face = FindColor(shown.screen, {226, 182, 152}, 5);
    const Box hair = FindColor(shown.screen, {92, 62, 44}, 6);
    const Box shoulders = FindColor(shown.screen, {70, 96, 150}, 6);
    const Box window = FindColor(shown.screen, {185, 216, 242}, 20);
    ASSERT_FALSE(face.empty());
    ASSERT_FALSE(hair.empty());
    ASSERT_FALSE(shoulders.empty());
    ASSERT_FALSE(window.empty());
    // Hair above the face above the shoulders: the figure stands.
    EXPECT_LT(hair.y0, face.y0);
    EXPECT_LT(CentreY(face), CentreY(shoulders));
    EXPECT_GT(shoulders.width(), shoulders.height() / 2) << "shoulders lie across";
    // The window is on the left of the room, the floor along the bottom.
    EXPECT_LT(CentreX(window), CentreX(face));
    const Rgb floor = PixelAt(shown.screen, shown.width / 8, shown.height - 3);
    EXPECT_TRUE(veltest::Near(floor, {125, 92, 73}, 25)) << veltest::ToText(floor);
}
