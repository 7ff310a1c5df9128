#pragma once
// AdmobAOA: keeps one AdMob app-open ad loaded and shows it when the app
// returns to the foreground, and once per run when the home or language
// scene first starts (their starters call ShowAppOpenAd and set
// FinishLoadFirst).
//
// - A loaded ad is good for 4 hours on the foreground path (the device's local
//   clock, vel::WallClock); a direct ShowAppOpenAd shows a held ad of any age.
// - Foreground rule: only with an available (unexpired) ad, never while a
//   full-screen ad of either network is showing (FullScreenAds: an SDK
//   refuses to show one over another, and the game would reload for nothing),
//   and not within 1 s of the last show or close of an interstitial of either
//   network (closing one brings the app back to the foreground).
// - ShowAppOpenAd: nothing, silently, when TurnOnOpenAds is off or a
//   full-screen ad is showing; "AOAAdmobManager App open ad is not ready yet."
//   (error) without a showable ad. IsShowing from the show until the ad
//   closes or fails to open.
// - Every close or failed opening reloads. Load failures retry after
//   2 × timeLoadAOA seconds; the count restarts after a success.
// Subscribes to the AdMob SDK's app-state notifier while it exists.

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/FullScreenAd.h"
#include "game/ads/AdsSupport.h"

class AdmobAOA : public vel::Component {
  public:
    static constexpr const char* ID_TEST = "ca-app-pub-3940256099942544/9257395921";
    static constexpr std::chrono::hours kLifetime{4};

    bool useIDTest = false;
    int timeLoadAOA = 0;           // failed loads since the last success
    bool FinishLoadFirst = false;  // set by the scene starters after their one attempt
    bool IsShowing = false;        // an app-open ad of this component is on screen

    std::string ID_TIER_1() const;  // ConfigAds.IDOpenAds, read now
    std::string id_Admob() const;
    // An ad is held, the SDK says it can be shown and it has not expired.
    bool IsAdAvailable() const;
    // When the held ad stops being shown on the foreground path.
    std::chrono::system_clock::time_point expireTime() const { return _expireTime; }

    void LoadAd();
    void ShowAppOpenAd();

    void OnCreate() override;
    void OnDestroy() override;

  private:
    void OnLoaded(std::shared_ptr<vel::sdk::AppOpenAd> ad, const vel::sdk::AdError* error);
    void OnAppStateChanged(vel::sdk::AppState state);
    void OnPaid(const vel::sdk::AdValue& value);

    std::shared_ptr<vel::sdk::AppOpenAd> appOpenAd;
    std::chrono::system_clock::time_point _expireTime{};
    Ads::Subscriptions subscriptions;
};
