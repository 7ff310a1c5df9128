#pragma once
// ApplovinManager: starts the AppLovin MAX SDK once per run (the launch calls
// Init right after AdmobManager's) and, when the SDK reports success, starts
// its components in this order: ApplovinInter, ApplovinReward, ApplovinMrec
// (each only when set). A failed start logs the error
// "[MASDK] MAX initialize failed, country = {code}" and no MAX ad is loaded
// this run. One of the long-lived managers (a Singleton created at launch).
//
// MAX serves the interstitials of the game's own buttons (entering the game,
// opening settings, Done, leaving through the exit warning) and the MREC of
// the settings frame and the exit warning. Its interstitials and rewarded ads
// obey ConfigAds' switches and capping time, capped independently of AdMob.
//
// MaxSdkKey is the account's secret key, a build setting (vel::sdk::SdkKeys)
// that reaches the SDK through the build's configuration: never shown or logged.

#include <string>

#include "engine/sdk/MaxTypes.h"
#include "game/ads/AdsSupport.h"
#include "game/ads/ApplovinInter.h"
#include "game/ads/ApplovinMrec.h"
#include "game/ads/ApplovinReward.h"
#include "game/core/Singleton.h"

class ApplovinManager : public Singleton<ApplovinManager> {
  public:
    std::string MaxSdkKey;  // secret; default this build's setting
    vel::Ref<::ApplovinInter> appLovinInter;
    vel::Ref<::ApplovinReward> applovinReward;
    vel::Ref<::ApplovinMrec> applovinMrec;

    ApplovinManager();

    ::ApplovinInter* ApplovinInter() const { return appLovinInter.Get(); }
    ::ApplovinReward* ApplovinReward() const { return applovinReward.Get(); }
    ::ApplovinMrec* ApplovinMrec() const { return applovinMrec.Get(); }

    // Starts the SDK (once per run; a repeat is logged and ignored).
    void Init();

    // The analytics "ad_impression" of a MAX revenue-paid event (interstitial
    // and MREC): platform "AppLovin", network, unit, format, value in dollars
    // (a number), currency "USD".
    static void LogAdImpression(const vel::sdk::MaxAdInfo& info);

    void OnDestroy() override;

  private:
    void OnSdkInitialized(const vel::sdk::MaxSdkConfiguration& configuration);

    bool initCalled = false;
    Ads::Subscriptions subscriptions;
};
