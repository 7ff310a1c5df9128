#pragma once
// ApplovinInter: the AppLovin MAX interstitial of the game's own moments.
//
// - Init() (by ApplovinManager after the SDK started): subscribes to the
//   SDK's interstitial events and loads.
// - ShowInter(position): checks in order, the first that fails ends the call
//   ("now" the ad clock, capping ConfigAds.InterCappingTime, strict):
//     now < ApplovinReward's LastTimeShow + capping ("...to close Reward");
//     TurnOnInter off ("...TurnOnInter:false");
//     now < LastTimeShowInter + capping ("...to close Inter");
//   then the show goes to the SDK — with no readiness check, so the capping
//   time starts even when no ad is loaded. AdMob's state is not consulted.
// - Close and display failure: flag cleared, time taken, reload.
// - Load failures retry after 2^min(6, attempts) seconds (2, 4, 8 ... 64);
//   the count restarts after a success.
// - Displayed sends "ad_displayed_banner" to AppsFlyer; revenue goes to
//   analytics as "ad_impression" (ApplovinManager::LogAdImpression).

#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/MaxTypes.h"
#include "game/ads/AdsSupport.h"

class ApplovinInter : public vel::Component {
  public:
    std::string InterstitialAdUnitId;  // default this build's setting
    int interstitialRetryAttempt = 0;
    bool isInterShowing = false;
    float lastTimeShowInter = -100;  // ad clock seconds

    ApplovinInter();

    bool IsInterShowing() const { return isInterShowing; }
    float LastTimeShowInter() const { return lastTimeShowInter; }

    void Init();
    void LoadInterstitial();
    void ShowInter(const std::string& position = {});

    // Seconds before the next load after `attempt` failures in a row.
    static double RetryDelay(int attempt);

    void OnDestroy() override;

  private:
    void OnLoaded(const std::string& unit, const vel::sdk::MaxAdInfo& info);
    void OnLoadFailed(const std::string& unit, const vel::sdk::MaxErrorInfo& error);
    void OnDisplayFailed(const std::string& unit, const vel::sdk::MaxErrorInfo& error, const vel::sdk::MaxAdInfo& info);
    void OnHidden(const std::string& unit, const vel::sdk::MaxAdInfo& info);

    Ads::Subscriptions subscriptions;
};
