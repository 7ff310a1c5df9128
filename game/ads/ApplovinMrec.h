#pragma once
// ApplovinMrec: the AppLovin MAX medium rectangle shown at the bottom centre
// while the settings frame or the exit warning is open.
//
// - Init() (by ApplovinManager after the SDK started): subscribes to the MREC
//   events, creates the MREC (hidden) at the bottom centre, starts its
//   automatic refresh and sets "adaptive_mrec" = "true".
// - ShowMRec(show): remembers the request (IsMRECShowing); hides it, or moves
//   it to the bottom centre and shows it. No remote switch governs it.
// - Loaded sends "ad_displayed_MREC" to AppsFlyer and sets LoadedMREC; a
//   failed load is only logged (the automatic refresh goes on); revenue goes
//   to analytics like the interstitial's.

#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/MaxTypes.h"
#include "game/ads/AdsSupport.h"

class ApplovinMrec : public vel::Component {
  public:
    std::string mrecAdUnitId;  // default this build's setting
    bool loadedMREC = false;
    bool isMRECShowing = false;

    ApplovinMrec();

    bool LoadedMREC() const { return loadedMREC; }
    bool IsMRECShowing() const { return isMRECShowing; }

    void Init();
    void ShowMRec(bool show);

    void OnDestroy() override;

  private:
    Ads::Subscriptions subscriptions;
};
