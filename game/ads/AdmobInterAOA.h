#pragma once
// AdmobInterAOA: a plain AdMob interstitial on the start-up unit only
// (ConfigAds.IDInterAOA), with no switch, gate or capping. Kept available as
// a component; AdmobManager does not load or show it.
//
// - LoadAd(): drops a held ad and requests a new one; FinishLoadFirst turns
//   true at the first answer of either kind. Failures retry after 2 × retry
//   seconds (retry counts every failure of the run).
// - ShowInterstitialAd(Position): shows a ready ad, else logs
//   "AdmobInterAOA - Ad is not ready yet." (error).
// - LasTimeShowAds: set to now at its first frame, and on show, close and
//   failed opening. A close or failed opening does not reload.
// - Paid events go to AppsFlyer only.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/FullScreenAd.h"

class AdmobInterAOA : public vel::Component {
  public:
    static constexpr const char* ID_TEST = "ca-app-pub-3940256099942544/1033173712";

    bool useIDTest = false;
    float LasTimeShowAds = 0;  // ad clock seconds
    bool IsShowing = false;
    int retry = 0;
    bool FinishLoadFirst = false;  // some load answer has arrived

    std::string ID_TIER_1() const;  // ConfigAds.IDInterAOA, read now
    std::string id_Admob() const;
    bool IsAdAvailable() const;

    void LoadAd();
    void ShowInterstitialAd(const std::string& Position);

    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    void OnLoaded(std::shared_ptr<vel::sdk::InterstitialAd> ad, const vel::sdk::AdError* error);
    void OnEnded();

    std::shared_ptr<vel::sdk::InterstitialAd> interstitialAd;
};
