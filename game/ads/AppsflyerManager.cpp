/*
 * Passes events and AdMob revenue on to the AppsFlyer SDK. OnAwake configures and starts the SDK
 * with the keys read in the constructor; the static senders then look the service up at each call,
 * so they need no instance and do nothing when it is absent.
 */
#include "game/ads/AppsflyerManager.h"

#include "engine/sdk/AppsflyerSdk.h"
#include "engine/sdk/SdkKeys.h"
#include "game/ads/AdsSupport.h"
#include "game/core/Logs.h"

AppsflyerManager::AppsflyerManager() {
    const auto keys = vel::sdk::SdkKeys::FromBuild();
    devKey = keys.appsflyerDevKey;
    appID = keys.appsflyerAppId;
}

void AppsflyerManager::OnAwake() {
    auto* sdk = Ads::AppsflyerSdk();
    if (!sdk) return;
    // Debug mode is set before InitSdk so that it already covers the initialisation.
    sdk->SetIsDebug(isDebug);
    sdk->InitSdk(devKey, appID);
    sdk->StartSdk();
    sdk->StartAdRevenue();
    Logs::Log("AppsFlyer Initialized");
}

void AppsflyerManager::LogEvent(const std::string& evt) {
    if (auto* sdk = Ads::AppsflyerSdk()) sdk->SendEvent(evt, {});
}

void AppsflyerManager::LogEvent(const GameEvent& evt) {
    if (auto* sdk = Ads::AppsflyerSdk()) sdk->SendEvent(evt.name, evt.eventParamaters);
}

void AppsflyerManager::LogEventAdRevenueAdmob(const std::string& adUnitId, const vel::sdk::AdValue& adValue) {
    auto* sdk = Ads::AppsflyerSdk();
    if (!sdk) return;
    const vel::sdk::AppsflyerValues values{{"AdUnitID", adUnitId},
                                           {"ad_platform", "Admob"},
                                           {"value", std::to_string(adValue.value)},
                                           {"currency", "USD"}};
    // The SDK gets dollars while the extra "value" keeps the micro-units as text: 2500 micro-units
    // give 0.0025 here and "2500" there.
    const vel::sdk::AdRevenueData data{"Admob", vel::sdk::MediationNetwork::GoogleAdMob, "USD",
                                       static_cast<double>(adValue.value) / 1000000.0};
    sdk->LogAdRevenue(data, values);
    Logs::Log("GameAppsflyer-LogEventAdRevenueAdmob-End");
}
