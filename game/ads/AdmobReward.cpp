/*
 * Holds a single rewarded ad and cycles it through load, show and reload. LoadAd requests an ad,
 * OnLoaded stores it and subscribes to its events, and ShowRewardedAd presents it. Closing or
 * failing to open leads back to LoadAd, as does a failed load after a delay.
 */
#include "game/ads/AdmobReward.h"

#include "engine/sdk/AdmobSdk.h"
#include "game/ads/AdsSupport.h"
#include "game/ads/AppsflyerManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/core/Logs.h"

std::string AdmobReward::ID_TIER_1() const { return FirebaseManager::ConfigAds().IDReward; }
std::string AdmobReward::id_Admob() const { return useIDTest ? ID_TEST : ID_TIER_1(); }
bool AdmobReward::IsAdAvailable() const { return rewardedAd && rewardedAd->CanShowAd(); }

void AdmobReward::LoadAd() {
    // The held ad goes before the SDK lookup, so IsAdAvailable is false from here until OnLoaded
    // stores a new one.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    Logs::Log("Loading the rewarded ad.");
    auto* sdk = Ads::AdmobSdk();
    if (!sdk) return;
    sdk->LoadRewardedAd(id_Admob(), {}, Ads::BindOnce(this, &AdmobReward::OnLoaded, "rewarded load"));
}

void AdmobReward::OnLoaded(std::shared_ptr<vel::sdk::RewardedAd> ad, const vel::sdk::AdError* error) {
    if (!ad || error) {
        Logs::LogError("Rewarded ad failed to load an ad with error : " + (error ? error->ToString() : std::string()));
        retry += 1;
        // The delay grows in a straight line with retry, which a successful load does not reset.
        // Bind keeps a late retry from reaching a destroyed component.
        StartRoutine(Ads::AfterRealSeconds(2.0 * retry, Ads::Bind(this, &AdmobReward::LoadAd)));
        return;
    }
    Logs::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
    // Two loads can overlap, for example a delayed retry and a reload, so an ad stored by the
    // earlier answer is destroyed before it is replaced.
    if (rewardedAd && rewardedAd != ad) rewardedAd->Destroy();
    rewardedAd = ad;
    ad->OnAdPaid.Add(Ads::Bind(this, &AdmobReward::OnPaid));
    ad->OnAdImpressionRecorded.Add([] { Logs::Log("Rewarded ad recorded an impression."); });
    ad->OnAdClicked.Add([] { Logs::Log("Rewarded ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add([] { Logs::Log("Rewarded ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed.Add(Ads::Bind(this, &AdmobReward::OnClosed));
    ad->OnAdFullScreenContentFailed.Add(Ads::Bind(this, &AdmobReward::OnFailedToOpen));
}

void AdmobReward::OnPaid(const vel::sdk::AdValue& value) {
    Logs::Log("Rewarded ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
    AppsflyerManager::LogEventAdRevenueAdmob(id_Admob(), value);
}

// The time is taken at the close, not at the start of the show, so the length of the ad does not
// use up the interval measured from it.
void AdmobReward::OnClosed() {
    Logs::Log("Rewarded ad full screen content closed.");
    LoadAd();
    IsShowing = false;
    LastTimeShowInter = Ads::Now();
}

void AdmobReward::OnFailedToOpen(const vel::sdk::AdError& error) {
    Logs::LogError("Rewarded ad failed to open full screen content with error : " + error.ToString());
    LoadAd();
    IsShowing = false;
    LastTimeShowInter = Ads::Now();
}

void AdmobReward::ShowRewardedAd(std::function<void(bool)> callback, const std::string& /*Position*/) {
    if (!FirebaseManager::ConfigAds().TurnOnReward) {
        if (callback) callback(true);
        return;
    }
    if (IsAdAvailable()) {
        // Set before the show: a failure to open may be raised inside Show.
        IsShowing = true;
        // This copy keeps the ad alive during Show: a failure raised inside it runs
        // OnFailedToOpen, whose LoadAd clears the member.
        auto ad = rewardedAd;
        ad->Show([callback = std::move(callback), called = false](const vel::sdk::Reward&) mutable {
            if (called || !callback) return;
            // Marked before the call, so a second reward event raised from within the callback is
            // dropped too.
            called = true;
            callback(true);
        });
        return;
    }
    // Nothing is requested here; the next ad comes from a load or retry already under way.
    if (callback) callback(false);
}

void AdmobReward::OnDestroy() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
}
