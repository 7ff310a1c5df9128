#pragma once
// AdmobReward: keeps one AdMob rewarded ad loaded and shows it on request.
// Loaded by AdmobManager's load sequence; reloads after every show.
//
// - ShowRewardedAd(callback, Position): the callback runs at most once per
//   call — true when the reward is earned or rewarded ads are switched off
//   (TurnOnReward), false at once when no ad is ready; not at all when the
//   player closes the ad before earning. Grant the reward only on true. No
//   capping: a ready ad is always shown.
// - IsShowing and LastTimeShowInter (its last close or failed opening, on the
//   ad clock; -100 at creation) hold back the AdMob interstitial.
// - Load failures retry after 2 × retry seconds (2, 4, 6, ...); retry counts
//   every failure of the run.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/FullScreenAd.h"

class AdmobReward : public vel::Component {
  public:
    static constexpr const char* ID_TEST = "ca-app-pub-3940256099942544/5224354917";

    bool useIDTest = false;  // request Google's public test unit
    bool IsShowing = false;  // a rewarded ad of this component is on screen
    float LastTimeShowInter = -100;
    int retry = 0;  // failed loads this run

    // ConfigAds.IDReward, read now.
    std::string ID_TIER_1() const;
    // The unit requested: the test unit with useIDTest, else ID_TIER_1.
    std::string id_Admob() const;
    // An ad is held and the SDK says it can be shown.
    bool IsAdAvailable() const;

    // Drops a held ad and requests a new one.
    void LoadAd();
    void ShowRewardedAd(std::function<void(bool)> callback, const std::string& Position);

    void OnDestroy() override;

  private:
    void OnLoaded(std::shared_ptr<vel::sdk::RewardedAd> ad, const vel::sdk::AdError* error);
    void OnPaid(const vel::sdk::AdValue& value);
    void OnClosed();
    void OnFailedToOpen(const vel::sdk::AdError& error);

    std::shared_ptr<vel::sdk::RewardedAd> rewardedAd;
};
