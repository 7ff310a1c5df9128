// The exit warning and the rating panel: buttons, the stars, the time scale
// the rating panel holds, its delayed close on unscaled time; the MAX MREC
// that both the warning and the settings show while open.
#include <gtest/gtest.h>

#include "../AdsTestSupport.h"
#include "PanelsTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/ApplovinManager.h"
#include "game/ads/ApplovinMrec.h"
#include "game/menus/PanelFlow.h"
#include "game/menus/RateFrame.h"
#include "game/menus/RateStar.h"
#include "game/menus/SettingFrame.h"
#include "game/menus/WarningFrame.h"

using namespace panelstest;

namespace {

// Checks how the rating panel and the exit warning open and close, and what they do to time and to
// the ads meanwhile. The rating panel holds the time scale at 0 while it shows, so its delayed
// close has to count unscaled time, and leaving by a star or by the close button brings the scale
// back to 1. The ad tests use the ads fixture with its own engine, build the panel host there and
// watch the MREC and the bottom banner as panels open and close. Lit turns the row of stars into a
// list of flags that can be compared as a whole.
std::vector<bool> Lit(const RateFrame& frame) {
    std::vector<bool> lit;
    for (const auto& star : frame.lstRateStar) lit.push_back(star->IsActive());
    return lit;
}

// The tapped star is a zero-based index, and lit is the row expected right after the tap. Where
// closes is false, the panel has to stay open with time still stopped.
struct StarCase {
    int tapped;
    std::vector<bool> lit;
    bool closes;
};

class RateStars : public ::testing::TestWithParam<StarCase> {};

TEST_P(RateStars, ATapLightsTheStarsUpToItAndClosesHalfASecondLater) {
    const StarCase& c = GetParam();
    World w;
    w.Host(MenuPanels::RateFrameTemplate());
    auto* frame = w.frames->GetFrame<RateFrame>();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->lstRateStar.size(), 5u);
    w.Step(2);
    EXPECT_EQ(vel::Time::timeScale(), 0.f);  // no scene is loading: time stands still

    frame->lstRateStar[c.tapped]->btn->Press();
    EXPECT_EQ(Lit(*frame), c.lit);
    // 0.4 s is short of the half-second delay, so the panel must still be there.
    w.Seconds(0.4f);
    EXPECT_TRUE(frame->node().activeSelf());
    w.Seconds(0.4f);  // 0.5 s of unscaled time and the hide animation
    EXPECT_EQ(!frame->node().activeSelf(), c.closes);
    // Time follows the panel: the scale is 1 again once it has closed and stays 0 while it is
    // open.
    EXPECT_EQ(vel::Time::timeScale(), c.closes ? 1.f : 0.f);
}

// A tap on index i lights i + 1 stars, so index 2 lights three. The last star is the exception:
// its tap leaves the row dark, the panel open and time stopped.
INSTANTIATE_TEST_SUITE_P(Taps, RateStars,
                         ::testing::Values(StarCase{0, {true, false, false, false, false}, true},
                                           StarCase{2, {true, true, true, false, false}, true},
                                           StarCase{4, {false, false, false, false, false}, false}),
                         [](const auto& info) { return "Star" + std::to_string(info.param.tapped); });

TEST(RateFrame, ShowingMarksTheGameRated) {
    World w;
    w.Host();
    w.Step();
    EXPECT_FALSE(w.data->PlayerData().RateGame);
    w.frames->Push<RateFrame>();
    // No step lies between Push and this check, so the show itself has to set the flag.
    EXPECT_TRUE(w.data->PlayerData().RateGame);
}

class RateDuringLoad : public ::testing::TestWithParam<bool> {};

TEST_P(RateDuringLoad, ThePauseWaitsForTheLoadAndATapMeanwhileCancelsIt) {
    const bool tap = GetParam();
    World w;
    w.engine->scenes().Register("Elsewhere", [](vel::Scene&) {});
    w.Host();
    w.engine->scenes().KeepAcrossLoads(w.frames->node().parent());  // the panel outlives the load
    w.Step();
    PanelFlow::LoadScene("Elsewhere");  // loads at the end of this frame
    auto* frame = w.frames->Push<RateFrame>();
    // The tap arrives while the load is pending, before the panel has stopped time.
    if (tap) frame->lstRateStar[1]->OnClick();
    EXPECT_TRUE(PanelFlow::IsLoading());
    w.Step(3);
    ASSERT_FALSE(PanelFlow::IsLoading());
    // Without a tap the pause that was waiting takes hold after the load; with one it is dropped
    // and the scale stays at 1.
    EXPECT_EQ(vel::Time::timeScale(), tap ? 1.f : 0.f);
    // Long enough for the half-second delay and the hide animation after a tap; without one the
    // panel must outlast it.
    w.Seconds(0.7f);
    EXPECT_EQ(frame->node().activeSelf(), !tap);
}

INSTANTIATE_TEST_SUITE_P(TapOrNot, RateDuringLoad, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("Tapped") : std::string("NotTapped");
});

TEST(RateFrame, CloseButtonGivesTimeBackAndAWaitingPauseNeverStopsItLater) {
    World w;
    w.engine->scenes().Register("Slow", [](vel::Scene&) {});
    w.Host();
    w.Step();
    auto* frame = w.frames->Push<RateFrame>();
    w.Step(2);
    EXPECT_EQ(vel::Time::timeScale(), 0.f);
    frame->closeBtn->Press();
    // The scale is back within the press itself, before any step runs.
    EXPECT_EQ(vel::Time::timeScale(), 1.f);
    EXPECT_FALSE(frame->CloseRoutineRunning());
    // A whole second gives a leftover pause the chance to show itself before the scale is checked
    // again.
    w.Seconds(1);
    EXPECT_EQ(vel::Time::timeScale(), 1.f);
    EXPECT_FALSE(frame->node().activeSelf());
}

TEST(RateFrame, StoreAddressComesFromTheSettings) {
    World w;
    w.Host();
    auto* frame = w.frames->GetFrame<RateFrame>();
    frame->storeHost = "store.example.org";
    frame->packageId = "org.example.bouquet";
    std::string opened;
    // The hook is static and captures a local by reference, so it has to be cleared before the
    // test ends.
    RateFrame::openAddress = [&](const std::string& a) { opened = a; };
    frame->OpenStorePage();
    RateFrame::openAddress = nullptr;
    EXPECT_EQ(opened, "https://store.example.org/store/apps/details?id=org.example.bouquet");
}

TEST(WarningFrame, CancelClosesAndExitGoesHome) {
    World w;
    bool homeBuilt = false;
    w.engine->scenes().Register("Home", [&](vel::Scene&) { homeBuilt = true; });
    w.Host();
    auto* frame = w.frames->Push<WarningFrame>();
    w.Step();
    frame->cancelBtn->Press();
    w.Seconds(0.5f);
    EXPECT_FALSE(frame->node().activeSelf());
    // Cancel must only close the panel; Home is built solely by the exit button below.
    EXPECT_FALSE(homeBuilt);

    frame = w.frames->Push<WarningFrame>();
    w.Step();
    frame->exitBtn->Press();
    w.Step(2);
    EXPECT_TRUE(homeBuilt);
    EXPECT_EQ(w.engine->scenes().activeScene()->name(), "Home");
}

class PanelAds : public adstest::AdsFixture {};

TEST_F(PanelAds, SettingsAndWarningShowTheMrecWhileOpen) {
    ApplovinManager* max = BuildApplovin();
    max->Init();
    // Init alone does not finish the start-up in this fake: the test has to report its completion
    // before a panel asks for the MREC.
    fakes.max.CompleteInitialization(true, "VN");
    vel::Node::Create("SoundManager")->AddComponent<SoundManager>();
    vel::Node* canvas = MenuPanels::BuildPanelHost(MenuPanels::FrameTemplates(), nullptr);
    auto* frames = canvas->GetComponentInChildren<FrameManager>();
    engine.Step();

    auto* settings = frames->Push<SettingFrame>();
    EXPECT_TRUE(max->ApplovinMrec()->IsMRECShowing());
    // Called directly and checked without a step, so the MREC must go in the call itself and not
    // at the end of the hide animation.
    settings->OnBtnClose();
    EXPECT_FALSE(max->ApplovinMrec()->IsMRECShowing());

    auto* warning = frames->Push<WarningFrame>();
    EXPECT_TRUE(max->ApplovinMrec()->IsMRECShowing());
    warning->OnCancelBtn();
    EXPECT_FALSE(max->ApplovinMrec()->IsMRECShowing());
}

// Settings and the exit warning hide the bottom banner at every show and give
// it back at every hide, however often they open (the MREC sits where the
// banner would cover it).
enum class BannerPanel { Settings, Warning };

class PanelBanner : public adstest::AdsFixture, public ::testing::WithParamInterface<BannerPanel> {};

TEST_P(PanelBanner, EveryShowHidesTheBannerAndEveryHideGivesItBack) {
    AddPlayer(2);
    ConfigAds config;
    config.TurnOnBannerCollap = true;
    config.IDBannerCollap = "banner-unit";
    // Stored before the ad manager is built, so the banner's settings are already there when it
    // starts.
    StoreConfig(config);
    AdmobManager* admob = BuildAdmob();
    vel::Node::Create("SoundManager")->AddComponent<SoundManager>();
    vel::Node* canvas = MenuPanels::BuildPanelHost(MenuPanels::FrameTemplates(), nullptr);
    auto* frames = canvas->GetComponentInChildren<FrameManager>();
    engine.Step();
    admob->AdmobBanner()->LoadAd(true);
    const auto* view = admob->AdmobBanner()->bannerView().get();
    ASSERT_NE(view, nullptr);
    // The banner has to be visible at first, or its being hidden below would prove nothing.
    ASSERT_TRUE(view->visible());

    // Several rounds, because a hide and a show that do not balance may go unnoticed the first
    // time and leave the banner stuck later.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("show number " + std::to_string(round));
        FrameBase* panel = nullptr;
        if (GetParam() == BannerPanel::Settings)
            panel = frames->Push<SettingFrame>();
        else
            panel = frames->Push<WarningFrame>();
        ASSERT_NE(panel, nullptr);
        engine.Step();
        EXPECT_FALSE(view->visible()) << "the banner is away while the panel shows";
        panel->Hide();
        // The panel gets a second to finish closing before the banner is expected back.
        StepSeconds(1);
        EXPECT_TRUE(view->visible()) << "the banner is back once the panel is closed";
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelBanner, ::testing::Values(BannerPanel::Settings, BannerPanel::Warning),
                         [](const auto& info) { return info.param == BannerPanel::Settings ? "Settings" : "Warning"; });

}  // namespace
