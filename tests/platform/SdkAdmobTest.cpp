// The simulated AdMob SDK: start-up, full-screen load/show/close cycles,
// banners, native ads, the app-state notifier and the threads events come on.
#include <atomic>

#include "engine/core/PointerBlockers.h"
#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/sim/AdCreatives.h"
#include "engine/sdk/sim/SimAdmobSdk.h"
#include "sdk_support.h"

using namespace vel;
using namespace vel::sdk;
using sdktest::SdkFixture;

namespace {

// Fixture with the simulated SDK already started. Its helpers cover what the full-screen tests
// share: getting a loaded interstitial and writing its events down in order.
class AdmobSim : public SdkFixture {
  protected:
    void SetUp() override { Start(); }
    AdmobSdk& sdk() { return *engine->Service<AdmobSdk>(); }

    // Loads an interstitial on the main-thread setting and steps until it answers.
    std::shared_ptr<InterstitialAd> LoadInterstitial() {
        // With events on the main thread, the callback runs while frames are stepped here, so
        // loaded needs no lock. The setting stays on for the rest of the test.
        sdk().SetRaiseAdEventsOnMainThread(true);
        std::shared_ptr<InterstitialAd> loaded;
        sdk().LoadInterstitialAd("unit-inter", {},
                                 [&](std::shared_ptr<InterstitialAd> ad, const AdError*) { loaded = ad; });
        // One second covers the load latency, so the callback has run before its captured local
        // goes away. If the load is not filled, the result is null.
        Seconds(1);
        return loaded;
    }
    // Attaches a journal of every full-screen event.
    void Journal(FullScreenAd& ad, std::vector<std::string>& j) {
        // The handlers keep a reference to j, so the journal has to stay alive as long as the ad
        // can raise events.
        ad.OnAdFullScreenContentOpened.Add([&] { j.push_back("opened"); });
        ad.OnAdImpressionRecorded.Add([&] { j.push_back("impression"); });
        ad.OnAdPaid.Add(
            [&](const AdValue& v) { j.push_back("paid " + std::to_string(v.value) + " " + v.currencyCode); });
        ad.OnAdClicked.Add([&] { j.push_back("clicked"); });
        ad.OnAdFullScreenContentClosed.Add([&] { j.push_back("closed"); });
        ad.OnAdFullScreenContentFailed.Add([&](const AdError& e) { j.push_back("failed " + e.message); });
    }
};

TEST_F(AdmobSim, InitializeAnswersAfterItsLatencyWithEveryAdapter) {
    sdk().SetRaiseAdEventsOnMainThread(true);
    std::optional<InitializationStatus> status;
    std::thread::id thread;
    sdk().Initialize([&](const InitializationStatus& s) {
        status = s;
        thread = std::this_thread::get_id();
    });
    // Pins the latency to the frame: nothing after 29 frames, the answer with the 30th. The flag
    // and the callback are checked together because neither may run ahead of the other.
    Frames(29);
    EXPECT_FALSE(status);
    EXPECT_FALSE(sdk().initialized());
    Frames(1);
    ASSERT_TRUE(status);
    EXPECT_TRUE(sdk().initialized());
    EXPECT_EQ(thread, mainThread);
    int ready = 0, notReady = 0;
    // Anything other than Ready counts as not ready. Both kinds must occur, so code that reads the
    // map meets an adapter that did not start.
    for (auto& [name, a] : status->adapterStatusMap)
        (a.initializationState == AdapterStatus::State::Ready ? ready : notReady)++;
    EXPECT_GE(ready, 1);
    EXPECT_GE(notReady, 1);
}

TEST_F(AdmobSim, LoadsAnswerAfterTheLatencyWithTheConfiguredOutcome) {
    struct Case {
        AdOutcome outcome;
        bool filled;
        int code;
    } cases[] = {{AdOutcome::Fill, true, 0}, {AdOutcome::NoFill, false, 3}, {AdOutcome::Fail, false, 2}};
    // Each case loads three ad formats at once and expects them to share latency and outcome. A
    // load gives either an ad or an error: the code is 3 for NoFill and 2 for Fail.
    sdk().SetRaiseAdEventsOnMainThread(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.outcome));
        sims->options().adsOutcome = c.outcome;
        int answers = 0;
        std::shared_ptr<FullScreenAd> ad;
        std::optional<AdError> error;
        // One recorder serves the three formats through their common base. The error is copied
        // because it is examined after the callback has returned; ad keeps the last answer.
        auto record = [&](std::shared_ptr<FullScreenAd> a, const AdError* e) {
            ++answers;
            ad = a;
            if (e) error = *e;
        };
        sdk().LoadInterstitialAd("i", {}, [&](std::shared_ptr<InterstitialAd> a, const AdError* e) { record(a, e); });
        sdk().LoadAppOpenAd("o", {}, [&](std::shared_ptr<AppOpenAd> a, const AdError* e) { record(a, e); });
        sdk().LoadRewardedAd("r", {}, [&](std::shared_ptr<RewardedAd> a, const AdError* e) { record(a, e); });
        // The load takes 60 frames, so 59 must bring nothing and one more must bring all three
        // answers.
        Frames(59);
        EXPECT_EQ(answers, 0);
        Frames(1);
        EXPECT_EQ(answers, 3);
        EXPECT_EQ(ad != nullptr, c.filled);
        if (c.filled) {
            EXPECT_TRUE(ad->CanShowAd());
            EXPECT_FALSE(error);
        } else {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code, c.code);
        }
    }
}

TEST_F(AdmobSim, ShownInterstitialIsAnOverlayUntilItsCloseButtonIsTapped) {
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    std::vector<std::string> j;
    Journal(*ad, j);
    ad->Show();
    EXPECT_TRUE(sims->screen().fullScreenOpen());
    // The ad is used up the moment Show is called, before its opened event arrives, so code that
    // asks again in the same frame is told no.
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(j.empty());  // events come at the next frame step
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"opened", "impression", "paid 12345 USD"}));

    Seconds(10);  // no auto close by default: it stays until the player closes it
    EXPECT_TRUE(sims->screen().fullScreenOpen());
    // A tap in the middle of the screen misses the close button. It counts as a click on the ad
    // and leaves it open.
    Tap(540, 1200);  // the ad's body: a click, not a close
    EXPECT_TRUE(sims->screen().fullScreenOpen());
    TapCloseButton();
    EXPECT_FALSE(sims->screen().fullScreenOpen());
    // The full sequence matters: the impression and payment follow the opening, and closing comes
    // last, once.
    EXPECT_EQ(j, (std::vector<std::string>{"opened", "impression", "paid 12345 USD", "clicked", "closed"}));

    // A second Show does not throw or reopen the ad; it reports the failure through the event at
    // the next frame.
    ad->Show();  // an ad is shown once
    Frames(1);
    EXPECT_EQ(j.back(), "failed The ad has already been shown.");
    EXPECT_FALSE(sims->screen().fullScreenOpen());
}

TEST_F(AdmobSim, FullScreenAdClosesByItselfWhenAutoCloseIsSet) {
    // Set before the ad is shown; the countdown runs from Show.
    sims->options().fullScreenAutoClose = 3;
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    bool closed = false;
    ad->OnAdFullScreenContentClosed.Add([&] { closed = true; });
    ad->Show();
    // After 2.9 of 3 seconds, 0.1 is left, and the caption rounds it up to 1 s. The next 0.2
    // seconds pass the limit.
    Seconds(2.9);
    EXPECT_FALSE(closed);
    EXPECT_EQ(sims->screen().fullScreen()->caption, "Closes in 1 s");
    Seconds(0.2);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(sims->screen().fullScreenOpen());
}

TEST_F(AdmobSim, SecondFullScreenAdWhileOneIsOpenFailsToShow) {
    auto first = LoadInterstitial();
    auto second = LoadInterstitial();
    ASSERT_TRUE(first && second);
    std::vector<std::string> j;
    Journal(*second, j);
    // Order decides: the first ad takes the screen, and the second reports failure. Only the
    // second is journalled, so its single entry also shows that it never opened.
    first->Show();
    second->Show();
    Frames(1);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0], "failed Another full-screen ad is already showing.");
}

TEST_F(AdmobSim, RewardIsEarnedOnlyAfterTheRewardTime) {
    struct Case {
        // The two times lie on either side of the point where the reward is earned: one second is
        // too short, two and a half are enough.
        double closeAfter;
        bool rewarded;
    } cases[] = {{1.0, false}, {2.5, true}};
    sdk().SetRaiseAdEventsOnMainThread(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closeAfter);
        std::shared_ptr<RewardedAd> ad;
        sdk().LoadRewardedAd("r", {}, [&](std::shared_ptr<RewardedAd> a, const AdError*) { ad = a; });
        Seconds(1);
        ASSERT_TRUE(ad);
        int rewards = 0;
        ad->Show([&](const Reward&) { ++rewards; });
        Seconds(c.closeAfter);
        TapCloseButton();
        // Time goes on after closing to show that an ad closed early does not earn its reward
        // later, and that an earned one is not paid twice.
        Seconds(3);
        EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
    }
}

TEST_F(AdmobSim, EventsComeFromTheSdkThreadUnlessToldOtherwise) {
    // The flag is set after the thread id is stored, on another thread. Reading the atomic first
    // makes the id visible to the main thread as well.
    std::atomic<bool> called{false};
    std::thread::id thread;
    sdk().LoadInterstitialAd("i", {}, [&](std::shared_ptr<InterstitialAd>, const AdError*) {
        thread = std::this_thread::get_id();
        called = true;
    });
    Seconds(1);
    // Stepping makes the load come due; draining then lets the SDK thread finish before the
    // results are read here.
    sims->ads().DrainSdkThread();
    ASSERT_TRUE(called);
    EXPECT_NE(thread, mainThread);
}

TEST_F(AdmobSim, BannerViewIsDrawnWhereItSitsAndPaysWhenSeen) {
    sdk().SetRaiseAdEventsOnMainThread(true);
    // The adaptive size takes the screen's width and picks its own height, expected between 50 and
    // 90.
    const AdSize size = sdk().PortraitAnchoredAdaptiveBannerSize(AdSize::FullWidth);
    EXPECT_TRUE(size.adaptive);
    EXPECT_GE(size.height, 50);
    EXPECT_LE(size.height, 90);
    auto view = sdk().CreateBannerView("b", size, AdPosition::Bottom);
    std::vector<std::string> j;
    view->OnBannerAdLoaded.Add([&] { j.push_back("loaded"); });
    view->OnBannerAdLoadFailed.Add([&](const AdError& e) { j.push_back("failed " + std::to_string(e.code)); });
    view->OnAdPaid.Add([&](const AdValue& v) { j.push_back("paid " + std::to_string(v.value)); });

    AdRequest request;
    request.extras["collapsible"] = "bottom";
    view->LoadAd(request);
    // Hidden right after the load starts, so the ad arrives unseen. Loaded is still reported, but
    // payment waits until the view is shown.
    view->Hide();  // loaded hidden: no impression yet
    Seconds(1);
    EXPECT_EQ(j, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(sims->screen().DrawList().empty());

    view->Show();
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"loaded", "paid 2500"}));
    auto list = sims->screen().DrawList();
    ASSERT_EQ(list.size(), 1u);
    // Surface rectangles count from the top left: on the 1080 by 1920 screen, a bottom edge at
    // 1920 means the strip touches the lower border.
    const RectI r = list[0]->rect;
    EXPECT_EQ(r.w, 1080);
    EXPECT_EQ(r.y + r.h, 1920);
    EXPECT_FLOAT_EQ(view->GetHeightInPixels(), float(r.h));

    // Only later loads are affected. The reload reports code 3, while the ad already in the view
    // stays drawn.
    sims->options().adsOutcome = AdOutcome::NoFill;  // a failed reload keeps the ad on screen
    view->LoadAd(request);
    Seconds(1);
    EXPECT_EQ(j.back(), "failed 3");
    EXPECT_EQ(sims->screen().DrawList().size(), 1u);

    view->Destroy();
    // Destroying takes effect without a frame: the surface is gone, and the height reads 0, so a
    // layout that reserves space for the banner can close the gap.
    EXPECT_TRUE(sims->screen().DrawList().empty());
    EXPECT_EQ(view->GetHeightInPixels(), 0.f);
}

TEST_F(AdmobSim, MediumRectangleAtCustomPositionUsesTheScreenDensity) {
    auto view = sdk().CreateBannerView("m", AdSize::MediumRectangle(), 10, 20);
    // Ad sizes are in units of 1/160 inch. At 420 dots per inch the factor is 2.625, so 300 by 250
    // becomes 787.5 by 656.25, rounded to 788 by 656, and the position 10, 20 becomes 26, 53.
    const float d = 420.f / 160.f;
    EXPECT_FLOAT_EQ(view->GetWidthInPixels(), std::round(300 * d));
    EXPECT_FLOAT_EQ(view->GetHeightInPixels(), std::round(250 * d));
    view->LoadAd({});
    Seconds(1);
    auto* s = sims->screen().DrawList().at(0);
    EXPECT_EQ(s->kind, AdSurfaceKind::MRec);
    EXPECT_EQ(s->rect.x, std::lround(10 * d));
    EXPECT_EQ(s->rect.y, std::lround(20 * d));
}

TEST_F(AdmobSim, NativeAdsArriveOnTheSdkThreadWithTextsAndPictures) {
    sdk().SetRaiseAdEventsOnMainThread(true);  // does not apply to the native add-on
    auto loader = sdk().CreateNativeAdLoader("n");
    // The loader's callback runs on the SDK thread, so both lists are filled under a lock. They
    // are read without it further down, after the SDK thread has been drained.
    std::mutex m;
    std::vector<std::shared_ptr<NativeAd>> ads;
    std::vector<std::thread::id> threads;
    loader->OnNativeAdLoaded.Add([&](std::shared_ptr<NativeAd> ad) {
        std::lock_guard lock(m);
        ads.push_back(ad);
        threads.push_back(std::this_thread::get_id());
    });
    // One load per sample creative goes through the whole collection, so the check for a missing
    // advertiser does not depend on which creative comes first.
    for (int i = 0; i < AdCreatives::kSampleCount; ++i) loader->LoadAd({});
    Seconds(1);
    sims->ads().DrainSdkThread();
    ASSERT_EQ(ads.size(), size_t(AdCreatives::kSampleCount));
    // The advertiser text may be empty, unlike headline and body. At least one sample has to show
    // this, so that layouts are tried without it.
    bool someWithoutAdvertiser = false;
    for (size_t i = 0; i < ads.size(); ++i) {
        EXPECT_NE(threads[i], mainThread);
        EXPECT_FALSE(ads[i]->GetHeadlineText().empty());
        EXPECT_FALSE(ads[i]->GetBodyText().empty());
        EXPECT_EQ(ads[i]->GetIconImage().width, 256);
        ASSERT_EQ(ads[i]->GetImages().size(), 1u);
        EXPECT_EQ(ads[i]->GetImages()[0].width, 1200);
        EXPECT_EQ(ads[i]->GetImages()[0].height, 628);
        someWithoutAdvertiser |= ads[i]->GetAdvertiserText().empty();
    }
    EXPECT_TRUE(someWithoutAdvertiser);

    Node* field = Node::Create("advertiser");
    EXPECT_TRUE(ads[0]->RegisterAdvertiserTextView(field));
    EXPECT_FALSE(ads[0]->RegisterBodyTextView(nullptr));
    // Null nodes are skipped and not counted, while the same node given twice counts twice: 2 of
    // the 3 entries.
    EXPECT_EQ(ads[0]->RegisterImageViews({field, nullptr, field}), 2);
    EXPECT_EQ(ads[0]->RegisteredNodes(NativeAd::Asset::Advertiser), std::vector<Node*>{field});
}

TEST_F(AdmobSim, AppPauseAndResumeReachTheAppStateNotifier) {
    std::vector<AppState> states;
    sdk().appStateNotifier().AppStateChanged.Add([&](AppState s) { states.push_back(s); });
    Frames(1);
    // The notifier passes these on within the call, as no frame is stepped before the check. It
    // compares with its last state, so the repeated pause adds nothing.
    engine->SendAppPause(true);
    engine->SendAppPause(true);  // a repeat is not a change
    engine->SendAppPause(false);
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

TEST_F(AdmobSim, OpenFullScreenAdTakesThePointerFromEverythingBelow) {
    auto* blockers = engine->Service<PointerBlockers>();
    ASSERT_TRUE(blockers);
    EXPECT_FALSE(blockers->Blocks({540, 960}));
    auto ad = LoadInterstitial();
    ad->Show();
    // Blocking starts with Show itself, before any event or frame, and reaches the corner too, so
    // a tap in the same frame cannot fall through to the game.
    EXPECT_TRUE(blockers->Blocks({540, 960}));
    EXPECT_TRUE(blockers->Blocks({1, 1}));
    TapCloseButton();
    EXPECT_FALSE(blockers->Blocks({540, 960}));

    auto view = sdk().CreateBannerView("b", AdSize::Banner(), AdPosition::Bottom);
    view->LoadAd({});
    Seconds(1);
    // Pointer positions count from the bottom left, unlike the surface rectangles, so y=10 lies
    // inside the strip at the lower edge. A banner blocks only its own area, not the whole screen
    // as a full-screen ad does.
    EXPECT_TRUE(blockers->Blocks({540, 10}));    // bottom-left origin: inside the strip
    EXPECT_FALSE(blockers->Blocks({540, 960}));  // the rest of the screen is the game's
}

}  // namespace
