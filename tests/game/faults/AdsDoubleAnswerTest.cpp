// An SDK that answers one request twice — a load reported loaded (or
// failed) twice, an initialisation completed twice — as misbehaving ad
// SDKs do: the game keeps one ad, schedules one retry, starts its formats
// once and shows one ad.
#include <gtest/gtest.h>

#include "game/AdsTestSupport.h"
#include "engine/sdk/fake/FakeAdmobSdk.h"

using namespace vel;
using adstest::AdsFixture;
using adstest::Count;
using sdk::AdFormat;

namespace {

// The AdMob test double with every answer delivered twice.
class TwiceAnsweringAdmob final : public sdk::AdmobSdk {
  public:
    // Tests drive the SDK through the inner fake: they complete the initialisation, answer loads
    // and read what was requested. The wrapper itself only repeats answers on the way back.
    sdk::FakeAdmobSdk& fake() { return *inner_; }
    bool twiceInit = true;   // the initialisation callback comes twice
    bool twiceLoads = true;  // every load callback comes twice

    void SetRaiseAdEventsOnMainThread(bool on) override { inner_->SetRaiseAdEventsOnMainThread(on); }
    void SetIosAppPauseOnBackground(bool pause) override { inner_->SetIosAppPauseOnBackground(pause); }
    void Initialize(std::function<void(const sdk::InitializationStatus&)> onDone) override {
        // The flag is read when the answer arrives, not when the request is made, so a test may
        // set it any time before CompleteInitialization.
        inner_->Initialize([this, onDone](const sdk::InitializationStatus& s) {
            onDone(s);
            if (twiceInit) onDone(s);
        });
    }
    bool initialized() const override { return inner_->initialized(); }
    void LoadInterstitialAd(const std::string& unit, const sdk::AdRequest& r,
                            sdk::AdLoadCallback<sdk::InterstitialAd> cb) override {
        inner_->LoadInterstitialAd(unit, r, Twice(std::move(cb)));
    }
    void LoadAppOpenAd(const std::string& unit, const sdk::AdRequest& r,
                       sdk::AdLoadCallback<sdk::AppOpenAd> cb) override {
        inner_->LoadAppOpenAd(unit, r, Twice(std::move(cb)));
    }
    void LoadRewardedAd(const std::string& unit, const sdk::AdRequest& r,
                        sdk::AdLoadCallback<sdk::RewardedAd> cb) override {
        inner_->LoadRewardedAd(unit, r, Twice(std::move(cb)));
    }
    // Banners and native loaders pass straight through, so neither flag changes how they answer.
    std::shared_ptr<sdk::BannerView> CreateBannerView(const std::string& unit, sdk::AdSize size,
                                                      sdk::AdPosition position) override {
        return inner_->CreateBannerView(unit, size, position);
    }
    std::shared_ptr<sdk::BannerView> CreateBannerView(const std::string& unit, sdk::AdSize size, int x,
                                                      int y) override {
        return inner_->CreateBannerView(unit, size, x, y);
    }
    sdk::AdSize PortraitAnchoredAdaptiveBannerSize(int widthDp) const override {
        return inner_->PortraitAnchoredAdaptiveBannerSize(widthDp);
    }
    std::shared_ptr<sdk::AdLoader> CreateNativeAdLoader(const std::string& unit) override {
        return inner_->CreateNativeAdLoader(unit);
    }
    sdk::AppStateEventNotifier& appStateNotifier() override { return inner_->appStateNotifier(); }

  private:
    // Wraps a load callback so that one answer from the fake calls it twice in a row with the same
    // arguments: the same shared ad on success, the same error pointer on failure. The lambda
    // holds this to read twiceLoads at answer time, so a wrapped callback must not run after this
    // object is gone.
    template <class Ad>
    sdk::AdLoadCallback<Ad> Twice(sdk::AdLoadCallback<Ad> cb) {
        return [this, cb](std::shared_ptr<Ad> ad, const sdk::AdError* error) {
            cb(ad, error);
            if (twiceLoads) cb(ad, error);
        };
    }
    std::unique_ptr<sdk::FakeAdmobSdk> inner_ = std::make_unique<sdk::FakeAdmobSdk>();
};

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

// Each test turns on just one of the two flags through Start, so a failure points to one kind of
// repeated answer.
class AdsDoubleAnswer : public AdsFixture {
  protected:
    // The cast down is valid because the service just installed is the very TwiceAnsweringAdmob
    // made here. The reference is kept because the engine is handed the ownership.
    AdsDoubleAnswer()
        : admob(static_cast<TwiceAnsweringAdmob&>(
              engine.SetService<sdk::AdmobSdk>(std::make_unique<TwiceAnsweringAdmob>()))) {}

    // A player at the second launch, the units, the manager started.
    void Start(bool twiceInit, bool twiceLoads) {
        admob.twiceInit = twiceInit;
        admob.twiceLoads = twiceLoads;
        StoreConfig(Units());
        AddPlayer(2);
        manager = BuildAdmob(false);
        manager->Init();
        // A failed ASSERT here leaves only Start, not the test that called it.
        ASSERT_TRUE(admob.fake().CompleteInitialization());
        engine.Run(5);
    }
    size_t PendingOf(AdFormat format) {
        size_t n = 0;
        for (const auto& p : admob.fake().pendingLoads()) n += p.format == format;
        return n;
    }
    // Gives the position of the first pending request of the format, or -1 for none. Callers
    // assert it is not negative before casting to size_t, where -1 would become a huge index.
    int IndexOf(AdFormat format) {
        const auto& pending = admob.fake().pendingLoads();
        for (size_t i = 0; i < pending.size(); ++i)
            if (pending[i].format == format) return int(i);
        return -1;
    }

    // Declared before admob, so it already captures while the constructor installs the service.
    ScopedLogCapture log;
    TwiceAnsweringAdmob& admob;
    AdmobManager* manager = nullptr;
};

}  // namespace

TEST_F(AdsDoubleAnswer, ASecondInitialisationAnswerStartsNothingTwice) {
    Start(true, false);
    // One request of each full-screen format, as with a well-behaved SDK.
    EXPECT_EQ(PendingOf(AdFormat::Interstitial), 1u);
    EXPECT_EQ(PendingOf(AdFormat::AppOpen), 1u);
    EXPECT_EQ(PendingOf(AdFormat::Rewarded), 1u);
    EXPECT_EQ(admob.fake().banners().size(), 1u);
    // The counts above would also hold if the second answer never came; this line shows that it
    // reached the game and was dropped.
    EXPECT_EQ(Count(log, "[Ads] AdMob initialisation: a second answer to one request is ignored"), 1u);
}

TEST_F(AdsDoubleAnswer, ALoadReportedTwiceKeepsOneAdAndShowsItOnce) {
    Start(false, true);
    const int i = IndexOf(AdFormat::Interstitial);
    ASSERT_GE(i, 0);
    // One call here gives the game two success answers carrying the same ad.
    auto ad = admob.fake().SucceedLoad(size_t(i));
    ASSERT_TRUE(ad);
    engine.Run(10);
    AdmobInter& inter = *manager->AdmobInter();
    EXPECT_TRUE(inter.IsAdAvailable());
    EXPECT_EQ(PendingOf(AdFormat::Interstitial), 0u) << "no second request for the same ad";

    inter.ShowInterstitialAd("test", true);
    engine.Run(2);
    // Two would mean the repeated answer had left a second ad to present.
    EXPECT_EQ(admob.fake().presented().size(), 1u);
    ASSERT_TRUE(admob.fake().CloseShown());
    engine.Run(5);
    // Closing reloads once.
    EXPECT_EQ(PendingOf(AdFormat::Interstitial), 1u);
    EXPECT_FALSE(inter.IsShowing);
}

TEST_F(AdsDoubleAnswer, AFailureReportedTwiceSchedulesOneRetry) {
    Start(false, true);
    const int i = IndexOf(AdFormat::Interstitial);
    ASSERT_GE(i, 0);
    // The game's callback hears this one failure twice.
    ASSERT_TRUE(admob.fake().FailLoad({3, "No fill."}, size_t(i)));
    // Well past any back-off: one retry request, not two.
    engine.Run(60 * 10);
    EXPECT_LE(PendingOf(AdFormat::Interstitial), 1u);
    // The bound above accepts no pending request as well as one, so this exact count is what shows
    // that two failure answers were taken as a single failure.
    EXPECT_EQ(manager->AdmobInter()->retry, 1);
    EXPECT_FALSE(manager->AdmobInter()->IsAdAvailable());
}
