#pragma once
// FakeAdmobSdk: a test double of AdmobSdk, driven by the test. Nothing
// happens by itself: every answer is given by the test, at once, on the
// calling thread.
//
//   fake.Initialize(...)  → fake.CompleteInitialization();
//   game loads            → fake.pendingLoads() tells unit and format;
//                           fake.SucceedLoad() / fake.FailLoad(error) answer the oldest
//   game shows an ad      → fake.presented() records it; fire its events
//                           (ad->OnAdFullScreenContentClosed.Invoke()) or
//                           fake.EarnReward() for the last rewarded show;
//                           with fake.failPresentsWith set, the show fails
//                           inside the call (OnAdFullScreenContentFailed)
//   banners / native      → fake.banners(), fake.nativeLoaders(): see FakeBannerView, FakeAdLoader

#include <memory>
#include <optional>
#include <vector>

#include "engine/sdk/AdmobSdk.h"

namespace vel::sdk {

class FakeBannerView final : public BannerView {
  public:
    FakeBannerView(std::string unit, AdSize size, AdPosition position, int xDp, int yDp)
        : unit_(std::move(unit)), size_(size), position_(position), xDp_(xDp), yDp_(yDp) {}

    void LoadAd(const AdRequest& request) override { requests.push_back(request); }
    void Show() override {
        visible_ = !destroyed_;
        ++showCalls;
    }
    void Hide() override {
        visible_ = false;
        ++hideCalls;
    }
    void Destroy() override {
        destroyed_ = true;
        visible_ = false;
    }
    void SetPosition(AdPosition p) override { position_ = p; }
    void SetPosition(int x, int y) override {
        position_ = AdPosition::Custom;
        xDp_ = x;
        yDp_ = y;
    }
    float GetHeightInPixels() const override { return destroyed_ ? 0.f : size_.height * density; }
    float GetWidthInPixels() const override {
        return destroyed_ ? 0.f : (size_.width == AdSize::FullWidth ? screenWidthDp : size_.width) * density;
    }
    ResponseInfo GetResponseInfo() const override { return {"fake-banner", "FakeAdapter"}; }
    const std::string& adUnitId() const override { return unit_; }
    AdSize size() const override { return size_; }
    bool visible() const override { return visible_; }
    bool destroyed() const override { return destroyed_; }
    AdPosition position() const { return position_; }
    int xDp() const { return xDp_; }
    int yDp() const { return yDp_; }

    // Answers the latest request.
    void SucceedLoad() { OnBannerAdLoaded.Invoke(); }
    void FailLoad(const AdError& e) { OnBannerAdLoadFailed.Invoke(e); }

    std::vector<AdRequest> requests;  // every LoadAd, in order
    int showCalls = 0, hideCalls = 0;
    float density = 1;  // pixels per dp for the pixel getters
    int screenWidthDp = 411;

  private:
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    int xDp_, yDp_;
    bool visible_ = true;
    bool destroyed_ = false;
};

class FakeAdLoader final : public AdLoader {
  public:
    explicit FakeAdLoader(std::string unit) : unit_(std::move(unit)) {}
    const std::string& adUnitId() const override { return unit_; }
    void LoadAd(const AdRequest&) override { ++loadCalls; }
    // Answers on the calling thread (a test may call it from another thread).
    std::shared_ptr<NativeAd> Succeed(NativeAdAssets assets = {});
    void Fail(const AdError& e) { OnAdFailedToLoad.Invoke(e); }
    int loadCalls = 0;

  private:
    std::string unit_;
};

class FakeAdmobSdk final : public AdmobSdk {
  public:
    struct PendingLoad {
        AdFormat format;
        std::string adUnitId;
        AdRequest request;
    };
    struct Presentation {
        std::shared_ptr<FullScreenAd> ad;
        std::function<void(const Reward&)> onReward;
        bool refused = false;  // failure raised inside the show (a second show, or failPresentsWith)
    };

    FakeAdmobSdk();

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { raiseOnMainThread = onMainThread; }
    void SetIosAppPauseOnBackground(bool pause) override { iosAppPause = pause; }
    void Initialize(std::function<void(const InitializationStatus&)> onDone) override;
    bool initialized() const override { return initialized_; }
    void LoadInterstitialAd(const std::string& unit, const AdRequest& r, AdLoadCallback<InterstitialAd> cb) override;
    void LoadAppOpenAd(const std::string& unit, const AdRequest& r, AdLoadCallback<AppOpenAd> cb) override;
    void LoadRewardedAd(const std::string& unit, const AdRequest& r, AdLoadCallback<RewardedAd> cb) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, int xDp, int yDp) override;
    AdSize PortraitAnchoredAdaptiveBannerSize(int widthDp) const override;
    std::shared_ptr<AdLoader> CreateNativeAdLoader(const std::string& unit) override;
    AppStateEventNotifier& appStateNotifier() override { return notifier_; }

    // Scripting ----------------------------------------------------------------
    // Runs the pending Initialize callback (default: one ready adapter). False when none is pending.
    bool CompleteInitialization(InitializationStatus status = {});
    const std::vector<PendingLoad>& pendingLoads() const { return pending_; }
    // Answers the pending load at `index` (default the oldest) with a new ad; null when there is none.
    std::shared_ptr<FullScreenAd> SucceedLoad(size_t index = 0);
    // Answers it with an error; false when there is none.
    bool FailLoad(const AdError& error = {3, "No fill."}, size_t index = 0);
    const std::vector<Presentation>& presented() const { return presented_; }
    // Calls the reward handler of the last rewarded show; false when there is none.
    bool EarnReward(Reward reward = {});
    // Fires the closed event of the last presented ad.
    bool CloseShown();
    const std::vector<std::shared_ptr<FakeBannerView>>& banners() const { return banners_; }
    const std::vector<std::shared_ptr<FakeAdLoader>>& nativeLoaders() const { return loaders_; }

    bool raiseOnMainThread = false;
    bool iosAppPause = false;
    // Set: every full-screen show fails with this error before Show returns.
    std::optional<AdError> failPresentsWith;
    int initializeCalls = 0;
    int screenWidthDp = 411;

  private:
    class Presenter;
    struct Pending {
        PendingLoad what;
        std::function<std::shared_ptr<FullScreenAd>()> succeed;
        std::function<void(const AdError&)> fail;
    };
    template <class Ad>
    void AddPending(AdFormat format, const std::string& unit, const AdRequest& r, AdLoadCallback<Ad> cb);

    std::shared_ptr<Presenter> presenter_;
    std::vector<Pending> pendingFull_;
    std::vector<PendingLoad> pending_;
    std::vector<Presentation> presented_;
    std::vector<std::shared_ptr<FakeBannerView>> banners_;
    std::vector<std::shared_ptr<FakeAdLoader>> loaders_;
    std::function<void(const InitializationStatus&)> initDone_;
    bool initialized_ = false;
    AppStateEventNotifier notifier_;
};

}  // namespace vel::sdk
