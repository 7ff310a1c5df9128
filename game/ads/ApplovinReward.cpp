/*
 * Keeps a rewarded ad loaded and hands the outcome of a show to one held callback. Init subscribes
 * before the first load so that its result reaches the handlers; after that the SDK's events drive
 * the cycle, a failed load scheduling a retry and an ad that closed or failed to display loading
 * the next. ShowReward stores the callback, and Resolve empties it and answers, whether the reward
 * arrived, the display failed or no ad was ready.
 */
#include "game/ads/ApplovinReward.h"

#include "engine/sdk/MaxSdk.h"
#include "engine/sdk/SdkKeys.h"
#include "game/ads/ApplovinInter.h"
#include "game/ads/FirebaseManager.h"
#include "game/core/Logs.h"

ApplovinReward::ApplovinReward() : adUnitId(vel::sdk::SdkKeys::FromBuild().maxRewardUnit) {}

bool ApplovinReward::IsReady() const {
    auto* sdk = vel::Engine::Get().Service<vel::sdk::MaxSdk>();
    return sdk && sdk->IsRewardedAdReady(adUnitId);
}

void ApplovinReward::Init() {
    auto* sdk = Ads::MaxSdk();
    if (!sdk) return;
    auto& events = sdk->Rewarded;
    subscriptions.Add(sdk, events.OnAdLoadedEvent,
                      [self = vel::Ref<ApplovinReward>(this)](const std::string&, const vel::sdk::MaxAdInfo&) {
                          if (self) self->retryAttempt = 0;
                      });
    subscriptions.Add(sdk, events.OnAdLoadFailedEvent, Ads::Bind(this, &ApplovinReward::OnLoadFailed));
    subscriptions.Add(sdk, events.OnAdDisplayFailedEvent, Ads::Bind(this, &ApplovinReward::OnDisplayFailed));
    subscriptions.Add(sdk, events.OnAdHiddenEvent, Ads::Bind(this, &ApplovinReward::OnHidden));
    subscriptions.Add(sdk, events.OnAdReceivedRewardEvent, Ads::Bind(this, &ApplovinReward::OnReceivedReward));
    LoadRewardedAd();
}

void ApplovinReward::LoadRewardedAd() {
    if (auto* sdk = Ads::MaxSdk()) sdk->LoadRewardedAd(adUnitId);
}

void ApplovinReward::OnLoadFailed(const std::string&, const vel::sdk::MaxErrorInfo&) {
    // Counted before the delay is computed: the first failure in a row passes 1 and waits 2
    // seconds, the third passes 3 and waits 8.
    retryAttempt += 1;
    StartRoutine(Ads::AfterRealSeconds(ApplovinInter::RetryDelay(retryAttempt),
                                       Ads::Bind(this, &ApplovinReward::LoadRewardedAd)));
}

void ApplovinReward::OnDisplayFailed(const std::string&, const vel::sdk::MaxErrorInfo&, const vel::sdk::MaxAdInfo&) {
    Resolve(false);
    isShowing = false;
    LoadRewardedAd();
    lastTimeShow = Ads::Now();
}

void ApplovinReward::OnHidden(const std::string&, const vel::sdk::MaxAdInfo&) {
    // The callback is not touched here, so a reward event can still resolve it whether it comes
    // before or after the close.
    isShowing = false;
    LoadRewardedAd();
    // Taken again at the close, so ApplovinInter's capping runs from the end of the ad: with 15
    // seconds, an ad shown at 100 and closed at 130 holds interstitials back until 145.
    lastTimeShow = Ads::Now();
}

void ApplovinReward::OnReceivedReward(const std::string&, const vel::sdk::MaxReward&, const vel::sdk::MaxAdInfo&) {
    Resolve(true);
}

void ApplovinReward::Resolve(bool granted) {
    // Cleared before the call: the callback may ask for the next reward.
    auto pending = std::move(callback);
    // A moved-from std::function has an unspecified value; emptying it keeps HasPendingCallback
    // right and lets a second Resolve find nothing to call.
    callback = nullptr;
    if (pending) pending(granted);
}

void ApplovinReward::ShowReward(std::function<void(bool)> callBack) {
    if (!FirebaseManager::ConfigAds().TurnOnReward) {
        Logs::Log("ApplovinInter - ShowInter - TurnOnReward:false");
        // Drops a callback left from an earlier show, so a late reward event cannot call it.
        callback = nullptr;
        if (callBack) callBack(true);
        return;
    }
    callback = std::move(callBack);
    auto* sdk = Ads::MaxSdk();
    if (sdk && sdk->IsRewardedAdReady(adUnitId)) {
        // Flag and time are set before the SDK call, so an event raised during it would have the
        // last word on both.
        isShowing = true;
        lastTimeShow = Ads::Now();
        sdk->ShowRewardedAd(adUnitId);
        return;
    }
    Resolve(false);
}

void ApplovinReward::OnDestroy() { subscriptions.Clear(vel::Engine::Get().Service<vel::sdk::MaxSdk>()); }
