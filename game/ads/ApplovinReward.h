#pragma once
// ApplovinReward: an AppLovin MAX rewarded ad kept ready for screens.
//
// - ShowReward(callBack): callBack(true) when the reward is received or
//   rewarded ads are switched off (TurnOnReward, logged), callBack(false)
//   when no ad is ready or the ad fails to display; not called when the
//   player closes the ad without earning (the callback then stays pending
//   until the next ShowReward replaces it).
// - LastTimeShow: the last show, close or display failure on the ad clock
//   (-100 at creation); ApplovinInter's capping reads it.
// - Load failures retry after 2^min(6, attempts) seconds; the count restarts
//   after a success. Every close or display failure reloads.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/MaxTypes.h"
#include "game/ads/AdsSupport.h"

class ApplovinReward : public vel::Component {
  public:
    std::string adUnitId;  // default this build's setting
    bool isShowing = false;
    float lastTimeShow = -100;
    int retryAttempt = 0;

    ApplovinReward();

    bool IsShowing() const { return isShowing; }
    float LastTimeShow() const { return lastTimeShow; }
    // The SDK says a rewarded ad is ready for adUnitId.
    bool IsReady() const;
    // A callback waits for the reward or a display failure.
    bool HasPendingCallback() const { return static_cast<bool>(callback); }

    void Init();
    void LoadRewardedAd();
    void ShowReward(std::function<void(bool)> callBack);

    void OnDestroy() override;

  private:
    void OnLoadFailed(const std::string& unit, const vel::sdk::MaxErrorInfo& error);
    void OnDisplayFailed(const std::string& unit, const vel::sdk::MaxErrorInfo& error, const vel::sdk::MaxAdInfo& info);
    void OnHidden(const std::string& unit, const vel::sdk::MaxAdInfo& info);
    void OnReceivedReward(const std::string& unit, const vel::sdk::MaxReward& reward, const vel::sdk::MaxAdInfo& info);
    void Resolve(bool granted);

    std::function<void(bool)> callback;
    Ads::Subscriptions subscriptions;
};
