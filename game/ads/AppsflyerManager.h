#pragma once
// AppsflyerManager: attribution events and AdMob ad revenue to AppsFlyer.
// One of the long-lived managers (a Singleton created at launch).
//
// - On creation (OnAwake): debug logging set to isDebug, the SDK initialised
//   with devKey and appID, started, its ad-revenue module started, then
//   "AppsFlyer Initialized" is logged. Once per run.
// - LogEvent(name) / LogEvent(GameEvent): an in-app event without values /
//   with the event's parameters as values, in order.
// - LogEventAdRevenueAdmob(unit, value): one AdMob paid event — revenue in
//   dollars (micro-units / 1,000,000, "USD") with the additional values
//   "AdUnitID", "ad_platform" = "Admob", "value" = micro-units, "currency".
// The calls are static and fire and forget; the dev key is a secret that is
// never logged.

#include <string>

#include "engine/sdk/AdmobTypes.h"
#include "game/ads/GameEvent.h"
#include "game/core/Singleton.h"

class AppsflyerManager : public Singleton<AppsflyerManager> {
  public:
    // Account settings; default: this build's settings (vel::sdk::SdkKeys).
    std::string devKey;
    std::string appID;
    std::string UWPAppID;  // another platform's id; not used here
    bool isDebug = false;

    AppsflyerManager();

    static void LogEvent(const std::string& evt);
    static void LogEvent(const GameEvent& evt);
    static void LogEventAdRevenueAdmob(const std::string& adUnitId, const vel::sdk::AdValue& adValue);

    void OnAwake() override;
};
