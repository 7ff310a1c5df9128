/*
 * Starts the AdMob SDK and then asks each ad component for its first ad. Control runs from Init
 * through the optional WaitFirebase routine to RealInit, continues in OnInitialized when the SDK
 * answers, and ends in LoadSequence. The guard in Init and the BindOnce wrapper in RealInit keep
 * that chain from running twice.
 */
#include "game/ads/AdmobManager.h"

#include "engine/sdk/AdmobSdk.h"
#include "game/ads/AdsSupport.h"
#include "game/ads/FirebaseManager.h"
#include "game/core/Logs.h"

void AdmobManager::Init() {
    if (initCalled) {
        Logs::LogWarning("[AdmobManager] Init called again; the SDK is started once per run");
        return;
    }
    initCalled = true;
    Logs::Log("AdmobManager-Init-WaitingFirebabse");
    if (waitingFirebase)
        StartRoutine(WaitFirebase());
    else
        RealInit();
}

// Polls before the first wait, so a configuration that is already there starts the SDK without
// delay. The time counted is the sum of the steps, so timeSpace must be above zero for the limit
// to be reached.
vel::Routine AdmobManager::WaitFirebase() {
    // Summed in single precision like the setting: 3 s are passed after 31 steps.
    float waited = 0;
    while (true) {
        const bool fetched = FirebaseManager::HasInstance() && FirebaseManager::Instance()->IsConfigFetched();
        if (waited >= timeWatingFirebase || fetched) {
            RealInit();
            co_return;
        }
        co_await vel::WaitRealSeconds{timeSpace};
        waited += timeSpace;
    }
}

void AdmobManager::RealInit() {
    Logs::Log("AdmobManager-RealInit-WaitingFirebabse");
    auto* sdk = Ads::AdmobSdk();
    if (!sdk) return;
    // Set when the start is requested, not when it is answered; without an SDK it stays false.
    realInitDone = true;
    sdk->SetRaiseAdEventsOnMainThread(true);
    sdk->SetIosAppPauseOnBackground(true);
    sdk->Initialize(Ads::BindOnce(this, &AdmobManager::OnInitialized, "AdMob initialisation"));
}

void AdmobManager::OnInitialized(const vel::sdk::InitializationStatus& status) {
    for (const auto& [className, adapter] : status.adapterStatusMap) {
        const std::string details =
            ", description = " + adapter.description + ", latency = " + std::to_string(adapter.latencyMillis);
        // An adapter that is not ready is only logged; the load sequence starts regardless.
        if (adapter.initializationState != vel::sdk::AdapterStatus::State::Ready)
            Logs::LogWarning("[AdmobManager] Adapter " + className + " initialize failed" + details);
        else
            Logs::Log("[AdmobManager] Adapter " + className + " initialized" + details);
    }
    StartRoutine(LoadSequence());
}

vel::Routine AdmobManager::LoadSequence() {
    ConfigAds config = FirebaseManager::ConfigAds();
    if (auto* inter = AdmobInter()) {
        // At launch 1 with both switches on, only the start-up unit is requested; at launch 2 the
        // test fails and TurnOnInter decides.
        if (config.TurnOnInterAOA && Ads::TimeOpenApp() == 1)
            inter->LoadAd(true);
        else if (config.TurnOnInter)
            inter->LoadAd(false);
    }
    co_await vel::NextFrame{};

    // Read again after the frame's pause, because a fetch that outlasted the wait may have
    // finished meanwhile.
    config = FirebaseManager::ConfigAds();
    if (auto* aoa = AdmobAOA(); aoa && config.TurnOnOpenAds) aoa->LoadAd();
    co_await vel::NextFrame{};

    config = FirebaseManager::ConfigAds();
    if (auto* reward = AdmobReward(); reward && config.TurnOnReward) reward->LoadAd();
    co_await vel::NextFrame{};

    config = FirebaseManager::ConfigAds();
    if (auto* banner = AdmobBanner(); banner && config.TurnOnBannerCollap) banner->LoadAd(false);
    co_await vel::NextFrame{};

    config = FirebaseManager::ConfigAds();
    if (auto* native = AdmobNative(); native && config.TurnOnNative) native->LoadAd();
}
