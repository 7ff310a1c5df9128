#pragma once
// SimAdmobSdk: the AdMob SDK on the desktop. Ads load after the options'
// latency with the options' outcome (fill, no fill, failure); a shown
// interstitial, app-open or rewarded ad is a full-screen overlay of the
// AdScreen with a close button; banner and MREC views are rectangles of it;
// native ads carry sample texts and pictures; every impression has a paid
// event with a sample value.
//
// Threads: with SetRaiseAdEventsOnMainThread(true) every callback and event
// comes on the main thread at a frame step; without it they come from the
// SDK thread, as on a phone. Native-ad loader events always do.
//
// Initialize reports three mediation adapters, one of them not ready (a
// network the app has no account for), so start-up logs show both cases.

#include <memory>

#include "engine/sdk/AdmobSdk.h"
#include "engine/sdk/SdkKeys.h"
#include "engine/sdk/sim/SimAdsContext.h"

namespace vel::sdk {

class SimAdmobSdk final : public AdmobSdk {
  public:
    SimAdmobSdk(std::shared_ptr<SimAdsContext> context, const SdkKeys& keys);
    ~SimAdmobSdk() override;

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void SetIosAppPauseOnBackground(bool pause) override { iosPause_ = pause; }
    void Initialize(std::function<void(const InitializationStatus&)> onDone) override;
    bool initialized() const override { return initialized_; }

    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            AdLoadCallback<InterstitialAd> onLoaded) override;
    void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                       AdLoadCallback<AppOpenAd> onLoaded) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                        AdLoadCallback<RewardedAd> onLoaded) override;

    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size, int xDp, int yDp) override;
    AdSize PortraitAnchoredAdaptiveBannerSize(int widthDp) const override;
    std::shared_ptr<AdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;
    AppStateEventNotifier& appStateNotifier() override { return notifier_; }

    // The SDK host tells it when the app goes to the background and back.
    void AppPaused(bool paused);
    SimAdsContext& context() { return *context_; }
    bool iosAppPauseOnBackground() const { return iosPause_; }

  private:
    class Presenter;
    template <class Ad>
    void Load(const std::string& adUnitId, AdLoadCallback<Ad> onLoaded);

    std::shared_ptr<SimAdsContext> context_;
    std::shared_ptr<Presenter> presenter_;
    AppStateEventNotifier notifier_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool iosPause_ = false;
    bool hasAppId_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>();  // tells queued work the SDK is gone
};

}  // namespace vel::sdk
