// The SDK test doubles: installed as the engine's services, answering only
// when the test says so, and reporting what was asked.
#include <thread>

#include "engine/core/Engine.h"
#include "engine/sdk/FakeSdks.h"

#include <gtest/gtest.h>

using namespace vel;
using namespace vel::sdk;

namespace {

// Drives each fake SDK from both sides: through the interface the game uses, and through the extra
// methods and fields that let a test answer a request or look at what was recorded. A request
// stays pending until the test completes it, so callbacks run inside the completing call and their
// order is the order of the answers. Most tests collect callback results in a local list and
// compare it at the end. The engine is declared before the fakes because Install needs it already
// constructed.
class Doubles : public ::testing::Test {
  protected:
    Engine engine;
    FakeSdks fakes = FakeSdks::Install(engine);
};

TEST_F(Doubles, AreTheEnginesSdkServices) {
    // Addresses are compared, so the lookup must return the very object the test scripts; an equal
    // but separate fake would leave the answers below without effect.
    EXPECT_EQ(engine.Service<AdmobSdk>(), &fakes.admob);
    EXPECT_EQ(engine.Service<MaxSdk>(), &fakes.max);
    EXPECT_EQ(engine.Service<FirebaseApp>(), &fakes.firebase);
    EXPECT_EQ(engine.Service<FirebaseRemoteConfig>(), &fakes.remoteConfig);
    EXPECT_EQ(engine.Service<FirebaseAnalytics>(), &fakes.analytics);
    EXPECT_EQ(engine.Service<AppsflyerSdk>(), &fakes.appsflyer);
}

TEST_F(Doubles, AdmobLoadsWaitForTheTestsAnswer) {
    AdmobSdk& sdk = fakes.admob;
    std::vector<std::string> answers;
    sdk.LoadInterstitialAd("I", {}, [&](std::shared_ptr<InterstitialAd> ad, const AdError* e) {
        // Exactly one of the two arguments is usable: the error is read only when the ad is null,
        // so a successful load may pass no error.
        answers.push_back(ad ? "inter " + ad->adUnitId() : "inter error " + std::to_string(e->code));
    });
    sdk.LoadRewardedAd("R", {}, [&](std::shared_ptr<RewardedAd> ad, const AdError* e) {
        answers.push_back(ad ? "reward " + ad->adUnitId() : "reward error " + e->message);
    });
    engine.Run(100);
    // Running the engine must not answer anything by itself, otherwise the outcome would depend on
    // how long a test runs.
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(fakes.admob.pendingLoads().size(), 2u);
    EXPECT_EQ(fakes.admob.pendingLoads()[0].format, AdFormat::Interstitial);
    EXPECT_EQ(fakes.admob.pendingLoads()[1].adUnitId, "R");

    EXPECT_TRUE(fakes.admob.FailLoad({2, "Network error."}, 1));
    auto inter = fakes.admob.SucceedLoad();
    EXPECT_EQ(answers, (std::vector<std::string>{"reward error Network error.", "inter I"}));
    EXPECT_TRUE(fakes.admob.pendingLoads().empty());
    // With nothing pending the result is empty, so a test can notice an answer that met no
    // request.
    EXPECT_FALSE(fakes.admob.SucceedLoad());
    ASSERT_TRUE(inter);
    EXPECT_TRUE(inter->CanShowAd());
}

TEST_F(Doubles, AdmobRecordsShowsAndLetsTheTestFireEvents) {
    std::shared_ptr<RewardedAd> ad;
    fakes.admob.LoadRewardedAd("R", {}, [&](std::shared_ptr<RewardedAd> a, const AdError*) { ad = a; });
    fakes.admob.SucceedLoad();
    std::vector<std::string> j;
    ad->OnAdFullScreenContentClosed.Add([&] { j.push_back("closed"); });
    ad->OnAdFullScreenContentFailed.Add([&](const AdError& e) { j.push_back("failed " + e.message); });
    // An earned reward arrives through the callback given to Show, while closing and failing
    // arrive through the ad's events; all three write to j to make their order visible.
    ad->Show([&](const Reward& r) { j.push_back("reward " + r.type); });
    ASSERT_EQ(fakes.admob.presented().size(), 1u);
    EXPECT_EQ(fakes.admob.presented()[0].ad, ad);
    EXPECT_TRUE(fakes.admob.EarnReward({"gems", 2}));
    EXPECT_TRUE(fakes.admob.CloseShown());
    // The second Show reports through the failed event and does not throw, so "failed" comes last
    // in the list.
    ad->Show({});  // shown once only
    EXPECT_EQ(j, (std::vector<std::string>{"reward gems", "closed", "failed The ad has already been shown."}));

    bool initialised = false;
    // The flag turns true only if the status map has entries, so completing with an empty map
    // would fail the check too.
    fakes.admob.Initialize([&](const InitializationStatus& s) { initialised = !s.adapterStatusMap.empty(); });
    EXPECT_FALSE(initialised);
    EXPECT_TRUE(fakes.admob.CompleteInitialization());
    EXPECT_TRUE(initialised);
    EXPECT_FALSE(fakes.admob.CompleteInitialization());  // answered once
}

TEST_F(Doubles, AdmobBannersAndNativeLoadersAreScriptable) {
    auto view = fakes.admob.CreateBannerView("B", fakes.admob.PortraitAnchoredAdaptiveBannerSize(AdSize::FullWidth),
                                             AdPosition::Bottom);
    int loaded = 0;
    view->OnBannerAdLoaded.Add([&] { ++loaded; });
    AdRequest r;
    r.extras["collapsible"] = "bottom";
    view->LoadAd(r);
    // The view handed to the caller and the entry in banners() are the same banner: answering here
    // raises the event subscribed on view.
    auto& fakeView = *fakes.admob.banners().at(0);
    // The request is recorded at LoadAd, before any answer, so its extras can be checked even for
    // a load that never completes.
    ASSERT_EQ(fakeView.requests.size(), 1u);
    EXPECT_EQ(fakeView.requests[0].extras.at("collapsible"), "bottom");
    fakeView.SucceedLoad();
    EXPECT_EQ(loaded, 1);
    view->Hide();
    EXPECT_FALSE(view->visible());

    auto loader = fakes.admob.CreateNativeAdLoader("N");
    std::thread::id thread;
    std::shared_ptr<NativeAd> native;
    loader->OnNativeAdLoaded.Add([&](std::shared_ptr<NativeAd> ad) {
        native = ad;
        thread = std::this_thread::get_id();
    });
    loader->LoadAd({});
    EXPECT_EQ(fakes.admob.nativeLoaders().at(0)->loadCalls, 1);
    NativeAdAssets assets;
    assets.headline = "H";
    // The event is raised on the thread that calls Succeed, so handlers must be ready to run off
    // the main thread.
    std::thread worker([&] { fakes.admob.nativeLoaders()[0]->Succeed(assets); });  // as the add-on would
    // Joining first makes it legal to read native and thread here, since the worker has finished
    // writing them.
    worker.join();
    // This has to come before the thread check: a default thread id also differs from the current
    // one, so that check alone would pass with no event at all.
    ASSERT_TRUE(native);
    EXPECT_EQ(native->GetHeadlineText(), "H");
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(Doubles, MaxRecordsCallsAndTheTestFiresItsEvents) {
    MaxSdk& sdk = fakes.max;
    std::vector<std::string> j;
    sdk.OnSdkInitializedEvent.Add([&](const MaxSdkConfiguration& c) { j.push_back("init " + c.countryCode); });
    sdk.Interstitial.OnAdHiddenEvent.Add([&](const std::string& u, const MaxAdInfo&) { j.push_back("hidden " + u); });
    sdk.InitializeSdk();
    // A failed start still raises the initialised event with its country code, yet IsInitialized
    // stays false; listeners must look at the result, not just at the event.
    fakes.max.CompleteInitialization(false, "VN");
    sdk.LoadInterstitial("I");
    sdk.ShowInterstitial("I", "done");
    sdk.CreateMRec("M", MaxAdViewPosition::BottomCenter);
    sdk.SetMRecExtraParameter("M", "adaptive_mrec", "true");
    sdk.ShowMRec("M");
    // Showing raises no event by itself. The test invokes the hidden event directly, which is why
    // "hidden I" appears once.
    sdk.Interstitial.OnAdHiddenEvent.Invoke("I", MaxAdInfo{});
    EXPECT_EQ(j, (std::vector<std::string>{"init VN", "hidden I"}));
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_EQ(fakes.max.CallsOf("ShowInterstitial"),
              (std::vector<FakeMaxSdk::Call>{{"ShowInterstitial", "I", "done"}}));
    EXPECT_TRUE(fakes.max.mrecs.at("M").visible);
    EXPECT_EQ(fakes.max.mrecs.at("M").extras.at("adaptive_mrec"), "true");
    // Loading does not make a unit ready in this fake; readiness is whatever the test puts in
    // readyUnits.
    EXPECT_FALSE(sdk.IsInterstitialReady("I"));
    fakes.max.readyUnits["I"] = true;
    EXPECT_TRUE(sdk.IsInterstitialReady("I"));
}

TEST_F(Doubles, RemoteConfigAnswersFetchAndActivateWhenTold) {
    FirebaseRemoteConfig& rc = fakes.remoteConfig;
    fakes.remoteConfig.server = {{"k", "remote"}};
    std::vector<std::string> j;
    rc.SetDefaults({{"k", "default"}}, [&](const TaskResult&) { j.push_back("defaults"); });
    rc.Fetch(0, [&](const TaskResult& r) { j.push_back(r.succeeded() ? "fetched" : "fetch failed"); });
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(fakes.remoteConfig.CompleteSetDefaults());
    EXPECT_TRUE(fakes.remoteConfig.CompleteFetch());
    // Fetched values stay out of sight until activation, so k still reads "default" after a
    // completed fetch and turns to "remote" only after Activate.
    EXPECT_EQ(rc.GetValue("k").StringValue(), "default");
    rc.Activate([&](bool changed, const TaskResult&) { j.push_back(changed ? "changed" : "same"); });
    EXPECT_TRUE(fakes.remoteConfig.CompleteActivate());
    EXPECT_EQ(rc.GetValue("k").StringValue(), "remote");
    EXPECT_EQ(j, (std::vector<std::string>{"defaults", "fetched", "changed"}));
    // Checked before the second fetch, which would add another entry to the list.
    EXPECT_EQ(fakes.remoteConfig.fetchExpiries, std::vector<double>{0});

    rc.Fetch(0, [&](const TaskResult& r) { j.push_back(r.succeeded() ? "fetched" : "fetch failed"); });
    fakes.remoteConfig.CompleteFetch({TaskResult::Status::Faulted, "offline"});
    // A faulted fetch still calls the callback, so code waiting for an answer is released on
    // failure as well.
    EXPECT_EQ(j.back(), "fetch failed");
    EXPECT_EQ(rc.lastFetchStatus(), LastFetchStatus::Failure);

    std::optional<DependencyStatus> status;
    fakes.firebase.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    EXPECT_TRUE(fakes.firebase.Answer(DependencyStatus::UnavailableUpdating));
    EXPECT_EQ(status, DependencyStatus::UnavailableUpdating);
}

TEST_F(Doubles, AnalyticsAndAttributionAreRecordedInOrder) {
    FirebaseAnalytics& fa = fakes.analytics;
    fa.LogEvent("ad_impression", {{"value", 1.5}, {"currency", "USD"}});
    fa.SetUserProperty("p", "v");
    ASSERT_EQ(fakes.analytics.events.size(), 1u);
    EXPECT_EQ(fakes.analytics.events[0].parameters[0].name, "value");
    // std::get throws if the variant holds another type, so this also proves that 1.5 was kept as
    // a double.
    EXPECT_DOUBLE_EQ(std::get<double>(fakes.analytics.events[0].parameters[0].value), 1.5);
    EXPECT_EQ(fakes.analytics.userProperties.at(0), (std::pair<std::string, std::string>{"p", "v"}));

    AppsflyerSdk& af = fakes.appsflyer;
    af.SetIsDebug(true);
    af.InitSdk("key", "app");
    af.StartSdk();
    af.StartAdRevenue();
    af.LogAdRevenue({"Admob", MediationNetwork::GoogleAdMob, "USD", 0.0025}, {{"value", "2500"}});
    EXPECT_TRUE(fakes.appsflyer.debug);
    EXPECT_EQ(fakes.appsflyer.initCalls, 1);
    EXPECT_EQ(fakes.appsflyer.startCalls, 1);
    ASSERT_EQ(fakes.appsflyer.revenues.size(), 1u);
    EXPECT_DOUBLE_EQ(fakes.appsflyer.revenues[0].data.eventRevenue, 0.0025);
}

}  // namespace
