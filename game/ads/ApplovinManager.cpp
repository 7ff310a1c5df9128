/*
 * Starts the MAX SDK and lets the interstitial, rewarded and MREC components begin only from the
 * SDK's initialised event, so none of them asks for an ad before the SDK reports success. Control
 * runs from Init through that event to the Init of each component. Impression logging stands
 * apart: it is static and works from the event's info alone, so a component can call it without
 * reaching the manager.
 */
#include "game/ads/ApplovinManager.h"

#include "engine/sdk/FirebaseAnalytics.h"
#include "engine/sdk/MaxSdk.h"
#include "engine/sdk/SdkKeys.h"
#include "game/ads/AdsSupport.h"
#include "game/core/Logs.h"

ApplovinManager::ApplovinManager() : MaxSdkKey(vel::sdk::SdkKeys::FromBuild().maxSdkKey) {}

void ApplovinManager::Init() {
    if (initCalled) {
        Logs::LogWarning("[ApplovinManager] Init called again; the SDK is started once per run");
        return;
    }
    // Set before the SDK is looked up, so a call that finds no SDK uses up the one start as well.
    initCalled = true;
    auto* sdk = Ads::MaxSdk();
    if (!sdk) return;
    // Subscribed before InitializeSdk, so the result is caught however soon the SDK raises it.
    subscriptions.Add(sdk, sdk->OnSdkInitializedEvent, Ads::Bind(this, &ApplovinManager::OnSdkInitialized));
    sdk->InitializeSdk();
}

void ApplovinManager::OnSdkInitialized(const vel::sdk::MaxSdkConfiguration& configuration) {
    if (!configuration.isSuccessfullyInitialized) {
        Logs::LogError("[MASDK] MAX initialize failed, country = " + configuration.countryCode);
        return;
    }
    Logs::Log("[MaxSDK]MAX SDK Initialized");
    // Inside this class the name ApplovinInter means the getter, not the type, so this line reads
    // the reference and creates nothing.
    if (auto* inter = ApplovinInter()) inter->Init();
    if (auto* reward = ApplovinReward()) reward->Init();
    if (auto* mrec = ApplovinMrec()) mrec->Init();
}

void ApplovinManager::LogAdImpression(const vel::sdk::MaxAdInfo& info) {
    auto* analytics = Ads::FirebaseAnalytics();
    if (!analytics) return;
    analytics->LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                          {"ad_source", info.networkName},
                                          {"ad_unit_name", info.adUnitIdentifier},
                                          {"ad_format", info.adFormat},
                                          {"value", info.revenue},
                                          {"currency", "USD"}});
}

void ApplovinManager::OnDestroy() {
    Singleton<ApplovinManager>::OnDestroy();
    subscriptions.Clear(vel::Engine::Get().Service<vel::sdk::MaxSdk>());
}
