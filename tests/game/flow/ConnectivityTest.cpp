// The network watcher and the blocking panel: pushed once per loss, game
// time stopped while shown, gone (and time running) when the network is
// back, pushed again 0.1 s after a hide while the network is still missing,
// and released when its scene goes.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "engine/platform/TestPlatform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/menus/CheckConnectInternet.h"
#include "game/menus/ConnectFrame.h"

using namespace vel;
using vel::platform::Reachability;

namespace {

class ConnectivityTest : public flowtest::FlowFixture {
  protected:
    ConnectivityTest() : fakes(vel::platform::InstallTestPlatform(engine, data / "data", data / "pictures")) {}
    void SetUp() override {
        // The registry of a scene that was authored without the panel: the watcher adds its template.
        engine.scenes().Register("Plain", [this](Scene&) { frames = Registry({}); });
        engine.scenes().Register("Other", [this](Scene&) { frames = Registry({}); });
        engine.scenes().Load("Plain");
        frames->lstFrameCollectes.clear();
        Node* keeper = Node::Create("Managers");
        engine.scenes().KeepAcrossLoads(keeper);
        watcher = keeper->AddComponent<CheckConnectInternet>();
        StepSeconds(0.2f);  // armed 0.1 s after its first frame
    }
    // The panel made so far in this scene (none when it never showed).
    ConnectFrame* Panel() {
        for (auto& f : frames->lstFrameReleases)
            if (auto* panel = dynamic_cast<ConnectFrame*>(f.Get())) return panel;
        return nullptr;
    }
    bool Shown() { return Panel() && Panel()->node().activeSelf(); }

    vel::platform::TestPlatform fakes;
    FrameManager* frames = nullptr;
    CheckConnectInternet* watcher = nullptr;
};

TEST_F(ConnectivityTest, ALostNetworkShowsThePanelOnceAndStopsTime) {
    EXPECT_TRUE(watcher->canCheck);
    EXPECT_FALSE(Shown());
    fakes.network.current = Reachability::None;
    engine.Step();
    ASSERT_TRUE(Shown());
    EXPECT_FLOAT_EQ(engine.clock().timeScale(), 0);
    EXPECT_FALSE(watcher->canCheck);
    // Over popups, overlays and the loading screen: its own canvas on the top drawing layer.
    const vel::ui::Canvas* canvas = vel::ui::Canvas::RootCanvasOf(Panel()->node());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingLayerName, "Popup");
    EXPECT_EQ(canvas->sortingOrder, ConnectFrame::kSortingOrder);
    StepSeconds(1);
    EXPECT_EQ(frames->lstFrameReleases.size(), 1u);  // one panel, pushed once
    EXPECT_TRUE(Shown());

    fakes.network.current = Reachability::MobileData;
    ASSERT_GT(TimeUntil([&] { return !Shown(); }, 2), 0);
    EXPECT_FLOAT_EQ(engine.clock().timeScale(), 1);
    StepSeconds(0.2f);
    EXPECT_TRUE(watcher->canCheck);
}

TEST_F(ConnectivityTest, ThePanelComesBackAfterAHideWhileTheNetworkIsStillMissing) {
    fakes.network.current = Reachability::None;
    engine.Step();
    ASSERT_TRUE(Shown());
    Panel()->btn_OpenSettingWifi->Press();  // no plug-in on the desktop: the panel only hides
    EXPECT_FLOAT_EQ(engine.clock().timeScale(), 1);
    EXPECT_FALSE(Panel()->IsShown());
    const float hiddenAt = engine.clock().unscaledTime();
    ASSERT_GT(TimeUntil([&] { return Panel()->IsShown(); }, 2), 0);
    EXPECT_NEAR(engine.clock().unscaledTime() - hiddenAt, 0.1f, 2 / 60.f);
    EXPECT_FLOAT_EQ(engine.clock().timeScale(), 0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(frames->lstFrameReleases.size(), 1u);
}

TEST_F(ConnectivityTest, OnlyThePlatformsAnswerCountsAndItsOverrideWins) {
    fakes.network.SetOverride(false);  // the --network off switch / "network off" line
    engine.Step();
    EXPECT_TRUE(Shown());
    fakes.network.SetOverride(true);
    ASSERT_GT(TimeUntil([&] { return !Shown(); }, 2), 0);
}

TEST_F(ConnectivityTest, APanelThatGoesWithItsSceneLeavesTimeRunningAndTheWatcherArmed) {
    engine.clock().SetTimeScale(0.5f);
    fakes.network.current = Reachability::None;
    engine.Step();
    ASSERT_TRUE(Shown());
    fakes.network.current = Reachability::LocalNetwork;
    engine.scenes().Load("Other");
    EXPECT_FLOAT_EQ(engine.clock().timeScale(), 1);
    StepSeconds(0.2f);
    EXPECT_TRUE(watcher->canCheck);
    EXPECT_FALSE(Shown());
}

}  // namespace
