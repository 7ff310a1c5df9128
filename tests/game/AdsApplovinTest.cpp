// AppLovin MAX: start-up, interstitial capping and back-off, rewarded
// contract, MREC, revenue events — on the SDK test double.
#include <gtest/gtest.h>

#include "AdsTestSupport.h"

using namespace vel;
using adstest::AdsFixture;
using adstest::Count;
using Call = sdk::FakeMaxSdk::Call;

// Drives the MAX ad components through the SDK test double: a test starts the manager, raises SDK
// events by hand on fakes.max, steps the engine, then reads the recorded SDK calls, log lines and
// reported events. Start() must come before the inter(), reward() and mrec() accessors, since they
// go through the manager it stores. Time moves only when the engine steps, at 60 frames a second,
// so delays are measured in frames and exact comparisons with Now() hold. Call counts accumulate
// over a test and include the loads made at start-up.
class AdsApplovin : public AdsFixture {
  protected:
    // Init alone only begins the start-up. The test then plays the SDK's part by completing the
    // initialization, and the components load their ads only if that reports success.
    ApplovinManager* Start(bool success = true) {
        manager = BuildApplovin();
        manager->Init();
        fakes.max.CompleteInitialization(success, "VN");
        return manager;
    }
    // The target is an absolute frame number, not a number of steps, so a frame already reached
    // does nothing.
    void StepToFrame(long long frame) {
        while (Time::frameCount() < frame) engine.Step();
    }
    // Frames until the SDK has seen `count` calls of `what` (max frames: -1).
    int FramesUntilCalls(const std::string& what, size_t count, int maxFrames = 5000) {
        // The count is checked before each step, so calls already made give 0. The default limit
        // leaves room for the longest back-off, 64 s or 3840 frames.
        for (int f = 0; f <= maxFrames; ++f) {
            if (fakes.max.CallsOf(what).size() >= count) return f;
            engine.Step();
        }
        return -1;
    }
    ApplovinInter& inter() { return *manager->ApplovinInter(); }
    ApplovinReward& reward() { return *manager->ApplovinReward(); }
    ApplovinMrec& mrec() { return *manager->ApplovinMrec(); }
    const std::string& interUnit() { return inter().InterstitialAdUnitId; }
    const std::string& rewardUnit() { return reward().adUnitId; }

    // Null until Start runs. A test that calls BuildApplovin itself has to keep its own pointer,
    // because the accessors above dereference this one.
    ApplovinManager* manager = nullptr;
};

TEST_F(AdsApplovin, ASuccessfulStartStartsTheThreeComponentsInOrder) {
    Start();
    EXPECT_EQ(fakes.max.initializeCalls, 1);
    EXPECT_EQ(Count(log, "[MaxSDK]MAX SDK Initialized"), 1u);
    std::vector<std::string> what;
    // The whole call list is compared, so an extra, missing or reordered SDK call fails the test,
    // not just a wrong count.
    for (const auto& c : fakes.max.calls) what.push_back(c.what);
    EXPECT_EQ(what, (std::vector<std::string>{"InitializeSdk", "LoadInterstitial", "LoadRewardedAd", "CreateMRec",
                                              "StartMRecAutoRefresh", "SetMRecExtraParameter"}));
    const auto& state = fakes.max.mrecs.at(mrec().mrecAdUnitId);
    EXPECT_EQ(state.position, sdk::MaxAdViewPosition::BottomCenter);
    EXPECT_FALSE(state.visible) << "created hidden";
    EXPECT_TRUE(state.autoRefresh);
    EXPECT_EQ(state.extras.at("adaptive_mrec"), "true");
    EXPECT_EQ(Count(log, "ApplovinInter - Init"), 1u);
}

TEST_F(AdsApplovin, AFailedStartLoadsNothingAndNeverShowsTheKey) {
    // Built by hand because Start() would run Init before the key could be replaced.
    auto* m = BuildApplovin();
    m->MaxSdkKey = "SECRET-MAX-KEY-0123456789";
    m->Init();
    fakes.max.CompleteInitialization(false, "VN");
    EXPECT_EQ(Count(log, "[MASDK] MAX initialize failed, country = VN"), 1u);
    EXPECT_EQ(fakes.max.calls.size(), 1u) << "only InitializeSdk";
    // Each line the ring holds is searched, not only the failure message, so the key leaking
    // through another log line is caught too.
    for (const auto& l : log.ring().Lines()) EXPECT_EQ(l.text.find("SECRET-MAX-KEY"), std::string::npos) << l.text;
}

// Needs no fixture, as RetryDelay is a pure function of the attempt number, counted from 1:
// attempt 1 gives 2 s, attempt 6 gives 64 s, and later attempts stay there.
TEST(AdsApplovinBackOff, RetryDelaysDoubleUpTo64Seconds) {
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt) EXPECT_EQ(ApplovinInter::RetryDelay(attempt), expected[attempt - 1]);
}

TEST_F(AdsApplovin, InterstitialLoadFailuresBackOffAndASuccessResets) {
    Start();
    std::vector<int> waits;
    for (int i = 0; i < 7; ++i) {
        fakes.max.Interstitial.OnAdLoadFailedEvent.Invoke(interUnit(), {sdk::MaxErrorCode::NoFill, "No fill"});
        // Start-up made the first load, so failure i is answered by load number i + 2. Waiting for
        // each retry before the next failure keeps the delays from overlapping.
        waits.push_back(FramesUntilCalls("LoadInterstitial", static_cast<size_t>(i + 2)));
    }
    // The delays in frames at 60 a second: 2 s is 120 and 64 s is 3840, reached on the sixth
    // failure and repeated on the seventh. One frame of tolerance covers the step on which a timer
    // fires.
    const int expected[] = {120, 240, 480, 960, 1920, 3840, 3840};
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(waits[i], expected[i], 1) << i;
    EXPECT_EQ(Count(log, "ApplovinInter-Interstitial failed to load with error code:NoFill"), 7u);
    fakes.max.Interstitial.OnAdLoadedEvent.Invoke(interUnit(), {});
    EXPECT_EQ(inter().interstitialRetryAttempt, 0);
    fakes.max.Interstitial.OnAdLoadFailedEvent.Invoke(interUnit(), {sdk::MaxErrorCode::NoFill, "No fill"});
    // Eight loads exist by now, one from start-up and seven retries, so the ninth is the retry
    // after the reset. It comes after 2 s again instead of 64 s.
    EXPECT_NEAR(FramesUntilCalls("LoadInterstitial", 9), 120, 1);
}

TEST_F(AdsApplovin, ShowInterChecksTheRewardFirstThenTheSwitchThenItsOwnCapping) {
    struct Case {
        const char* name;
        bool turnOnInter;
        float sinceReward, sinceInter;
        const char* line;
    };
    // The second row breaks two rules at once, and the reward line it expects proves that the
    // reward check runs before the switch. The 14.9 s and 15 s rows fix the boundary: a gap
    // exactly equal to the capping time is enough.
    const Case cases[] = {
        {"clear", true, 100, 100, "AppovinInter-Show Inter-lasTime"},
        {"reward 10 s ago, switch off", false, 10, 100, "ApplovinInter - ShowInter - to close Reward"},
        {"switch off", false, 100, 100, "ApplovinInter - ShowInter - TurnOnInter:false"},
        {"inter 14.9 s ago", true, 100, 14.9f, "ApplovinInter - ShowInter - to close Inter"},
        {"inter 15 s ago", true, 100, 15, "AppovinInter-Show Inter-lasTime"},
        {"reward 15 s ago", true, 15, 100, "AppovinInter-Show Inter-lasTime"},
    };
    Start();
    // Frame 180 is 3 s. The larger ages therefore put the last show at a negative time, such as 3
    // - 100 = -97, which the capping check must accept.
    StepToFrame(180);
    ASSERT_EQ(Now(), 3.f);
    for (const Case& c : cases) {
        log.ring().Clear();
        ConfigAds config;
        config.TurnOnInter = c.turnOnInter;
        StoreConfig(config);
        reward().lastTimeShow = Now() - c.sinceReward;
        inter().lastTimeShowInter = Now() - c.sinceInter;
        // Calls pile up over the rows, so each row compares with the count taken just before its
        // own ShowInter.
        const size_t shows = fakes.max.CallsOf("ShowInterstitial").size();
        inter().ShowInter();
        // Logged once in each row, refused ones included, so this line does not prove a show. The
        // SDK call count below does.
        EXPECT_EQ(Count(log, "AppovinInter-Show Inter"), 1u) << c.name;
        EXPECT_EQ(Count(log, c.line), 1u) << c.name;
        const bool shown = std::string(c.line) == "AppovinInter-Show Inter-lasTime";
        EXPECT_EQ(fakes.max.CallsOf("ShowInterstitial").size(), shows + (shown ? 1 : 0)) << c.name;
        if (shown) {
            EXPECT_TRUE(inter().IsInterShowing()) << c.name;
            EXPECT_EQ(inter().LastTimeShowInter(), Now()) << c.name;
        }
    }
}

// The MAX interstitial's gap is the configuration's InterCappingTime too,
// whatever it is (rows with a gap other than the 15 s loading time).
struct MaxPacingRow {
    // All three numbers are seconds; sinceInter and sinceReward are the ages of the last shows
    // when ShowInter is called.
    float gap;
    float sinceInter, sinceReward;
    bool shown;
};

class AdsApplovinPacing : public AdsApplovin, public ::testing::WithParamInterface<MaxPacingRow> {};

TEST_P(AdsApplovinPacing, TheGapIsTheConfiguredCappingTime) {
    const MaxPacingRow& r = GetParam();
    Start();
    // 7200 frames are 120 s, so even an age of 100 s gives a show time after zero.
    StepToFrame(60 * 120);
    ConfigAds config;
    config.InterCappingTime = r.gap;
    // Kept different from each row's gap, so using the loading time by mistake shows up: with a
    // gap of 30, an interstitial 15 s old would wrongly pass.
    config.TimeLoading = 15;
    StoreConfig(config);
    reward().lastTimeShow = Now() - r.sinceReward;
    inter().lastTimeShowInter = Now() - r.sinceInter;
    const size_t shows = fakes.max.CallsOf("ShowInterstitial").size();
    inter().ShowInter();
    EXPECT_EQ(fakes.max.CallsOf("ShowInterstitial").size(), shows + (r.shown ? 1 : 0));
}

// The same gap applies to both ages, and both must reach it. With a gap of 30, ages 30 and 100
// show, while 100 and 20 are refused because of the reward.
INSTANTIATE_TEST_SUITE_P(Rows, AdsApplovinPacing,
                         ::testing::Values(MaxPacingRow{30, 15, 100, false}, MaxPacingRow{30, 29.9f, 100, false},
                                           MaxPacingRow{30, 30, 100, true}, MaxPacingRow{30, 100, 20, false},
                                           MaxPacingRow{30, 100, 30, true}, MaxPacingRow{8, 8, 100, true},
                                           MaxPacingRow{8, 7.9f, 100, false}, MaxPacingRow{8, 100, 8, true},
                                           MaxPacingRow{8, 100, 7.9f, false}, MaxPacingRow{45, 45, 100, true}),
                         [](const auto& info) {
                             // GoogleTest names may hold no dot and must be unique, so seconds
                             // become whole tenths: the row 8, 7.9, 100 is named
                             // Gap80Inter79Reward1000.
                             const MaxPacingRow& r = info.param;
                             return "Gap" + std::to_string(int(r.gap * 10)) + "Inter" +
                                    std::to_string(int(r.sinceInter * 10)) + "Reward" +
                                    std::to_string(int(r.sinceReward * 10));
                         });

TEST_F(AdsApplovin, ShowInterGoesToTheSdkWithoutAReadyAdAndIgnoresAdmob) {
    AddPlayer(2);
    auto* admob = BuildAdmob();
    Start();
    StepSeconds(20);
    // One second is well inside the capping time, so the show below would be refused if the AdMob
    // times counted.
    admob->AdmobInter()->LastTimeShow = Now() - 1;
    admob->AdmobReward()->LastTimeShowInter = Now() - 1;
    // Unlike the rewarded ad, the interstitial is handed to the SDK without asking first whether
    // it is ready.
    EXPECT_FALSE(fakes.max.IsInterstitialReady(interUnit()));
    inter().ShowInter("placement");
    ASSERT_EQ(fakes.max.CallsOf("ShowInterstitial").size(), 1u);
    EXPECT_EQ(fakes.max.CallsOf("ShowInterstitial")[0], (Call{"ShowInterstitial", interUnit(), "placement"}));
    EXPECT_EQ(inter().LastTimeShowInter(), Now()) << "the capping time starts anyway";
}

TEST_F(AdsApplovin, HiddenAndDisplayFailedClearTheFlagTakeTheTimeAndReload) {
    Start();
    StepSeconds(20);
    inter().ShowInter();
    fakes.max.Interstitial.OnAdDisplayedEvent.Invoke(interUnit(), {});
    ASSERT_EQ(fakes.appsflyer.events.size(), 1u);
    EXPECT_EQ(fakes.appsflyer.events[0].name, "ad_displayed_banner");
    // Moves the clock away from the show time, so the check after the hidden event passes only if
    // that event takes the time again.
    StepSeconds(3);
    fakes.max.Interstitial.OnAdHiddenEvent.Invoke(interUnit(), {});
    EXPECT_FALSE(inter().IsInterShowing());
    EXPECT_EQ(inter().LastTimeShowInter(), Now());
    // One load from start-up and one from the hidden event.
    EXPECT_EQ(fakes.max.CallsOf("LoadInterstitial").size(), 2u);
    // The hidden event restarted the capping time, so the next show needs a fresh wait of more
    // than 15 s.
    StepSeconds(20);
    inter().ShowInter();
    fakes.max.Interstitial.OnAdDisplayFailedEvent.Invoke(interUnit(), {sdk::MaxErrorCode::FullscreenAdNotReady, ""},
                                                         {});
    EXPECT_FALSE(inter().IsInterShowing());
    EXPECT_EQ(fakes.max.CallsOf("LoadInterstitial").size(), 3u);
    EXPECT_EQ(Count(log, "ApplovinInter-Interstitial failed to display with error code: :FullscreenAdNotReady"), 1u);
}

TEST_F(AdsApplovin, ADisplayFailureRaisedInsideTheShowCallLeavesNothingShowing) {
    // The flag and the time are set before the SDK call, which may fail at once.
    Start();
    StepSeconds(20);
    // Makes the fake raise the display failure from inside its show call, before ShowInter has
    // returned.
    fakes.max.failShowsWith = sdk::MaxErrorInfo{sdk::MaxErrorCode::FullscreenAdNotReady, "expired"};
    inter().ShowInter("placement");
    ASSERT_EQ(fakes.max.CallsOf("ShowInterstitial").size(), 1u);
    EXPECT_FALSE(inter().IsInterShowing()) << "the failure came before the call returned";
    EXPECT_EQ(inter().LastTimeShowInter(), Now());
    EXPECT_EQ(fakes.max.CallsOf("LoadInterstitial").size(), 2u) << "reloaded";

    std::vector<bool> answers;
    // Readiness is set because ShowReward answers false without reaching the SDK when no ad is
    // ready, and that path would give the same answer here.
    fakes.max.readyUnits[rewardUnit()] = true;
    reward().ShowReward([&answers](bool granted) { answers.push_back(granted); });
    EXPECT_FALSE(reward().IsShowing());
    // Exactly one false: the callback has to be stored before the SDK call, or a failure raised
    // inside that call would find nothing to answer.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(reward().HasPendingCallback());
}

TEST_F(AdsApplovin, RewardCallbackContract) {
    Start();
    std::vector<bool> answers;
    auto record = [&answers](bool granted) { answers.push_back(granted); };

    reward().ShowReward(record);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "no ad ready: false at once";
    EXPECT_FALSE(reward().HasPendingCallback());

    fakes.max.readyUnits[rewardUnit()] = true;
    StepSeconds(1);
    reward().ShowReward(record);
    EXPECT_EQ(fakes.max.CallsOf("ShowRewardedAd").size(), 1u);
    EXPECT_TRUE(reward().IsShowing());
    EXPECT_EQ(reward().LastTimeShow(), Now());
    fakes.max.Rewarded.OnAdReceivedRewardEvent.Invoke(rewardUnit(), {}, {});
    // The repeated reward event adds no second true, since the callback is used up by the first
    // one.
    fakes.max.Rewarded.OnAdReceivedRewardEvent.Invoke(rewardUnit(), {}, {});
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));

    reward().ShowReward(record);
    fakes.max.Rewarded.OnAdHiddenEvent.Invoke(rewardUnit(), {});
    EXPECT_EQ(answers.size(), 2u) << "closed without the reward: no answer";
    EXPECT_TRUE(reward().HasPendingCallback());
    EXPECT_FALSE(reward().IsShowing());

    // The callback left pending by the closed ad is replaced, not queued: the failure below adds a
    // single false, making three answers in all.
    reward().ShowReward(record);
    fakes.max.Rewarded.OnAdDisplayFailedEvent.Invoke(rewardUnit(), {}, {});
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false})) << "a display failure answers false";

    ConfigAds off;
    // With rewarded ads switched off, the callback gets true at once, so the player receives the
    // reward without an ad.
    off.TurnOnReward = false;
    StoreConfig(off);
    reward().ShowReward(record);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Count(log, "ApplovinInter - ShowInter - TurnOnReward:false"), 1u);
}

TEST_F(AdsApplovin, AnInterstitialWaitsForTheCappingAfterARewardedShow) {
    Start();
    StepSeconds(30);
    fakes.max.readyUnits[rewardUnit()] = true;
    reward().ShowReward([](bool) {});
    // The reward was shown at 30 s and the interstitial is asked for at 40 s. The gap of 10 s is
    // below the default 15 s, so it is refused.
    StepSeconds(10);
    inter().ShowInter();
    EXPECT_EQ(Count(log, "ApplovinInter - ShowInter - to close Reward"), 1u);
    EXPECT_TRUE(fakes.max.CallsOf("ShowInterstitial").empty());
}

TEST_F(AdsApplovin, RewardedLoadFailuresBackOffLikeTheInterstitial) {
    Start();
    fakes.max.Rewarded.OnAdLoadFailedEvent.Invoke(rewardUnit(), {});
    // Load number 2 is the first retry, after 2 s, and load number 3 below comes after 4 s. The
    // unit has its own attempt counter, which a successful load sets back to zero.
    EXPECT_NEAR(FramesUntilCalls("LoadRewardedAd", 2), 120, 1);
    fakes.max.Rewarded.OnAdLoadFailedEvent.Invoke(rewardUnit(), {});
    EXPECT_NEAR(FramesUntilCalls("LoadRewardedAd", 3), 240, 1);
    fakes.max.Rewarded.OnAdLoadedEvent.Invoke(rewardUnit(), {});
    EXPECT_EQ(reward().retryAttempt, 0);
}

TEST_F(AdsApplovin, MrecShowsAtTheBottomCentreAndReportsItsLoads) {
    Start();
    const std::string unit = mrec().mrecAdUnitId;
    mrec().ShowMRec(true);
    EXPECT_TRUE(mrec().IsMRECShowing());
    EXPECT_TRUE(fakes.max.mrecs.at(unit).visible);
    EXPECT_EQ(fakes.max.CallsOf("UpdateMRecPosition").size(), 1u);
    mrec().ShowMRec(false);
    EXPECT_FALSE(fakes.max.mrecs.at(unit).visible);
    // Showing and hiding do not count as loaded; only the SDK's loaded event sets this.
    EXPECT_FALSE(mrec().LoadedMREC());
    fakes.max.MRec.OnAdLoadFailedEvent.Invoke(unit, {});
    EXPECT_EQ(Count(log, "ApplovinMrec - OnMRecAdLoadFailedEvent"), 1u);
    fakes.max.MRec.OnAdLoadedEvent.Invoke(unit, {});
    EXPECT_TRUE(mrec().LoadedMREC());
    // The failed load reported nothing. The single event comes from the successful load, although
    // the banner is hidden at that moment.
    ASSERT_EQ(fakes.appsflyer.events.size(), 1u);
    EXPECT_EQ(fakes.appsflyer.events[0].name, "ad_displayed_MREC");
}

TEST_F(AdsApplovin, RevenueGoesToAnalyticsWithSixParametersAndANumericValue) {
    Start();
    sdk::MaxAdInfo info;
    info.adUnitIdentifier = interUnit();
    info.adFormat = "INTER";
    info.networkName = "AppLovin Exchange";
    info.revenue = 0.0125;
    fakes.max.Interstitial.OnAdRevenuePaidEvent.Invoke(interUnit(), info);
    // The same info is reused with only the format changed, so the second event is checked by its
    // format alone.
    info.adFormat = "MREC";
    fakes.max.MRec.OnAdRevenuePaidEvent.Invoke(mrec().mrecAdUnitId, info);
    ASSERT_EQ(fakes.analytics.events.size(), 2u);
    const auto& p = fakes.analytics.events[0].parameters;
    ASSERT_EQ(p.size(), 6u);
    const char* names[] = {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(p[i].name, names[i]);
    EXPECT_EQ(std::get<std::string>(p[0].value), "AppLovin");
    EXPECT_EQ(std::get<std::string>(p[1].value), "AppLovin Exchange");
    // std::get throws if the variant holds another type, so this also proves that the revenue was
    // sent as a number and not as text.
    EXPECT_EQ(std::get<double>(p[4].value), 0.0125);
    EXPECT_EQ(std::get<std::string>(p[5].value), "USD");
    EXPECT_EQ(std::get<std::string>(fakes.analytics.events[1].parameters[3].value), "MREC");
    EXPECT_TRUE(fakes.appsflyer.revenues.empty()) << "MAX revenue goes to analytics only";
}

TEST_F(AdsApplovin, ADestroyedComponentNoLongerHearsTheSdk) {
    Start();
    const size_t loads = fakes.max.CallsOf("LoadInterstitial").size();
    // The accessors go through the manager, so they must not be used from here on. That is why the
    // events below carry a literal unit name.
    Destroy(&manager->node());
    engine.Step();
    fakes.max.Interstitial.OnAdHiddenEvent.Invoke("any", {});
    fakes.max.Interstitial.OnAdLoadFailedEvent.Invoke("any", {});
    // A first retry would come after 120 frames, so 200 are enough to expose a handler or timer
    // that outlived the component.
    engine.Run(200);
    EXPECT_EQ(fakes.max.CallsOf("LoadInterstitial").size(), loads);
    EXPECT_TRUE(fakes.max.Interstitial.OnAdHiddenEvent.empty());
}
