#pragma once
// MaxSdk: the calls the game makes to the AppLovin MAX SDK, and its events.
//
//   sdk.OnSdkInitializedEvent.Add([](const MaxSdkConfiguration& c) { ... });
//   sdk.InitializeSdk();                     // the SDK key is a build setting
//   sdk.Interstitial.OnAdLoadedEvent.Add(...);
//   sdk.LoadInterstitial(unit);
//   sdk.ShowInterstitial(unit);              // no readiness check needed
//
// - Ads are named by their ad unit id; each format has its own events, each
//   handler gets the ad unit id first.
// - Every event is raised on the main thread, at a frame step.
// - ShowInterstitial / ShowRewardedAd with no ad ready raise OnAdDisplayFailedEvent.
// - MRECs: CreateMRec makes a hidden view that loads at once; Show/Hide move
//   it on and off screen; StartMRecAutoRefresh reloads it periodically.
// - Found with Engine::Get().Service<MaxSdk>().

#include <string>

#include "engine/sdk/MaxTypes.h"
#include "engine/sdk/SdkEvent.h"

namespace vel::sdk {

class MaxSdk {
  public:
    using Unit = const std::string&;

    struct InterstitialEvents {
        SdkEvent<Unit, const MaxAdInfo&> OnAdLoadedEvent;
        SdkEvent<Unit, const MaxErrorInfo&> OnAdLoadFailedEvent;
        SdkEvent<Unit, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdHiddenEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdRevenuePaidEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdDisplayedEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdClickedEvent;
    };
    struct RewardedEvents {
        SdkEvent<Unit, const MaxAdInfo&> OnAdLoadedEvent;
        SdkEvent<Unit, const MaxErrorInfo&> OnAdLoadFailedEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdDisplayedEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdClickedEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdRevenuePaidEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdHiddenEvent;
        SdkEvent<Unit, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
        SdkEvent<Unit, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;
    };
    struct MRecEvents {
        SdkEvent<Unit, const MaxAdInfo&> OnAdLoadedEvent;
        SdkEvent<Unit, const MaxErrorInfo&> OnAdLoadFailedEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdClickedEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdRevenuePaidEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdExpandedEvent;
        SdkEvent<Unit, const MaxAdInfo&> OnAdCollapsedEvent;
    };

    SdkEvent<const MaxSdkConfiguration&> OnSdkInitializedEvent;
    InterstitialEvents Interstitial;
    RewardedEvents Rewarded;
    MRecEvents MRec;

    virtual ~MaxSdk() = default;

    // Starts the SDK with the build's SDK key; OnSdkInitializedEvent follows.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(Unit adUnitId) = 0;
    virtual bool IsInterstitialReady(Unit adUnitId) const = 0;
    virtual void ShowInterstitial(Unit adUnitId, const std::string& placement = {},
                                  const std::string& customData = {}) = 0;

    virtual void LoadRewardedAd(Unit adUnitId) = 0;
    virtual bool IsRewardedAdReady(Unit adUnitId) const = 0;
    virtual void ShowRewardedAd(Unit adUnitId, const std::string& placement = {},
                                const std::string& customData = {}) = 0;

    virtual void CreateMRec(Unit adUnitId, MaxAdViewPosition position) = 0;
    virtual void ShowMRec(Unit adUnitId) = 0;
    virtual void HideMRec(Unit adUnitId) = 0;
    virtual void UpdateMRecPosition(Unit adUnitId, MaxAdViewPosition position) = 0;
    virtual void StartMRecAutoRefresh(Unit adUnitId) = 0;
    virtual void StopMRecAutoRefresh(Unit adUnitId) = 0;
    virtual void SetMRecExtraParameter(Unit adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void DestroyMRec(Unit adUnitId) = 0;
};

}  // namespace vel::sdk
