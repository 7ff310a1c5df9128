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
    bool Highlighted(int index) {
        return frame->tabManager->lstTabmenber[size_t(index)]->objTurnOn->activeSelf();
    }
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

}  // namespace
