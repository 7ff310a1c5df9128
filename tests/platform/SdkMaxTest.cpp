// The simulated AppLovin MAX SDK: start-up, interstitial and rewarded cycles,
// the MREC with its extra parameters and automatic refresh.
#include "engine/sdk/MaxSdk.h"
#include "engine/sdk/sim/SimMaxSdk.h"
#include "sdk_support.h"

using namespace vel;
using namespace vel::sdk;
using sdktest::SdkFixture;

namespace {

// Plays the simulated MAX SDK through its public calls and compares the events it raises with an
// expected list. SetUp starts the engine and subscribes handlers that turn each event into a short
// text in j, so one comparison covers both which events came and in what order. Tests then step
// time by frames or seconds, since answers arrive later and not inside the call. Screen contents
// and the close button are reached through the fixture.
class MaxSim : public SdkFixture {
  protected:
    void SetUp() override {
        Start();
        Journal(sdk().Interstitial, "inter");
        Journal(sdk().Rewarded, "reward");
        auto& m = sdk().MRec;
        m.OnAdLoadedEvent.Add([this](const std::string& u, const MaxAdInfo&) { j.push_back("mrec loaded " + u); });
        m.OnAdLoadFailedEvent.Add([this](const std::string&, const MaxErrorInfo& e) {
            j.push_back(std::string("mrec failed ") + ToString(e.code));
        });
        m.OnAdRevenuePaidEvent.Add([this](const std::string&, const MaxAdInfo& i) {
            // to_string prints six decimals, so 0.004 becomes "0.004000" and the first five
            // characters give "0.004".
            j.push_back("mrec revenue " + std::to_string(i.revenue).substr(0, 5));
        });
    }
    MaxSdk& sdk() { return *engine->Service<MaxSdk>(); }

    // A template lets the interstitial and rewarded event groups share these handlers. The name is
    // captured by value because the parameter is gone when the events fire.
    template <class Events>
    void Journal(Events& e, std::string name) {
        e.OnAdLoadedEvent.Add(
            [this, name](const std::string& u, const MaxAdInfo&) { j.push_back(name + " loaded " + u); });
        e.OnAdLoadFailedEvent.Add([this, name](const std::string&, const MaxErrorInfo& err) {
            j.push_back(name + " load failed " + ToString(err.code));
        });
        e.OnAdDisplayedEvent.Add(
            [this, name](const std::string&, const MaxAdInfo&) { j.push_back(name + " displayed"); });
        e.OnAdRevenuePaidEvent.Add([this, name](const std::string&, const MaxAdInfo& i) {
            j.push_back(name + " revenue " + i.networkName + " " + i.adFormat);
        });
        e.OnAdHiddenEvent.Add([this, name](const std::string&, const MaxAdInfo&) { j.push_back(name + " hidden"); });
        e.OnAdDisplayFailedEvent.Add([this, name](const std::string&, const MaxErrorInfo& err, const MaxAdInfo&) {
            j.push_back(name + " display failed " + ToString(err.code));
        });
    }
    std::vector<std::string> j;
};

TEST_F(MaxSim, InitializesWithSuccessAndTheCountryCode) {
    std::optional<MaxSdkConfiguration> config;
    sdk().OnSdkInitializedEvent.Add([&](const MaxSdkConfiguration& c) { config = c; });
    sdk().InitializeSdk();
    // Stopping one frame short pins the delay from both sides: nothing after 29 frames, the answer
    // on the 30th.
    Frames(29);
    EXPECT_FALSE(config);
    Frames(1);
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->isSuccessfullyInitialized);
    EXPECT_EQ(config->countryCode, "US");
    EXPECT_TRUE(sdk().IsInitialized());
}

TEST_F(MaxSim, InterstitialLoadsShowsAndHides) {
    sdk().LoadInterstitial("I1");
    sdk().LoadInterstitial("I1");  // already loading: one answer only
    Frames(59);
    EXPECT_TRUE(j.empty());
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"inter loaded I1"}));
    EXPECT_TRUE(sdk().IsInterstitialReady("I1"));

    sdk().ShowInterstitial("I1", "settings");
    // Showing uses up the loaded ad at once, before any frame runs, so another show needs a new
    // load.
    EXPECT_FALSE(sdk().IsInterstitialReady("I1"));
    ASSERT_TRUE(sims->screen().fullScreenOpen());
    EXPECT_EQ(sims->screen().fullScreen()->network, "AppLovin MAX");
    Frames(1);
    TapCloseButton();
    EXPECT_EQ(j, (std::vector<std::string>{"inter loaded I1", "inter displayed", "inter revenue AppLovin INTER",
                                           "inter hidden"}));
}

// Showing without a load is answered by an event, not by the call, and it opens nothing on the
// screen.
TEST_F(MaxSim, ShowingAUnitThatIsNotReadyFailsToDisplay) {
    sdk().ShowInterstitial("none");
    sdk().ShowRewardedAd("none");
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"inter display failed FullscreenAdNotReady",
                                           "reward display failed FullscreenAdNotReady"}));
    EXPECT_FALSE(sims->screen().fullScreenOpen());
}

TEST_F(MaxSim, LoadFailuresNameTheErrorCode) {
    struct Case {
        AdOutcome outcome;
        const char* line;
    } cases[] = {{AdOutcome::NoFill, "inter load failed NoFill"}, {AdOutcome::Fail, "inter load failed NoNetwork"}};
    for (const auto& c : cases) {
        j.clear();
        sims->options().adsOutcome = c.outcome;
        // The same unit is loaded in both rounds, so a failed load must free it; if it still
        // counted as loading, the second round would get no answer.
        sdk().LoadInterstitial("I");
        Seconds(1);
        EXPECT_EQ(j, (std::vector<std::string>{c.line}));
        EXPECT_FALSE(sdk().IsInterstitialReady("I"));
    }
}

TEST_F(MaxSim, RewardedAdGrantsItsRewardAfterTheRewardTime) {
    int rewards = 0;
    sdk().Rewarded.OnAdReceivedRewardEvent.Add(
        [&](const std::string&, const MaxReward&, const MaxAdInfo&) { ++rewards; });
    sdk().LoadRewardedAd("R");
    Seconds(1);
    ASSERT_TRUE(sdk().IsRewardedAdReady("R"));
    sdk().ShowRewardedAd("R");
    Seconds(1.9);
    EXPECT_EQ(rewards, 0);
    // At 1.9 s the reward is still due, and by 2.1 s it has been given. Under 0.2 s remain, yet
    // the caption says 1 s, so the countdown rounds up.
    EXPECT_EQ(sims->screen().fullScreen()->caption, "Reward in 1 s");
    Seconds(0.2);
    EXPECT_EQ(rewards, 1);
    TapCloseButton();
    EXPECT_EQ(j.back(), "reward hidden");
    // Closing after the reward must not grant it a second time.
    EXPECT_EQ(rewards, 1);
}

TEST_F(MaxSim, MRecIsHiddenUntilShownAndPaysOncePerLoadedAd) {
    sdk().CreateMRec("M", MaxAdViewPosition::BottomCenter);
    sdk().SetMRecExtraParameter("M", "adaptive_mrec", "true");
    Seconds(1);
    // Creating the MREC starts its first load without a separate call, and no revenue is reported
    // while it is hidden.
    EXPECT_EQ(j, (std::vector<std::string>{"mrec loaded M"}));
    EXPECT_TRUE(sims->screen().DrawList().empty());  // created hidden

    sdk().ShowMRec("M");
    Frames(1);
    auto list = sims->screen().DrawList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->rect.y + list[0]->rect.h, 1920);
    // Equal margins mean twice the left edge plus the width gives the screen width: a box 300 wide
    // would start at 390, and 780 + 300 = 1080.
    EXPECT_EQ(list[0]->rect.x * 2 + list[0]->rect.w, 1080);  // centred
    sdk().HideMRec("M");
    // Showing the same loaded ad again must not pay again, so j gains a single revenue line.
    sdk().ShowMRec("M");
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"mrec loaded M", "mrec revenue 0.004"}));

    // The cast is unchecked and relies on the fixture having installed the simulated SDK as the
    // MAX service.
    auto& sim = static_cast<SimMaxSdk&>(sdk());
    ASSERT_TRUE(sim.MRecExtraParameters("M"));
    EXPECT_EQ(sim.MRecExtraParameters("M")->at("adaptive_mrec"), "true");
}

TEST_F(MaxSim, AutoRefreshReloadsTheMRecEveryInterval) {
    sdk().CreateMRec("M", MaxAdViewPosition::BottomCenter);
    sdk().StartMRecAutoRefresh("M");
    auto loads = [&] { return std::count(j.begin(), j.end(), std::string("mrec loaded M")); };
    Seconds(1);
    EXPECT_EQ(loads(), 1);
    // The interval counts from the finished load: loaded at 1 s, refresh at 11 s, answer at 12 s.
    // This check falls at 11.5 s, the next one at 12 s.
    Seconds(10.5);  // refresh interval 10 s, then the load latency of 1 s
    EXPECT_EQ(loads(), 1);
    Seconds(0.5);
    EXPECT_EQ(loads(), 2);
    sdk().StopMRecAutoRefresh("M");
    // Thirty seconds would hold two more cycles of 11 s, so an unchanged count shows that the
    // refresh really stopped.
    Seconds(30);
    EXPECT_EQ(loads(), 2);
}

}  // namespace
