#pragma once
// AdmobInter: keeps one AdMob interstitial loaded and shows it on request.
//
// Units: the start-up unit (ConfigAds.IDInterAOA, LoadAd(true)) for the
// interstitial of the very first launch, the regular unit (IDInter,
// LoadAd(false)) otherwise; every close or failed opening reloads from the
// regular unit. useIDTest requests Google's public test unit for both.
//
// ShowInterstitialAd(Position, obligatory) runs these checks in order and the
// first that fails ends the call with its log line ("now" is the ad clock,
// capping ConfigAds.InterCappingTime; comparisons strict, so exactly
// `capping` seconds later is allowed):
//   not obligatory: player's RateGame false ("...Dont finish 3 level"),
//                   TurnOnInter off ("...CloseAdByFirebase");
//   the AdMob rewarded ad or this interstitial is showing;
//   now < rewarded ad's LastTimeShowInter + capping ("...CloseReward");
//   now < LastTimeShow + capping ("...CloseInter");
//   no ad ready ("Interstitial ad is not ready yet.");
// then shows it. LastTimeShow: the last show, close or failed opening (-30 at
// creation, so the start-up show is never capped).
//
// Load failures retry after 2 × retry seconds (2, 4, 6, ... without bound;
// retry counts every failure of the run) with the unit that failed.
// Paid events go to AppsFlyer (regular unit) and to analytics (the unit the
// ad came from).

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/FullScreenAd.h"

class AdmobInter : public vel::Component {
  public:
    static constexpr const char* ID_TEST = "ca-app-pub-3940256099942544/1033173712";

    bool useIDTest = false;
    float LastTimeShow = -30;  // ad clock seconds
    bool IsShowing = false;    // an interstitial of this component is on screen
    int retry = 0;             // failed loads this run
    std::string placement;     // the placement label of the last show
    bool loadAOA = false;      // the held or requested ad is from the start-up unit

    std::string ID_TIER_1() const;  // ConfigAds.IDInter, read now
    std::string ID_AOA() const;     // ConfigAds.IDInterAOA, read now
    std::string id_Admob() const;   // the regular unit requested
    std::string id_AOA() const;     // the start-up unit requested
    // An ad is held and the SDK says it can be shown.
    bool IsAdAvailable() const;

    // Drops a held ad and requests one from the start-up (true) or regular unit.
    void LoadAd(bool loadAOA);
    // Shows the held ad if every check passes (see the header comment).
    void ShowInterstitialAd(const std::string& Position, bool obligatory);

    void OnDestroy() override;

  private:
    void OnLoaded(std::shared_ptr<vel::sdk::InterstitialAd> ad, const vel::sdk::AdError* error);
    void OnPaid(const vel::sdk::AdValue& value);
    void OnClosed();
    void OnFailedToOpen(const vel::sdk::AdError& error);

    std::shared_ptr<vel::sdk::InterstitialAd> interstitialAd;
};
