/*
 * Keeps an interstitial ready and decides whether a show request may go ahead. LoadAd requests an
 * ad, OnLoaded stores it and attaches its events, and ShowInterstitialAd runs its checks before
 * showing it. OnClosed and OnFailedToOpen end a show by clearing IsShowing, stamping LastTimeShow
 * and loading the next ad. IsShowing and LastTimeShow are also read by AdmobAOA, so both must stay
 * correct on every path that ends a show.
 */
#include "game/ads/AdmobInter.h"

#include "engine/sdk/AdmobSdk.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsSupport.h"
#include "game/ads/AppsflyerManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/core/Logs.h"
#include "game/core/PlayerData.h"

std::string AdmobInter::ID_TIER_1() const { return FirebaseManager::ConfigAds().IDInter; }
std::string AdmobInter::ID_AOA() const { return FirebaseManager::ConfigAds().IDInterAOA; }
std::string AdmobInter::id_Admob() const { return useIDTest ? ID_TEST : ID_TIER_1(); }
std::string AdmobInter::id_AOA() const { return useIDTest ? ID_TEST : ID_AOA(); }
bool AdmobInter::IsAdAvailable() const { return interstitialAd && interstitialAd->CanShowAd(); }

void AdmobInter::LoadAd(bool aoa) {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    Logs::Log("Loading the interstitial ad.");
    const std::string unit = aoa ? id_AOA() : id_Admob();
    // Remembered because OnLoaded is not told which unit it answers for; the retry and the
    // analytics event in OnPaid both depend on it.
    loadAOA = aoa;
    auto* sdk = Ads::AdmobSdk();
    if (!sdk) return;
    sdk->LoadInterstitialAd(unit, {}, Ads::BindOnce(this, &AdmobInter::OnLoaded, "interstitial load"));
}

void AdmobInter::OnLoaded(std::shared_ptr<vel::sdk::InterstitialAd> ad, const vel::sdk::AdError* error) {
    if (!ad || error) {
        Logs::Log("AdmobInter - LoadAd - LoadFalse:" + (error ? error->ToString() : std::string()) +
                  ":IDLoad:" + id_Admob());
        retry += 1;
        // The unit choice is copied when the load fails, so a LoadAd call made during the wait
        // does not change which unit this retry requests.
        StartRoutine(Ads::AfterRealSeconds(2.0 * retry, [self = vel::Ref<AdmobInter>(this), aoa = loadAOA] {
            if (self) self->LoadAd(aoa);
        }));
        return;
    }
    Logs::Log("AdmobInter - LoadAd - LoadSucces: " + ad->GetResponseInfo().ToString());
    // Overlapping requests can deliver an ad while another is held; the older one is destroyed
    // unless both are the same object.
    if (interstitialAd && interstitialAd != ad) interstitialAd->Destroy();
    interstitialAd = ad;
    ad->OnAdPaid.Add(Ads::Bind(this, &AdmobInter::OnPaid));
    ad->OnAdImpressionRecorded.Add([] { Logs::Log("Interstitial ad recorded an impression."); });
    ad->OnAdClicked.Add([] { Logs::Log("Interstitial ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add([] { Logs::Log("Interstitial ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed.Add(Ads::Bind(this, &AdmobInter::OnClosed));
    ad->OnAdFullScreenContentFailed.Add(Ads::Bind(this, &AdmobInter::OnFailedToOpen));
}

void AdmobInter::OnPaid(const vel::sdk::AdValue& value) {
    Logs::Log("Interstitial ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
    AppsflyerManager::LogEventAdRevenueAdmob(id_Admob(), value);
    FirebaseManager::LogEventRevenuneAdmob(value, loadAOA ? id_AOA() : id_Admob(), "interstitial");
}

void AdmobInter::OnClosed() {
    Logs::Log("Interstitial ad full screen content closed.");
    // If this stayed true, ShowInterstitialAd would refuse every later call and AdmobAOA would
    // hold back its ad.
    IsShowing = false;
    // Capping counts again from the close, not just from the show: shown at 100 and closed at 130
    // with a capping of 30, the next show is allowed from 160.
    LastTimeShow = Ads::Now();
    LoadAd(false);
}

void AdmobInter::OnFailedToOpen(const vel::sdk::AdError& error) {
    Logs::LogError("Interstitial ad failed to open full screen content with error : " + error.ToString());
    IsShowing = false;
    LastTimeShow = Ads::Now();
    LoadAd(false);
}

void AdmobInter::ShowInterstitialAd(const std::string& Position, bool obligatory) {
    Logs::Log("AdmobInter-ShowInterstitialAd-Start");
    // A local copy, so all checks in this call use the same settings.
    const ConfigAds config = FirebaseManager::ConfigAds();
    // An obligatory show skips only the player and switch checks; the showing, capping and
    // readiness checks below still apply.
    if (!obligatory) {
        const PlayerData* player = Ads::Player();
        if (!player || !player->RateGame) {
            Logs::Log("AppovinInter-ShowInter-Dont finish 3 level");
            return;
        }
        if (!config.TurnOnInter) {
            Logs::Log("AdmobInter-ShowInterstitialAd-CloseAdByFirebase");
            return;
        }
    }
    const AdmobReward* reward = AdmobManager::HasInstance() ? AdmobManager::Instance()->AdmobReward() : nullptr;
    const bool rewardShowing = reward && reward->IsShowing;
    if (rewardShowing || IsShowing) {
        Logs::Log(std::string("AdmobInter-ShowInterstitialAd-IsShowing-") + (rewardShowing ? "True" : "False") + "-" +
                  (IsShowing ? "True" : "False"));
        return;
    }
    const float now = Ads::Now();
    const float capping = config.InterCappingTime;
    const float rewardLast = reward ? reward->LastTimeShowInter : -100.f;
    if (now < rewardLast + capping) {
        Logs::Log("AdmobInter-ShowInterstitialAd-CloseReward");
        return;
    }
    if (now < LastTimeShow + capping) {
        Logs::Log("AdmobInter-ShowInterstitialAd-CloseInter");
        return;
    }
    if (!IsAdAvailable()) {
        Logs::LogError("Interstitial ad is not ready yet.");
        return;
    }
    Logs::Log("Showing interstitial ad.");
    placement = Position;
    // Set before Show, because a failure raised inside Show clears it; setting it afterwards would
    // leave it true with no ad on screen.
    IsShowing = true;
    // Holds the ad through Show, since OnFailedToOpen calls LoadAd, which resets interstitialAd.
    auto ad = interstitialAd;
    ad->Show();
    // A failure raised inside Show has set the time already; the show time is the same moment.
    LastTimeShow = Ads::Now();
}

void AdmobInter::OnDestroy() {
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
}
