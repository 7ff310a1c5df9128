#pragma once
// AdmobSdk: the calls the game makes to the AdMob SDK (with its mediation
// adapters, its app-state notifier and its native-ad add-on).
//
//   sdk.SetRaiseAdEventsOnMainThread(true);     // before Initialize
//   sdk.Initialize([](const InitializationStatus& s) { ... });
//   sdk.LoadInterstitialAd(unit, {}, [](std::shared_ptr<InterstitialAd> ad, const AdError* e) { ... });
//   auto banner = sdk.CreateBannerView(unit, sdk.PortraitAnchoredAdaptiveBannerSize(AdSize::FullWidth),
//                                      AdPosition::Bottom);
//
// - Load callbacks get the ad, or null and the error.
// - Events and callbacks are raised at a frame step on the main thread once
//   SetRaiseAdEventsOnMainThread(true) was called (the game does so before
//   Initialize); otherwise they may come from an SDK thread. The native
//   add-on's loader events always may.
// - Found with Engine::Get().Service<AdmobSdk>(); the simulated desktop SDK
//   or a test double stands behind it.

#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/AdLoader.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/AppStateEventNotifier.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/FullScreenAd.h"

namespace vel::sdk {

template <class Ad>
using AdLoadCallback = std::function<void(std::shared_ptr<Ad> ad, const AdError* error)>;

class AdmobSdk {
  public:
    virtual ~AdmobSdk() = default;

    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    // Pause the app while a full-screen ad is up (iOS only; recorded elsewhere).
    virtual void SetIosAppPauseOnBackground(bool pause) = 0;
    // Starts the SDK and its adapters; onDone runs once with every adapter's status.
    virtual void Initialize(std::function<void(const InitializationStatus&)> onDone) = 0;
    virtual bool initialized() const = 0;

    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    AdLoadCallback<InterstitialAd> onLoaded) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                               AdLoadCallback<AppOpenAd> onLoaded) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                AdLoadCallback<RewardedAd> onLoaded) = 0;

    // A banner or MREC view, visible at once and empty until an ad is loaded into it.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    // The same with its top-left corner at (xDp, yDp) from the screen's top-left.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size, int xDp,
                                                         int yDp) = 0;
    // The anchored adaptive banner size for portrait at `widthDp`; for AdSize::FullWidth the
    // size keeps FullWidth as its width (the view spans the screen) and a height for the screen.
    virtual AdSize PortraitAnchoredAdaptiveBannerSize(int widthDp) const = 0;

    // Native-ad add-on: a loader of native ads for one unit.
    virtual std::shared_ptr<AdLoader> CreateNativeAdLoader(const std::string& adUnitId) = 0;

    virtual AppStateEventNotifier& appStateNotifier() = 0;
};

}  // namespace vel::sdk
