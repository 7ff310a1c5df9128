/*
 * Keeps a MAX interstitial requested and shows it when the remote switch and the time limits
 * allow. Init subscribes to the SDK's events and makes the first request; from then on the events
 * drive the cycle, with a failed load scheduling a retry and a closed or failed show requesting
 * the next ad. ShowInter checks the times those handlers record, together with the MAX rewarded
 * ad's last show. Init is meant to run once, since another call would add every handler again.
 */
#include "game/ads/ApplovinInter.h"

#include <algorithm>
#include <cmath>

#include "engine/sdk/MaxSdk.h"
#include "engine/sdk/SdkKeys.h"
#include "game/ads/AdsSupport.h"
#include "game/ads/ApplovinManager.h"
#include "game/ads/AppsflyerManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/core/Logs.h"

ApplovinInter::ApplovinInter() : InterstitialAdUnitId(vel::sdk::SdkKeys::FromBuild().maxInterUnit) {}

// Seconds to wait before the next request: 2 to the power of attempt, held between 0 and 6.
// Attempt 1 gives 2, attempt 3 gives 8, and from attempt 6 on it stays at 64.
double ApplovinInter::RetryDelay(int attempt) { return std::pow(2.0, std::min(6, std::max(attempt, 0))); }

void ApplovinInter::Init() {
    Logs::Log("ApplovinInter - Init");
    auto* sdk = Ads::MaxSdk();
    if (!sdk) return;
    auto& events = sdk->Interstitial;
    // The handlers go in before LoadInterstitial at the end, so that no answer to the first
    // request is missed.
    subscriptions.Add(sdk, events.OnAdLoadedEvent, Ads::Bind(this, &ApplovinInter::OnLoaded));
    subscriptions.Add(sdk, events.OnAdLoadFailedEvent, Ads::Bind(this, &ApplovinInter::OnLoadFailed));
    subscriptions.Add(sdk, events.OnAdDisplayFailedEvent, Ads::Bind(this, &ApplovinInter::OnDisplayFailed));
    subscriptions.Add(sdk, events.OnAdHiddenEvent, Ads::Bind(this, &ApplovinInter::OnHidden));
    // Uses no component state, so it needs no Bind; it still goes through subscriptions so that
    // OnDestroy removes it.
    subscriptions.Add(sdk, events.OnAdRevenuePaidEvent, [](const std::string&, const vel::sdk::MaxAdInfo& info) {
        ApplovinManager::LogAdImpression(info);
    });
    subscriptions.Add(sdk, events.OnAdDisplayedEvent, [](const std::string&, const vel::sdk::MaxAdInfo&) {
        AppsflyerManager::LogEvent("ad_displayed_banner");
    });
    LoadInterstitial();
}

void ApplovinInter::LoadInterstitial() {
    Logs::Log("ApplovinInter-Loading Inter....");
    if (auto* sdk = Ads::MaxSdk()) sdk->LoadInterstitial(InterstitialAdUnitId);
}

void ApplovinInter::OnLoaded(const std::string&, const vel::sdk::MaxAdInfo&) {
    Logs::Log("ApplovinInter-OnInterstitialLoadedEvent");
    // A success restarts the backoff: after failures that waited 2, 4 and 8 seconds, the next
    // failure waits 2 again.
    interstitialRetryAttempt = 0;
}

void ApplovinInter::OnLoadFailed(const std::string&, const vel::sdk::MaxErrorInfo& error) {
    interstitialRetryAttempt += 1;
    const double delay = RetryDelay(interstitialRetryAttempt);
    Logs::Log(std::string("ApplovinInter-Interstitial failed to load with error code:") +
              vel::sdk::ToString(error.code));
    StartRoutine(Ads::AfterRealSeconds(delay, Ads::Bind(this, &ApplovinInter::LoadInterstitial)));
}

void ApplovinInter::OnDisplayFailed(const std::string&, const vel::sdk::MaxErrorInfo& error,
                                    const vel::sdk::MaxAdInfo&) {
    Logs::Log(std::string("ApplovinInter-Interstitial failed to display with error code: :") +
              vel::sdk::ToString(error.code));
    isInterShowing = false;
    LoadInterstitial();
    lastTimeShowInter = Ads::Now();
}

// Capping is counted from the close, not from the opening: shown at 100 and closed at 130 with a
// capping of 60, the next show is allowed from 190, not 160.
void ApplovinInter::OnHidden(const std::string&, const vel::sdk::MaxAdInfo&) {
    Logs::Log("ApplovinInter-Interstitial dismissed");
    isInterShowing = false;
    LoadInterstitial();
    lastTimeShowInter = Ads::Now();
}

void ApplovinInter::ShowInter(const std::string& position) {
    Logs::Log("AppovinInter-Show Inter");
    // One copy serves the whole call, so the switch and the capping come from the same read of the
    // configuration.
    const ConfigAds config = FirebaseManager::ConfigAds();
    const float now = Ads::Now();
    const float capping = config.InterCappingTime;
    const ::ApplovinReward* reward =
        ApplovinManager::HasInstance() ? ApplovinManager::Instance()->ApplovinReward() : nullptr;
    // Without a MAX rewarded component the last show counts as -100, so the next check passes at
    // once for any capping up to 100 seconds.
    const float rewardLast = reward ? reward->LastTimeShow() : -100.f;
    if (now < rewardLast + capping) {
        Logs::Log("ApplovinInter - ShowInter - to close Reward");
        return;
    }
    if (!config.TurnOnInter) {
        Logs::Log("ApplovinInter - ShowInter - TurnOnInter:false");
        return;
    }
    if (now < lastTimeShowInter + capping) {
        Logs::Log("ApplovinInter - ShowInter - to close Inter");
        return;
    }
    Logs::Log("AppovinInter-Show Inter-lasTime");
    // Flag and time first: a display failure may be raised inside the call.
    isInterShowing = true;
    lastTimeShowInter = now;
    if (auto* sdk = Ads::MaxSdk()) sdk->ShowInterstitial(InterstitialAdUnitId, position);
}

// Asks the engine directly because Ads::MaxSdk would log an error if the SDK is already gone.
// Clear accepts null and then just forgets its handlers.
void ApplovinInter::OnDestroy() { subscriptions.Clear(vel::Engine::Get().Service<vel::sdk::MaxSdk>()); }
