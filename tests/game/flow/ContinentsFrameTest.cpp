// The continent chooser: the hold and self-close timers on unscaled time,
// the select button shown once, the analytics event, the tab highlights and
// the list's margins.
#include <gtest/gtest.h>

#include <string>

#include "FlowTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdmobInter.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsTemplates.h"
#include "engine/platform/Platform.h"
#include "game/menus/ConnectFrame.h"
#include "game/menus/ContinentsFrame.h"
#include "game/menus/TabManager.h"
#include "game/menus/TabMember.h"

using namespace vel;

namespace {

const char* kEventLine = "[FirebaseAnalytics] Log Event: ";

class ContinentsFrameTest : public flowtest::FlowFixture {
  protected:
    void SetUp() override {
        frames = Registry({FlowPanels::ContinentsFrameTemplate()});
        engine.Step();
        frame = frames->Push<ContinentsFrame>();
        ASSERT_NE(frame, nullptr);
        frame->SetActionHide([this](FrameBase*) { ++hides; });
    }
    bool SelectShown() { return frame->btn_Select->node().activeInHierarchy(); }
    void ChooseTab(int index) { frame->tabManager->lstTabmenber[size_t(index)]->button->Press(); }
    bool Highlighted(int index) { return frame->tabManager->lstTabmenber[size_t(index)]->objTurnOn->activeSelf(); }
    size_t Events(ScopedLogCapture& log) {
        size_t n = 0;
        for (const auto& l : log.ring().Lines())
            if (l.text.rfind(kEventLine, 0) == 0 && l.text.find("opencontinents") != std::string::npos &&
                l.text.find("name: selection") != std::string::npos)
                ++n;
        return n;
    }

    FrameManager* frames = nullptr;
    ContinentsFrame* frame = nullptr;
    int hides = 0;
};

TEST_F(ContinentsFrameTest, ATabChosenEarlyShowsSelectWhenTheHoldEndsAndKeepsThePanelOpen) {
    StepSeconds(5);
    ChooseTab(2);
    EXPECT_TRUE(Highlighted(2));
    EXPECT_FALSE(SelectShown());
    const float shown = TimeUntil([&] { return SelectShown(); }, 20);
    EXPECT_NEAR(shown, 15, 0.05f);
    StepSeconds(10);
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(frame->node().activeSelf());

    ScopedLogCapture log;
    frame->btn_Select->Press();
    EXPECT_EQ(Events(log), 1u);
    ASSERT_GT(TimeUntil([&] { return hides == 1; }, 2), 0);
    EXPECT_FALSE(frame->node().activeSelf());
}

TEST_F(ContinentsFrameTest, WithNoChoiceThePanelClosesItselfAtTheEndOfTheCount) {
    ScopedLogCapture log;
    const float closed = TimeUntil([&] { return hides == 1; }, 30);
    EXPECT_NEAR(closed, 15, 0.4f);  // the time-out, then the hide animation
    EXPECT_FALSE(SelectShown());
    EXPECT_EQ(Events(log), 0u);
    // Too late: a tab chosen after the panel closed shows nothing.
    StepSeconds(5);
    frame->HalderSelect(1);
    EXPECT_FALSE(SelectShown());
}

TEST_F(ContinentsFrameTest, AChoiceAfterTheHoldShowsSelectAtOnceAndOnlyOnce) {
    frame->timeCount = 30;  // a longer self-close time leaves room to choose after the hold
    frame->Show();
    engine.clock().SetTimeScale(0);  // the timers run on unscaled time
    StepSeconds(15.1f);
    EXPECT_FALSE(SelectShown());
    ChooseTab(0);
    EXPECT_TRUE(SelectShown());
    frame->btn_Select->node().SetActive(false);  // whatever hides it, a second choice does not bring it back
    ChooseTab(4);
    EXPECT_FALSE(Highlighted(0));
    EXPECT_TRUE(Highlighted(4));
    EXPECT_FALSE(SelectShown());
    EXPECT_EQ(frame->selectIndex, 4);
}

TEST_F(ContinentsFrameTest, TheListSpansTheHeightBetweenTheAdMargins) {
    auto* list = frame->rectScrollView.Get();
    EXPECT_NEAR(list->anchorMin().y, 800.f / 1920.f, 1e-4f);
    EXPECT_NEAR(list->anchorMax().y, 1 - 200.f / 1920.f, 1e-4f);
    EXPECT_FLOAT_EQ(list->anchorMin().x, 0);
    EXPECT_FLOAT_EQ(list->anchorMax().x, 1);
    EXPECT_NEAR(list->rect().height, 1920 - 1000, 0.5f);
    EXPECT_EQ(frame->tabManager->lstTabmenber.size(), size_t(FlowPanels::kContinentCount));
}

// The first launch's interstitial (or the "No connection" panel) covers the
// chooser for a while: its clocks wait, so the player gets the whole hold
// and the whole count once it is gone. Cases differ only in values.
struct CoverCase {
    const char* name;
    float coveredFor;           // seconds from the show
    bool choose;                // a tab chosen right after the cover
    bool noConnection = false;  // covered by the panel instead of an ad
};

class ContinentsUnderAnAd : public ContinentsFrameTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(ContinentsUnderAnAd, ItsClocksRunOnlyWhileItIsSeen) {
    const CoverCase& c = GetParam();
    AdsTemplates::Register();
    auto* admob = vel::Instantiate<AdmobManager>(*vel::Templates::Find(AdsTemplates::kAdmobManager));
    ASSERT_NE(admob, nullptr);
    AdmobInter* inter = admob->AdmobInter();
    vel::platform::PlatformOptions options;
    options.dataDir = data.path();
    options.picturesDir = data / "pictures";
    options.cameras.clear();
    options.network = !c.noConnection;
    vel::platform::Platform& platform = vel::platform::Platform::InstallDesktop(engine, options);
    // Unscaled: "No connection" stops the game's clock.
    const float shownAt = engine.clock().unscaledTime();
    if (c.noConnection) {
        ASSERT_NE(frames->Push<ConnectFrame>(), nullptr);
        engine.Step();
        ASSERT_NE(frames->BlockingVisible(), nullptr) << "the panel is up";
        ASSERT_FALSE(frame->Seen());
    } else {
        inter->IsShowing = c.coveredFor > 0;
    }
    if (c.coveredFor > 0) StepSeconds(c.coveredFor);
    inter->IsShowing = false;
    platform.network().SetOverride(true);  // the network is back: the panel goes
    EXPECT_EQ(hides, 0) << "closed under the ad";
    if (c.choose) {
        ChooseTab(1);
        ASSERT_GT(TimeUntil([&] { return SelectShown(); }, 40), 0);
        EXPECT_NEAR(engine.clock().unscaledTime() - shownAt, c.coveredFor + 15, 0.1f)
            << "the hold counts seen time only";
    } else {
        ASSERT_GT(TimeUntil([&] { return hides == 1; }, 40), 0);
        EXPECT_NEAR(engine.clock().unscaledTime() - shownAt, c.coveredFor + 15, 0.4f)
            << "the count counts seen time only";
    }
}

INSTANTIATE_TEST_SUITE_P(Covers, ContinentsUnderAnAd,
                         ::testing::Values(CoverCase{"NoAd", 0, false}, CoverCase{"TwelveSeconds", 12, false},
                                           CoverCase{"LongerThanTheCount", 20, false},
                                           CoverCase{"TwelveSecondsThenAChoice", 12, true},
                                           CoverCase{"NoAdThenAChoice", 0, true},
                                           CoverCase{"NoConnectionTwelveSeconds", 12, false, true},
                                           CoverCase{"NoConnectionThenAChoice", 12, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
