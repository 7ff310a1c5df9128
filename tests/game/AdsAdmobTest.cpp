// AdMob: start-up and load sequence, interstitial, app-open, rewarded,
// banner and MREC, on the SDK test double and the stepped clock.
#include <gtest/gtest.h>

#include <chrono>

#include "AdsTestSupport.h"
#include "game/ads/AdmobInterAOA.h"
#include "game/ads/AdmobMrec.h"
#include "game/ads/ApplovinManager.h"

using namespace vel;
using adstest::AdsFixture;
using adstest::Count;
using sdk::AdFormat;

namespace {

// Each slot has its own id, so the unit in a request tells which slot asked for it. Fields not
// named here keep the defaults of ConfigAds, and several tests rely on its 15 s interstitial gap.
ConfigAds Units() {
    ConfigAds c;
    c.IDInterAOA = "aoa-unit";
    c.IDInter = "inter-unit";
    c.IDOpenAds = "open-unit";
    c.IDReward = "reward-unit";
    c.IDBannerCollap = "banner-unit";
    c.IDBannerMrec = "mrec-unit";
    c.IDNative = "native-unit";
    return c;
}

std::string ParamText(const sdk::FakeFirebaseAnalytics::Event& e, const std::string& name) {
    for (const auto& p : e.parameters)
        if (p.name == name) return std::get<std::string>(p.value);
    return "<none>";
}

}  // namespace

// The usual path is Arrange, then StartAll, then Fill or FailOf to answer the requests that the
// components have left in the SDK double. Nothing is answered by itself, so a request stays
// pending until the test decides its outcome.
class AdsAdmob : public AdsFixture {
  protected:
    // A player at this launch, the configuration, and the manager (not started).
    AdmobManager* Arrange(int timeOpenApp = 2, ConfigAds config = Units(), bool rateGame = true) {
        // The defaults describe a second launch by a player who has passed the progress gate, so a
        // plain Arrange() leaves the start-up unit out and lets interstitials through.
        StoreConfig(config);
        AddPlayer(timeOpenApp, rateGame);
        manager = BuildAdmob(false);
        return manager;
    }
    // Starts the SDK and runs the whole load sequence.
    void StartAll() {
        // The loads begin when the SDK reports that it is ready and then spread over the next four
        // frames, so five frames cover the whole sequence.
        manager->Init();
        fakes.admob.CompleteInitialization();
        engine.Run(5);
    }
    // Answers the oldest pending load of a format with an ad.
    std::shared_ptr<sdk::FullScreenAd> Fill(AdFormat format) {
        // Returns null when no load of that format is pending; tests use this as proof that a
        // component did or did not ask. The returned pointer lets them raise the ad's events
        // later.
        const auto& pending = fakes.admob.pendingLoads();
        for (size_t i = 0; i < pending.size(); ++i)
            if (pending[i].format == format) return fakes.admob.SucceedLoad(i);
        return nullptr;
    }
    // The result says whether there was a load to fail, so an ASSERT_TRUE around it also proves
    // that a request had been made.
    bool FailOf(AdFormat format, sdk::AdError error = {3, "No fill."}) {
        const auto& pending = fakes.admob.pendingLoads();
        for (size_t i = 0; i < pending.size(); ++i)
            if (pending[i].format == format) return fakes.admob.FailLoad(error, i);
        return false;
    }
    // Does nothing when the frame has already passed.
    void StepToFrame(long long frame) {
        while (Time::frameCount() < frame) engine.Step();
    }
    size_t PendingOf(AdFormat format) const {
        size_t n = 0;
        for (const auto& p : fakes.admob.pendingLoads()) n += p.format == format;
        return n;
    }
    // Frames stepped until a load of that format is pending (max frames: -1).
    int FramesUntilLoad(AdFormat format, int maxFrames = 2000) {
        // The queue is looked at before each step, so 0 means that a load was already waiting and
        // 120 means that it appeared during the 120th step, 2 s later.
        for (int f = 0; f <= maxFrames; ++f) {
            if (PendingOf(format) > 0) return f;
            engine.Step();
        }
        return -1;
    }
    // These accessors dereference manager, which is null until Arrange has run.
    AdmobInter& inter() { return *manager->AdmobInter(); }
    AdmobReward& reward() { return *manager->AdmobReward(); }
    AdmobAOA& aoa() { return *manager->AdmobAOA(); }
    AdmobBanner& banner() { return *manager->AdmobBanner(); }

    AdmobManager* manager = nullptr;
};

// Start-up ---------------------------------------------------------------------------

TEST_F(AdsAdmob, WithoutWaitingTheSdkStartsInTheFrameOfInit) {
    Arrange();
    manager->Init();
    // No frame is stepped between Init and this line, so the SDK must have been started inside the
    // call itself.
    EXPECT_EQ(fakes.admob.initializeCalls, 1);
    EXPECT_TRUE(fakes.admob.raiseOnMainThread);
    EXPECT_TRUE(fakes.admob.iosAppPause);
    // Log lines are compared by their exact text, including this spelling; changing the message in
    // the game code breaks the count here.
    EXPECT_EQ(Count(log, "AdmobManager-Init-WaitingFirebabse"), 1u);
    EXPECT_EQ(Count(log, "AdmobManager-RealInit-WaitingFirebabse"), 1u);
    manager->Init();
    EXPECT_EQ(fakes.admob.initializeCalls, 1) << "once per run";
}

struct WaitCase {
    const char* name;
    int fetchAfterFrames;  // -1: never; 0: before Init
    // Seconds after Init when the SDK starts. Each 0.1 s wait ends on the
    // first frame at or past it: 7 frames of 1/60 s.
    double earliest, latest;
};
// Built on AdsFixture, not AdsAdmob, because the test constructs both managers itself and keeps
// waitingFirebase as the template sets it.
class AdsAdmobWait : public AdsFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(AdsAdmobWait, WaitingEndsWhenTheFetchHasFinishedOrAfterItsLimit) {
    const WaitCase& c = GetParam();
    auto* fm = Build<FirebaseManager>(AdsTemplates::kFirebaseManager);
    auto* m = Build<AdmobManager>(AdsTemplates::kAdmobManager);
    // The cases mean nothing without waiting, so a template that has it switched off stops the
    // test here.
    ASSERT_TRUE(m->waitingFirebase);
    engine.Step();
    // Answers the three Firebase stages in the order in which they are reached: dependencies,
    // defaults, then the fetch.
    auto fetch = [&] {
        fakes.firebase.Answer(sdk::DependencyStatus::Available);
        fakes.remoteConfig.CompleteSetDefaults();
        fakes.remoteConfig.CompleteFetch();
    };
    if (c.fetchAfterFrames == 0) fetch();
    // Taken before Init so that a start inside the call measures as 0, which is what the "fetched
    // before" row demands.
    const double start = Time::realtimeSinceStartup();
    m->Init();
    double startedAt = -1;
    // The start is looked for before the fetch and the step of each round. 400 frames are 6.67 s,
    // beyond the longest allowed wait; if the SDK never starts, startedAt stays -1 and the lower
    // bound fails.
    for (int frame = 1; frame < 400 && startedAt < 0; ++frame) {
        if (fakes.admob.initializeCalls > 0) startedAt = Time::realtimeSinceStartup() - start;
        if (frame == c.fetchAfterFrames) fetch();
        if (startedAt < 0) engine.Step();
    }
    EXPECT_EQ(fm->IsConfigFetched(), c.fetchAfterFrames >= 0);
    // The small tolerance absorbs rounding in the summed frame times.
    EXPECT_GE(startedAt, c.earliest - 1e-6);
    EXPECT_LE(startedAt, c.latest);
}
// Polls fall every 7 frames. After a fetch at about 1 s the next poll is at 63 frames, or 1.05 s,
// inside the second row. Without a fetch, 31 waits of 7 frames give 217 / 60 = 3.617 s as the
// upper bound.
INSTANTIATE_TEST_SUITE_P(Cases, AdsAdmobWait,
                         ::testing::Values(WaitCase{"fetched before", 0, 0, 0},
                                           WaitCase{"fetched at 1 s", 60, 1.0, 1.1},
                                           WaitCase{"never fetched", -1, 3.1, 31 * 7 / 60.0 + 1e-6}));

TEST_F(AdsAdmob, AdapterStatesAreLoggedAsTheyAre) {
    Arrange();
    manager->Init();
    sdk::InitializationStatus status;
    // One adapter that is ready and one that is not, with different descriptions and latencies, so
    // mixed-up fields would show in the expected lines.
    status.adapterStatusMap["AdapterA"] = {sdk::AdapterStatus::State::Ready, "ok", 12};
    status.adapterStatusMap["AdapterB"] = {sdk::AdapterStatus::State::NotReady, "timeout", 30000};
    fakes.admob.CompleteInitialization(status);
    EXPECT_EQ(Count(log, "[AdmobManager] Adapter AdapterA initialized, description = ok, latency = 12"), 1u);
    EXPECT_EQ(Count(log, "[AdmobManager] Adapter AdapterB initialize failed, description = timeout, latency = 30000"),
              1u);
    // The adapter that is not ready is logged as a warning and the ready one is not, hence exactly
    // one.
    EXPECT_EQ(log.ring().Count(LogLevel::Warning), 1u);
}

TEST_F(AdsAdmob, LoadSequenceLoadsOneFormatPerFrameInOrder) {
    Arrange(1);
    manager->Init();
    fakes.admob.CompleteInitialization();
    // The interstitial is requested within the SDK's answer itself, before any frame. The later
    // formats each take one step, and as nothing is answered here, the pending list keeps them in
    // order of request.
    ASSERT_EQ(fakes.admob.pendingLoads().size(), 1u);
    EXPECT_EQ(fakes.admob.pendingLoads()[0].adUnitId, "aoa-unit") << "first launch: the start-up unit";
    engine.Step();
    ASSERT_EQ(fakes.admob.pendingLoads().size(), 2u);
    EXPECT_EQ(fakes.admob.pendingLoads()[1].format, AdFormat::AppOpen);
    EXPECT_EQ(fakes.admob.pendingLoads()[1].adUnitId, "open-unit");
    engine.Step();
    ASSERT_EQ(fakes.admob.pendingLoads().size(), 3u);
    EXPECT_EQ(fakes.admob.pendingLoads()[2].format, AdFormat::Rewarded);
    // Banners and native ads do not go through the pending list; they have lists of their own,
    // which must still be empty before their turn.
    EXPECT_TRUE(fakes.admob.banners().empty());
    engine.Step();
    ASSERT_EQ(fakes.admob.banners().size(), 1u);
    const auto& view = *fakes.admob.banners()[0];
    EXPECT_FALSE(view.visible()) << "preloaded hidden";
    EXPECT_EQ(view.adUnitId(), "banner-unit");
    EXPECT_EQ(view.position(), sdk::AdPosition::Bottom);
    ASSERT_EQ(view.requests.size(), 1u);
    // The request carries exactly this one extra, so an added key fails the comparison as well.
    EXPECT_EQ(view.requests[0].extras, (std::map<std::string, std::string>{{"collapsible", "bottom"}}));
    EXPECT_TRUE(fakes.admob.nativeLoaders().empty());
    engine.Step();
    ASSERT_EQ(fakes.admob.nativeLoaders().size(), 2u) << "the first-launch index and the every-launch index";
    EXPECT_EQ(fakes.admob.nativeLoaders()[0]->adUnitId(), "native-unit");
}

// One launch with its two interstitial switches and the unit that should be asked for.
struct StartUnitCase {
    int timeOpenApp;
    bool interAOA, inter;
    const char* unit;  // null: no interstitial loaded
};
class AdsAdmobStartUnit : public AdsAdmob, public ::testing::WithParamInterface<StartUnitCase> {};

TEST_P(AdsAdmobStartUnit, TheInterstitialUnitAtStartDependsOnTheLaunchAndTheSwitches) {
    const StartUnitCase& c = GetParam();
    ConfigAds config = Units();
    config.TurnOnInterAOA = c.interAOA;
    config.TurnOnInter = c.inter;
    Arrange(c.timeOpenApp, config);
    manager->Init();
    fakes.admob.CompleteInitialization();
    std::vector<std::string> units;
    // The interstitial comes first in the load sequence, so its request is already here without
    // stepping a frame. Collecting the ids in a list also catches a second request.
    for (const auto& p : fakes.admob.pendingLoads())
        if (p.format == AdFormat::Interstitial) units.push_back(p.adUnitId);
    const auto expected = c.unit ? std::vector<std::string>{c.unit} : std::vector<std::string>{};
    EXPECT_EQ(units, expected);
}
// The start-up unit needs both the first launch and TurnOnInterAOA. If either is missing,
// TurnOnInter decides between the regular unit and none: launch 2 with only TurnOnInterAOA loads
// nothing, launch 1 with only TurnOnInter loads "inter-unit".
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsAdmobStartUnit,
    ::testing::Values(StartUnitCase{1, true, false, "aoa-unit"}, StartUnitCase{2, true, false, nullptr},
                      StartUnitCase{2, true, true, "inter-unit"}, StartUnitCase{1, false, true, "inter-unit"},
                      StartUnitCase{1, false, false, nullptr}, StartUnitCase{3, true, true, "inter-unit"}));

TEST_F(AdsAdmob, WithEverySwitchOffOnlyTheSdkStarts) {
    ConfigAds off = Units();
    off.TurnOnInterAOA = off.TurnOnInter = off.TurnOnOpenAds = off.TurnOnReward = false;
    off.TurnOnBannerCollap = off.TurnOnNative = false;
    Arrange(1, off);
    StartAll();
    // Ten further frames give a late load the chance to appear before the lists are found empty.
    engine.Run(10);
    EXPECT_EQ(fakes.admob.initializeCalls, 1);
    EXPECT_TRUE(fakes.admob.pendingLoads().empty());
    EXPECT_TRUE(fakes.admob.banners().empty());
    EXPECT_TRUE(fakes.admob.nativeLoaders().empty());
}

// Interstitial -----------------------------------------------------------------------

TEST_F(AdsAdmob, InterstitialShowChecksRunInOrderWithStrictCapping) {
    struct Case {
        const char* name;
        // An obligatory show passes over the progress gate and the switch, but not over the later
        // checks.
        bool obligatory, rateGame, turnOnInter, rewardShowing, interShowing;
        float sinceReward, sinceInter;  // seconds before now
        bool loaded;
        const char* line;  // the line that ends the call
    };
    // The rows follow the order of the checks: progress, switch, an ad on screen, time since the
    // rewarded ad, time since the interstitial, and last whether an ad is loaded. A gap of exactly
    // 15 s is enough, while 14.9 s is not. In "reward checked before inter" both gaps are too
    // short, and the logged line tells which check came first.
    const Case cases[] = {
        {"all clear", false, true, true, false, false, 100, 100, true, "Showing interstitial ad."},
        {"progress gate", false, false, true, false, false, 100, 100, true,
         "AppovinInter-ShowInter-Dont finish 3 level"},
        {"switched off", false, true, false, false, false, 100, 100, true,
         "AdmobInter-ShowInterstitialAd-CloseAdByFirebase"},
        {"obligatory skips gate and switch", true, false, false, false, false, 100, 100, true,
         "Showing interstitial ad."},
        {"reward on screen", true, true, true, true, false, 100, 100, true,
         "AdmobInter-ShowInterstitialAd-IsShowing-True-False"},
        {"inter on screen", true, true, true, false, true, 100, 100, true,
         "AdmobInter-ShowInterstitialAd-IsShowing-False-True"},
        {"reward closed 10 s ago", true, true, true, false, false, 10, 100, true,
         "AdmobInter-ShowInterstitialAd-CloseReward"},
        {"reward closed 15 s ago", true, true, true, false, false, 15, 100, true, "Showing interstitial ad."},
        {"inter closed 14.9 s ago", true, true, true, false, false, 100, 14.9f, true,
         "AdmobInter-ShowInterstitialAd-CloseInter"},
        {"inter closed 15 s ago", true, true, true, false, false, 100, 15, true, "Showing interstitial ad."},
        {"reward checked before inter", true, true, true, false, false, 1, 1, true,
         "AdmobInter-ShowInterstitialAd-CloseReward"},
        {"obligatory still needs an ad", true, true, true, false, false, 100, 100, false,
         "Interstitial ad is not ready yet."},
    };
    Arrange(2);
    StartAll();
    StepToFrame(180);  // now is a whole 3 s: the offsets below stay exact
    // The edge rows compare gaps of exactly 15 s, so a clock that is slightly off would decide
    // them by rounding.
    ASSERT_EQ(Now(), 3.f);
    for (const Case& c : cases) {
        // The counts below are meant for one call, so lines from earlier rows have to go.
        log.ring().Clear();
        auto* player = Ads::Player();
        player->RateGame = c.rateGame;
        ConfigAds config = Units();
        config.TurnOnInter = c.turnOnInter;
        StoreConfig(config);
        // Gives each row a state of its own. The last row leaves this request unanswered and
        // expects no ad to be ready, so it relies on LoadAd giving up an ad still held from the
        // row before.
        inter().LoadAd(false);
        if (c.loaded) Fill(AdFormat::Interstitial);
        // Flags and times are written straight into the components instead of being played
        // through, so a row can combine states freely. They are set after the load and directly
        // before the show, with no frame in between that could change them.
        reward().IsShowing = c.rewardShowing;
        inter().IsShowing = c.interShowing;
        reward().LastTimeShowInter = Now() - c.sinceReward;
        inter().LastTimeShow = Now() - c.sinceInter;
        const size_t shownBefore = fakes.admob.presented().size();
        inter().ShowInterstitialAd("nothing", c.obligatory);
        EXPECT_EQ(Count(log, c.line), 1u) << c.name;
        EXPECT_EQ(Count(log, "AdmobInter-ShowInterstitialAd-Start"), 1u) << c.name;
        // Whether an ad must have been presented follows from the expected line, so the table
        // needs no extra column that could contradict it.
        const bool shown = std::string(c.line) == "Showing interstitial ad.";
        EXPECT_EQ(fakes.admob.presented().size(), shownBefore + (shown ? 1 : 0)) << c.name;
        if (shown) {
            EXPECT_TRUE(inter().IsShowing) << c.name;
            // The time is already stamped when the ad is shown, not just when it closes.
            EXPECT_EQ(inter().LastTimeShow, Now()) << c.name;
            EXPECT_EQ(inter().placement, "nothing") << c.name;
        }
    }
}

// The gap between two interstitials is the configuration's InterCappingTime,
// whatever it is: rows with a gap other than the loading time (15 s) tell
// the two fields apart. Rows differ only by values.
struct PacingRow {
    float gap;                      // InterCappingTime, seconds
    float sinceInter, sinceReward;  // the last interstitial and rewarded ad, seconds before now
    bool shown;
};

// With a gap of 30 s, an interstitial 15 s ago still blocks although the loading time has passed;
// with a gap of 8 s, one 8 s ago no longer does. The same gap applies after a rewarded ad, and
// equality is enough in both cases.
const PacingRow kPacingRows[] = {
    {30, 15, 100, false},  {30, 29.9f, 100, false}, {30, 30, 100, true},   {30, 100, 20, false},
    {30, 100, 30, true},   {8, 8, 100, true},       {8, 7.9f, 100, false}, {8, 100, 8, true},
    {8, 100, 7.9f, false}, {45, 40, 100, false},    {45, 45, 100, true},
};

std::string PacingName(const ::testing::TestParamInfo<PacingRow>& info) {
    const PacingRow& r = info.param;
    // GoogleTest names may not contain a dot, so the seconds are written in tenths: the first row
    // becomes Gap300Inter150Reward1000, and 7.9 becomes 79 and stays distinct from 8.
    auto num = [](float v) {
        std::string s = std::to_string(static_cast<int>(v * 10));
        return s;
    };
    return "Gap" + num(r.gap) + "Inter" + num(r.sinceInter) + "Reward" + num(r.sinceReward);
}

class AdsAdmobPacing : public AdsAdmob, public ::testing::WithParamInterface<PacingRow> {};

TEST_P(AdsAdmobPacing, TheGapIsTheConfiguredCappingTime) {
    const PacingRow& r = GetParam();
    ConfigAds config = Units();
    config.InterCappingTime = r.gap;
    // Held at 15 in every row, so a gap read from this field by mistake would fail the rows for 8,
    // 30 and 45 s.
    config.TimeLoading = 15;
    Arrange(2, config);
    StartAll();
    StepToFrame(60 * 120);  // now is a whole 120 s: the offsets below stay exact
    inter().LoadAd(false);
    ASSERT_TRUE(Fill(AdFormat::Interstitial));
    // Written after the load and right before the show, so the ages are exactly those of the row.
    inter().LastTimeShow = Now() - r.sinceInter;
    reward().LastTimeShowInter = Now() - r.sinceReward;
    const size_t before = fakes.admob.presented().size();
    inter().ShowInterstitialAd("pacing", false);
    EXPECT_EQ(fakes.admob.presented().size(), before + (r.shown ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Rows, AdsAdmobPacing, ::testing::ValuesIn(kPacingRows), PacingName);

TEST_F(AdsAdmob, RightAfterLaunchTheObligatoryStartUpShowIsNotCapped) {
    Arrange(1);
    StartAll();
    Fill(AdFormat::Interstitial);
    // The starting value lies 30 s before launch. Even in the first second more than 30 s seem to
    // have passed, so the 15 s gap cannot block the first show.
    EXPECT_EQ(inter().LastTimeShow, -30);
    ASSERT_LT(Now(), 1.f);
    inter().ShowInterstitialAd("interAOA", true);
    EXPECT_EQ(fakes.admob.presented().size(), 1u);
}

TEST_F(AdsAdmob, StartUpUnitReportsItselfThenTheCloseReloadsTheRegularUnit) {
    Arrange(1);
    StartAll();
    // The test keeps its own pointer to the ad, so it can raise the paid and closed events after
    // the show.
    auto first = Fill(AdFormat::Interstitial);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->adUnitId(), "aoa-unit");
    inter().ShowInterstitialAd("interAOA", true);
    sdk::AdValue paid;
    paid.value = 2500;
    first->OnAdPaid.Invoke(paid);
    ASSERT_EQ(fakes.analytics.events.size(), 1u);
    // Analytics is told the unit that was really shown, here the start-up unit, while attribution
    // below gets the regular one. The two must not be unified.
    EXPECT_EQ(ParamText(fakes.analytics.events[0], "ad_unit_name"), "aoa-unit");
    ASSERT_EQ(fakes.appsflyer.revenues.size(), 1u);
    EXPECT_EQ(fakes.appsflyer.revenues[0].parameters[0],
              (std::pair<std::string, std::string>{"AdUnitID", "inter-unit"}))
        << "attribution always names the regular unit";

    // Lets the clock move on, so the time stamped at the close differs from the one stamped at the
    // show.
    StepSeconds(2);
    first->OnAdFullScreenContentClosed.Invoke();
    EXPECT_FALSE(inter().IsShowing);
    EXPECT_EQ(inter().LastTimeShow, Now());
    // An ad can be filled here only because the close has asked for a new one; no frame has been
    // stepped since.
    auto second = Fill(AdFormat::Interstitial);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->adUnitId(), "inter-unit");
    second->OnAdPaid.Invoke(paid);
    EXPECT_EQ(ParamText(fakes.analytics.events.back(), "ad_unit_name"), "inter-unit");
}

TEST_F(AdsAdmob, AFailedOpeningCountsAsAClose) {
    Arrange(2);
    StartAll();
    auto ad = Fill(AdFormat::Interstitial);
    inter().ShowInterstitialAd("nothing", true);
    // Moves the clock away from the time of the show, so the check on LastTimeShow below proves
    // that the failure stamped it anew.
    StepSeconds(1);
    ad->OnAdFullScreenContentFailed.Invoke({1, "already used"});
    EXPECT_FALSE(inter().IsShowing);
    EXPECT_EQ(inter().LastTimeShow, Now());
    // The failed ad is used up, so a replacement has to be requested just as after a normal close.
    EXPECT_EQ(PendingOf(AdFormat::Interstitial), 1u);
    EXPECT_EQ(
        Count(log, "Interstitial ad failed to open full screen content with error : Code: 1, Message: already used"),
        1u);
}

TEST_F(AdsAdmob, AShowThatFailsInsideTheCallLeavesNoFullScreenAdShowing) {
    // Each component raises its flag before Show, which may fail before it returns.
    Arrange(2);
    StartAll();
    // A separate interstitial component beside AdmobInter, reached through its node under the
    // manager.
    auto* aoaInter = manager->node().Find("AdmobInterAOA")->GetComponent<AdmobInterAOA>();
    ASSERT_TRUE(aoaInter);
    aoaInter->LoadAd();
    // Two interstitial loads are pending, one from start-up and one from the line above, and Fill
    // answers one at a time.
    Fill(AdFormat::Interstitial);
    Fill(AdFormat::Interstitial);
    Fill(AdFormat::Rewarded);
    StepSeconds(20);
    // From here on the SDK double refuses within the show call, so the failure event arrives
    // before the component's own method has returned.
    fakes.admob.failPresentsWith = sdk::AdError{4, "The ad is not ready."};

    inter().ShowInterstitialAd("nothing", true);
    // A flag raised after the failure event, or not lowered by it, would stay up and block every
    // later ad that looks at it.
    EXPECT_FALSE(inter().IsShowing);
    EXPECT_EQ(inter().LastTimeShow, Now());
    aoaInter->ShowInterstitialAd("start");
    EXPECT_FALSE(aoaInter->IsShowing);
    EXPECT_EQ(aoaInter->LasTimeShowAds, Now());
    int answers = 0;
    reward().ShowRewardedAd([&answers](bool) { ++answers; }, "none");
    EXPECT_FALSE(reward().IsShowing);
    EXPECT_EQ(reward().LastTimeShowInter, Now());
    // Without this count the lowered flags would prove little, since a show stopped by a check
    // leaves them down as well.
    ASSERT_EQ(fakes.admob.presented().size(), 3u) << "every one reached the SDK";
    for (const auto& p : fakes.admob.presented()) EXPECT_TRUE(p.refused);
    EXPECT_EQ(
        Count(log,
              "Interstitial ad failed to open full screen content with error : Code: 4, Message: The ad is not ready."),
        1u);
}

TEST_F(AdsAdmob, InterstitialLoadFailuresBackOffBy2SecondsPerFailureSoFar) {
    Arrange(2);
    StartAll();
    std::vector<int> waits;
    // Each round fails the pending load and counts the frames until the component asks again, so
    // the list holds the waits in order.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(FailOf(AdFormat::Interstitial));
        waits.push_back(FramesUntilLoad(AdFormat::Interstitial));
    }
    // A success followed by a fourth failure. That wait is 8 s and not 2 s, which shows that
    // loading an ad leaves the interstitial's count alone.
    Fill(AdFormat::Interstitial);
    inter().LoadAd(false);
    ASSERT_TRUE(FailOf(AdFormat::Interstitial));
    waits.push_back(FramesUntilLoad(AdFormat::Interstitial));
    // 2, 4, 6 s, then 8 s: the count is never reset.
    const int expected[] = {120, 240, 360, 480};
    ASSERT_EQ(waits.size(), 4u);
    // One frame of tolerance, because a wait ends on the first frame at or past its time.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(waits[i], expected[i], 1) << i;
    EXPECT_EQ(inter().retry, 4);
    EXPECT_EQ(Count(log, "AdmobInter - LoadAd - LoadFalse:Code: 3, Message: No fill.:IDLoad:inter-unit"), 4u);
}

// App-open -------------------------------------------------------------------------

class AdsAdmobAOA : public AdsAdmob {
  protected:
    // Puts a clock that moves only on request into the engine, since the age of an app-open ad is
    // measured in wall time. The start instant itself does not matter; the tests just add to it.
    void SetUp() override {
        const auto t0 = std::chrono::system_clock::from_time_t(1'800'000'000);
        auto clock = std::make_unique<FixedWallClock>(t0);
        // Taken before the move below: afterwards the engine owns the clock, and this pointer is
        // the test's only way to advance it.
        wall = clock.get();
        engine.SetWallClock(std::move(clock));
    }
    // A return to the game is two notifications, and the attempt to show an ad hangs on the second
    // one.
    void ComeBack() {
        fakes.admob.appStateNotifier().Raise(sdk::AppState::Background);
        fakes.admob.appStateNotifier().Raise(sdk::AppState::Foreground);
    }
    FixedWallClock* wall = nullptr;
};

TEST_F(AdsAdmobAOA, ForegroundShowsOnlyAFreshAdAwayFromTheInterstitial) {
    struct Case {
        const char* name;
        bool interShowing;
        float sinceInter;
        // Counted on the wall clock, unlike sinceInter, which is on the game clock.
        int minutesSinceLoad;
        bool turnOn;
        bool shown;
        const char* line;  // expected line, or null
    };
    // An ad of 239 minutes is still shown and one of 300 minutes is not, so the age limit lies
    // between them. Likewise 0.5 s after an interstitial is too soon and 5 s is not. Rows with a
    // null line are refused without a message that this test would count.
    const Case cases[] = {
        {"fresh", false, 5, 0, true, true, "AOAAdmobManager Showing app open ad."},
        {"inter closed 0.5 s ago", false, 0.5f, 0, true, false, "AdmobAOA - OnAppStateChanged - LastTimeShowInter"},
        {"inter on screen", true, 100, 0, true, false,
         "AdmobAOA - OnAppStateChanged - ApplovinManager.Instance.ApplovinInter.IsInterShowing"},
        {"3 h 59 min old", false, 5, 239, true, true, "AOAAdmobManager Showing app open ad."},
        {"5 h old", false, 5, 300, true, false, nullptr},
        {"switched off", false, 5, 0, false, false, nullptr},
    };
    Arrange(2);
    StartAll();
    StepToFrame(180);
    for (const Case& c : cases) {
        ConfigAds config = Units();
        config.TurnOnOpenAds = c.turnOn;
        StoreConfig(config);
        aoa().LoadAd();
        ASSERT_TRUE(Fill(AdFormat::AppOpen)) << c.name;
        // Only the wall clock moves; the game clock stands still, so the interstitial times set
        // below are unaffected by the ageing of the ad.
        wall->Advance(std::chrono::minutes(c.minutesSinceLoad));
        inter().IsShowing = c.interShowing;
        inter().LastTimeShow = Now() - c.sinceInter;
        // Cleared after the preparations, so the counts below concern the return to the game
        // alone.
        log.ring().Clear();
        const size_t before = fakes.admob.presented().size();
        ComeBack();
        EXPECT_EQ(fakes.admob.presented().size(), before + (c.shown ? 1 : 0)) << c.name;
        EXPECT_EQ(Count(log, "AOAAdmobManager App State changed to : Foreground"), 1u) << c.name;
        if (c.line) {
            EXPECT_EQ(Count(log, c.line), 1u) << c.name;
        }
        // A refusal has to come from the component's own checks; an attempt turned down by the SDK
        // would leave an error.
        EXPECT_EQ(log.ring().Count(LogLevel::Error), 0u) << c.name;
        if (c.shown) fakes.admob.CloseShown();  // the player closes it before the next case
    }
}

// Coming back while any full-screen ad of either network is on screen never
// asks for the app-open ad (the SDK would refuse it and the game reload it);
// a scene start does not either. Cases differ only in which ad is up.
enum class UpAd { None, AdmobInter, AdmobReward, AdmobAppOpen, MaxInter, MaxReward };

// Inherits the fixed wall clock, which keeps the held ad fresh throughout, so age never decides a
// case here.
class AdsAppOpenOverAnotherAd : public AdsAdmobAOA, public ::testing::WithParamInterface<UpAd> {};

TEST_P(AdsAppOpenOverAnotherAd, NoAttemptWhileAFullScreenAdIsUp) {
    Arrange(2);
    StartAll();
    ApplovinManager* max = BuildApplovin();
    max->Init();
    fakes.max.CompleteInitialization(true, "VN");
    StepToFrame(180);
    aoa().LoadAd();
    // A fresh ad is in hand, so when nothing is presented below, the reason is the other ad and
    // not a missing one.
    ASSERT_TRUE(Fill(AdFormat::AppOpen));
    // Raising the flag is enough to stand for an ad on screen; nothing is really presented, so any
    // growth of the presented list comes from the app-open ad.
    switch (GetParam()) {
        case UpAd::None:
            break;
        case UpAd::AdmobInter:
            inter().IsShowing = true;
            break;
        case UpAd::AdmobReward:
            reward().IsShowing = true;
            break;
        case UpAd::AdmobAppOpen:
            aoa().IsShowing = true;
            break;
        case UpAd::MaxInter:
            max->ApplovinInter()->isInterShowing = true;
            break;
        case UpAd::MaxReward:
            max->ApplovinReward()->isShowing = true;
            break;
    }
    // UpAd::None is the control: the same steps must present the ad there, otherwise the refusals
    // would prove nothing.
    const bool up = GetParam() != UpAd::None;
    size_t before = fakes.admob.presented().size();
    ComeBack();
    EXPECT_EQ(fakes.admob.presented().size(), before + (up ? 0 : 1)) << "resume";
    if (GetParam() == UpAd::MaxInter) {
        // Its close brings the app back: no app-open ad right behind it, one a little later.
        max->ApplovinInter()->isInterShowing = false;
        // The flag is down now, so the time since the close is what decides: 0.5 s is too short
        // and 1.5 s is long enough.
        max->ApplovinInter()->lastTimeShowInter = Now() - 0.5f;
        ComeBack();
        EXPECT_EQ(fakes.admob.presented().size(), before) << "0.5 s after the MAX interstitial closed";
        max->ApplovinInter()->lastTimeShowInter = Now() - 1.5f;
        ComeBack();
        EXPECT_EQ(fakes.admob.presented().size(), before + 1) << "1.5 s after";
        // The ad just shown belongs to the new baseline for the scene start check below.
        before += 1;
        fakes.admob.CloseShown();
        // Raised again, because the scene start below is meant to happen with this ad on screen.
        max->ApplovinInter()->isInterShowing = true;
    }
    // Skipped for None, where the return to the game has already presented the ad.
    if (up) {
        aoa().ShowAppOpenAd();
        EXPECT_EQ(fakes.admob.presented().size(), before) << "scene start";
        EXPECT_EQ(log.ring().Count(LogLevel::Error), 0u) << "a refusal by the SDK would log one";
    }
}

std::string UpAdName(const ::testing::TestParamInfo<UpAd>& info) {
    // Indexed by the enumerator's value, so the names must stay in the order of UpAd and a new
    // enumerator needs a name here.
    static const char* const names[] = {"None", "AdmobInter", "AdmobReward", "AdmobAppOpen", "MaxInter", "MaxReward"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ads, AdsAppOpenOverAnotherAd,
                         ::testing::Values(UpAd::None, UpAd::AdmobInter, UpAd::AdmobReward, UpAd::AdmobAppOpen,
                                           UpAd::MaxInter, UpAd::MaxReward),
                         UpAdName);

TEST_F(AdsAdmobAOA, SceneStartShowsAHeldAdOfAnyAgeAndSaysWhenNoneIsReady) {
    Arrange(2);
    StartAll();
    // StartAll has requested the ad but nobody has answered, so the component holds none and says
    // so.
    aoa().ShowAppOpenAd();
    EXPECT_EQ(Count(log, "AOAAdmobManager App open ad is not ready yet."), 1u);
    auto ad = Fill(AdFormat::AppOpen);
    wall->Advance(std::chrono::hours(5));
    // IsAdAvailable takes the age into account and turns this ad down, yet ShowAppOpenAd below
    // presents it. The age limit holds on return to the game, not at scene start.
    EXPECT_FALSE(aoa().IsAdAvailable());
    aoa().ShowAppOpenAd();
    ASSERT_EQ(fakes.admob.presented().size(), 1u);
    // The displayed event goes to attribution when the SDK reports the ad as opened, so the test
    // has to raise that event by hand.
    ad->OnAdFullScreenContentOpened.Invoke();
    ASSERT_EQ(fakes.appsflyer.events.size(), 1u);
    EXPECT_EQ(fakes.appsflyer.events[0].name, "ad_displayed_AOA");
    ad->OnAdFullScreenContentClosed.Invoke();
    EXPECT_EQ(PendingOf(AdFormat::AppOpen), 1u) << "closing reloads";
}

TEST_F(AdsAdmobAOA, NothingIsShownSilentlyWhileSwitchedOffOrOverTheInterstitial) {
    Arrange(2);
    StartAll();
    // With an ad in hand, only the two conditions below can keep it from being shown.
    Fill(AdFormat::AppOpen);
    inter().IsShowing = true;
    aoa().ShowAppOpenAd();
    // Lowered before the switch is turned off, so each condition is tried on its own.
    inter().IsShowing = false;
    ConfigAds off = Units();
    off.TurnOnOpenAds = false;
    StoreConfig(off);
    aoa().ShowAppOpenAd();
    EXPECT_TRUE(fakes.admob.presented().empty());
    EXPECT_EQ(log.ring().Count(LogLevel::Error), 0u);
}

TEST_F(AdsAdmobAOA, LoadFailuresBackOffAndASuccessRestartsTheCount) {
    Arrange(2);
    StartAll();
    std::vector<int> waits;
    // The waits are 2 s and 4 s, or 120 and 240 frames, growing as for the interstitial.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(FailOf(AdFormat::AppOpen, {2, "Network error"}));
        waits.push_back(FramesUntilLoad(AdFormat::AppOpen));
    }
    Fill(AdFormat::AppOpen);
    // Unlike the interstitial's count, this one starts again at zero after a successful load, so a
    // later failure waits 2 s again.
    EXPECT_EQ(aoa().timeLoadAOA, 0);
    EXPECT_NEAR(waits[0], 120, 1);
    EXPECT_NEAR(waits[1], 240, 1);
}

// Rewarded ------------------------------------------------------------------------------

TEST_F(AdsAdmob, RewardedCallbackContract) {
    Arrange(2);
    StartAll();
    std::vector<bool> answers;
    // Keeps the answers in order, so both their number and their values are compared at each
    // stage.
    auto record = [&answers](bool granted) { answers.push_back(granted); };

    // The load from StartAll is still unanswered, so the caller is told false at once instead of
    // being left waiting.
    reward().ShowRewardedAd(record, "none");  // nothing loaded yet
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(reward().IsShowing);

    Fill(AdFormat::Rewarded);
    reward().ShowRewardedAd(record, "none");
    EXPECT_TRUE(reward().IsShowing);
    EXPECT_EQ(answers.size(), 1u) << "no answer until the reward is earned";
    fakes.admob.EarnReward();
    // The SDK double reports the reward twice; the caller must still be answered once, or the
    // player would be paid twice.
    fakes.admob.EarnReward();
    EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "true once per call";

    ConfigAds off = Units();
    off.TurnOnReward = false;
    // The switch is read when the ad is asked for, so storing a new configuration takes effect
    // without rebuilding the component.
    StoreConfig(off);
    const size_t shown = fakes.admob.presented().size();
    reward().ShowRewardedAd(record, "none");
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true})) << "switched off: granted at once";
    EXPECT_EQ(fakes.admob.presented().size(), shown);
}

TEST_F(AdsAdmob, ClosingTheRewardedAdEarlyReloadsAndHoldsTheInterstitialBack) {
    Arrange(2);
    StartAll();
    Fill(AdFormat::Interstitial);
    auto ad = Fill(AdFormat::Rewarded);
    StepSeconds(20);
    int answers = 0;
    // Closed below without EarnReward, so the callback is never run: an early close is silence,
    // not an answer of false.
    reward().ShowRewardedAd([&answers](bool) { ++answers; }, "none");
    ad->OnAdFullScreenContentClosed.Invoke();
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(reward().IsShowing);
    EXPECT_EQ(reward().LastTimeShowInter, Now());
    EXPECT_EQ(PendingOf(AdFormat::Rewarded), 1u);
    // 10 s after the rewarded ad closed is inside the 15 s gap; the 5 s added below reach it
    // exactly, and that is enough.
    StepSeconds(10);
    inter().ShowInterstitialAd("nothing", false);
    EXPECT_EQ(Count(log, "AdmobInter-ShowInterstitialAd-CloseReward"), 1u);
    StepSeconds(5);
    inter().ShowInterstitialAd("nothing", false);
    EXPECT_EQ(Count(log, "Showing interstitial ad."), 1u);
}

TEST_F(AdsAdmob, AFailedRewardedOpeningAlsoStartsTheCapping) {
    Arrange(2);
    StartAll();
    auto ad = Fill(AdFormat::Rewarded);
    StepSeconds(20);
    int answers = 0;
    reward().ShowRewardedAd([&answers](bool) { ++answers; }, "none");
    // A failed opening has the same effects as an early close: no answer, flag down, time stamped
    // and a new ad requested.
    ad->OnAdFullScreenContentFailed.Invoke({4, "not ready"});
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(reward().IsShowing);
    EXPECT_EQ(reward().LastTimeShowInter, Now());
    EXPECT_EQ(PendingOf(AdFormat::Rewarded), 1u);
}

// Banner ---------------------------------------------------------------------------------

TEST_F(AdsAdmob, BannerShowHideReloadMatrix) {
    // The state of the view before the call: none created, created but hidden, or on screen.
    enum class Before { None, Hidden, Shown };
    struct Case {
        bool switchOn;
        Before before;
        bool value, reload;
        bool viewAfter, visibleAfter;
        // Counts requests made by the call itself, without the one that created the view.
        int newRequests;
    };
    // Showing creates a missing view and loads it once, whatever reload says; for an existing view
    // a request goes out only with reload. Hiding never requests and never creates, and it keeps
    // the view even with reload. With the switch off, a show turns into a hide.
    const Case cases[] = {
        {true, Before::None, false, false, false, false, 0}, {true, Before::None, false, true, false, false, 0},
        {true, Before::None, true, false, true, true, 1},    {true, Before::None, true, true, true, true, 1},
        {true, Before::Hidden, true, false, true, true, 0},  {true, Before::Hidden, true, true, true, true, 1},
        {true, Before::Shown, false, false, true, false, 0}, {true, Before::Shown, false, true, true, false, 0},
        {false, Before::Shown, true, true, true, false, 0},  {false, Before::Shown, true, false, true, false, 0},
        {false, Before::None, true, true, false, false, 0},
    };
    Arrange(2);
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i++);
        // A new component for each row, so no view or retry count is carried over from the row
        // before.
        auto* b = Node::Create("banner")->AddComponent<AdmobBanner>();
        // The earlier state is prepared with the switch on, whatever the row says; the row's own
        // switch is stored just before the call under test.
        StoreConfig(Units());
        if (c.before != Before::None) b->LoadAd(c.before == Before::Shown);
        // Kept as a plain pointer, since it serves only to find out afterwards whether the same
        // view is still in use.
        const auto* viewBefore = b->bannerView().get();
        const size_t requestsBefore =
            viewBefore ? dynamic_cast<const sdk::FakeBannerView*>(viewBefore)->requests.size() : 0;
        ConfigAds config = Units();
        config.TurnOnBannerCollap = c.switchOn;
        StoreConfig(config);
        b->ShowBannerView(c.value, c.reload);
        // Casting a null pointer gives null, so this also covers the rows that end without a view.
        auto* view = dynamic_cast<sdk::FakeBannerView*>(b->bannerView().get());
        ASSERT_EQ(view != nullptr, c.viewAfter);
        if (!view) continue;
        if (viewBefore) {
            EXPECT_EQ(view, viewBefore) << "the view lives on";
        }
        EXPECT_EQ(view->visible(), c.visibleAfter);
        EXPECT_EQ(static_cast<int>(view->requests.size() - requestsBefore), c.newRequests);
        // at() throws when the key is missing, so a request without the extra fails the test too.
        for (const auto& r : view->requests) EXPECT_EQ(r.extras.at("collapsible"), "bottom");
    }
}

TEST_F(AdsAdmob, ABannerThatFailsKeepsItsVisibilityAndRetriesIntoTheSameView) {
    Arrange(2);
    banner().ShowBannerView(true, true);
    auto* view = dynamic_cast<sdk::FakeBannerView*>(banner().bannerView().get());
    ASSERT_TRUE(view);
    view->FailLoad({3, "No fill."});
    // A failed load must not hide the banner, or a later success would arrive in a view that
    // nobody sees.
    EXPECT_TRUE(view->visible());
    StepSeconds(2);
    // One more frame, because the 2 s wait may end on the frame just after the 2 s mark.
    engine.Step();
    EXPECT_EQ(view->requests.size(), 2u);
    view->FailLoad({3, "No fill."});
    StepSeconds(3);
    EXPECT_EQ(view->requests.size(), 2u) << "the second retry waits 4 s";
    // Brings the total to 4.1 s, a little past the second wait of 4 s.
    StepSeconds(1.1);
    EXPECT_EQ(view->requests.size(), 3u);
    view->SucceedLoad();
    EXPECT_EQ(banner().retry, 0);
    ASSERT_EQ(fakes.appsflyer.events.size(), 1u);
    EXPECT_EQ(fakes.appsflyer.events[0].name, "ad_displayed_banner");
    // One view served all three requests; a retry that built a new one would leave two banners.
    EXPECT_EQ(fakes.admob.banners().size(), 1u);
}

// The banner is asked at the width of the game's 1080x1920 column: the whole
// screen on a phone as tall as the reference or taller, the column on a wider
// screen, so an adaptive banner (taller for a wider ask) fits its band.
TEST(AdsAdmobBanner, ColumnWidthIsTheWholeScreenUnlessTheScreenIsWiderThanTheColumn) {
    struct Case {
        int w, h;
        float dpi;
        int wantDp;
    };
    // The column is 9/16 of the height when the screen is wider than that. 1200x1920 gives 1080
    // px, and 1080 / (420 / 160) = 411.4, so 411 dp; 1920x1080 gives 607.5 px at a density of
    // 1.4766, again 411. Without a dpi the density is 1, so 1152 px are 1152 dp. An empty screen
    // falls back to the full width.
    const Case cases[] = {
        {1080, 1920, 420, sdk::AdSize::FullWidth},
        {720, 1280, 280, sdk::AdSize::FullWidth},
        {1080, 2400, 420, sdk::AdSize::FullWidth},
        {1440, 3200, 560, sdk::AdSize::FullWidth},
        {1200, 1920, 420, 411},
        {1536, 2048, 448, 411},
        {1920, 1080, 236.25f, 411},
        {1536, 2048, 0, 1152},  // no dpi: 160
        {0, 0, 420, sdk::AdSize::FullWidth},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdmobBanner::ColumnWidthDp(c.w, c.h, c.dpi), c.wantDp) << c.w << "x" << c.h << " at " << c.dpi;
}

TEST_F(AdsAdmob, BannerHeightIsZeroWithoutAViewAndLogsTheDensity) {
    Arrange(2);
    EXPECT_EQ(banner().HeightBanner(), 0);
    // Without a view this does nothing but log, so it may be called before the first load.
    banner().TurnOn();
    EXPECT_EQ(Count(log, "BannerAdmobManager TurnOn _bannerView Null"), 1u);
    banner().LoadAd(true);
    auto* view = dynamic_cast<sdk::FakeBannerView*>(banner().bannerView().get());
    // 2.625 is 420 / 160, in line with the dpi in the log line below. The height is returned in
    // pixels: the view's height in dp times this density.
    view->density = 2.625f;
    const float h = banner().HeightBanner();
    EXPECT_FLOAT_EQ(h, view->size().height * 2.625f);
    EXPECT_EQ(Count(log, "AdmobBanner - HeightBanner - Screen.dpi:420 - heightInPixels:" + Ads::FloatText(h)), 1u);
}

// MREC -----------------------------------------------------------------------------------

TEST(AdsAdmobMrec, PositionCentresAboveTheBottomStripRoundingHalfToEven) {
    struct Case {
        int w, h;
        float dpi;
        float x, y;
    };
    // The rectangle is 300 dp wide. At 160 dpi a width of 1001 leaves (1001 - 300) / 2 = 350.5,
    // which rounds to 350, and 1003 leaves 351.5, which rounds to 352: halves go to the even
    // neighbour. A dpi of 0 counts as 160 and gives the same result.
    for (const Case& c :
         {Case{1080, 1920, 420, 56, 94}, Case{1001, 1520, 160, 350, 250}, Case{1003, 1520, 160, 352, 250},
          Case{1001, 1520, 0, 350, 250}, Case{720, 1280, 320, 30, 2}}) {
        const Vec2 p = AdmobMrec::Position(c.w, c.h, c.dpi);
        EXPECT_EQ(p.x, c.x) << c.w << "x" << c.h << "@" << c.dpi;
        EXPECT_EQ(p.y, c.y) << c.w << "x" << c.h << "@" << c.dpi;
    }
}

TEST_F(AdsAdmob, MrecIsPlacedByTheFormulaAndAHideWithReloadDropsTheView) {
    Arrange(2);
    auto* mrec = manager->node().Find("AdmobMrec")->GetComponent<AdmobMrec>();
    ASSERT_TRUE(mrec);
    mrec->ShowBannerView(true, false);
    auto* view = dynamic_cast<sdk::FakeBannerView*>(mrec->bannerView().get());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->adUnitId(), "mrec-unit");
    EXPECT_EQ(view->size(), sdk::AdSize::MediumRectangle());
    // The same 56 and 94 as in the 1080x1920 at 420 dpi row of the position test above.
    EXPECT_EQ(view->xDp(), 56);
    EXPECT_EQ(view->yDp(), 94);
    // Unlike the banner, this view is requested without the collapsible extra.
    EXPECT_TRUE(view->requests.at(0).extras.empty());
    mrec->ShowBannerView(false, false);
    EXPECT_FALSE(view->visible());
    EXPECT_TRUE(mrec->bannerView());
    // Here reload means giving the view up, so the next show builds a new one. AdmobBanner
    // differs: it keeps its view through the same call.
    mrec->ShowBannerView(false, true);
    EXPECT_FALSE(mrec->bannerView());
    // The component has let go of the view by now, so reading it relies on the SDK double still
    // holding on to it.
    EXPECT_TRUE(view->destroyed());
}

// The plain start-up interstitial component ------------------------------------------------

TEST_F(AdsAdmob, InterAoaComponentShowsWithoutGatesAndDoesNotReloadAfterAClose) {
    Arrange(2);
    auto* aoaInter = manager->node().Find("AdmobInterAOA")->GetComponent<AdmobInterAOA>();
    ASSERT_TRUE(aoaInter);
    // StartAll has not run and LoadAd has not been called, so there is no ad and the call just
    // logs.
    aoaInter->ShowInterstitialAd("start");
    EXPECT_EQ(Count(log, "AdmobInterAOA - Ad is not ready yet."), 1u);
    aoaInter->LoadAd();
    EXPECT_FALSE(aoaInter->FinishLoadFirst);
    ASSERT_TRUE(FailOf(AdFormat::Interstitial));
    // The flag tells that the first request has been answered at all, so whoever waits for it is
    // not held up by a failed load.
    EXPECT_TRUE(aoaInter->FinishLoadFirst) << "any answer counts";
    // The first retry comes after 2 s, which is 120 frames, and asks for the start-up unit again.
    EXPECT_NEAR(FramesUntilLoad(AdFormat::Interstitial), 120, 1);
    EXPECT_EQ(fakes.admob.pendingLoads().back().adUnitId, "aoa-unit");
    auto ad = Fill(AdFormat::Interstitial);
    inter().IsShowing = true;  // no gate looks at the other interstitial
    aoaInter->ShowInterstitialAd("start");
    ASSERT_EQ(fakes.admob.presented().size(), 1u);
    EXPECT_TRUE(aoaInter->IsShowing);
    sdk::AdValue paid;
    paid.value = 100;
    ad->OnAdPaid.Invoke(paid);
    EXPECT_EQ(fakes.appsflyer.revenues.size(), 1u);
    // AdmobInter reports the same event to analytics as well, so the two components are not
    // interchangeable in this respect.
    EXPECT_TRUE(fakes.analytics.events.empty()) << "attribution only";
    StepSeconds(1);
    ad->OnAdFullScreenContentClosed.Invoke();
    EXPECT_FALSE(aoaInter->IsShowing);
    EXPECT_EQ(aoaInter->LasTimeShowAds, Now());
    // The close leaves the component empty; showing it again needs another LoadAd.
    EXPECT_EQ(PendingOf(AdFormat::Interstitial), 0u) << "no reload";
}
