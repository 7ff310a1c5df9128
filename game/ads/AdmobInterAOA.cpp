/*
 * Runs the load, hold and show cycle of a single interstitial. LoadAd gives the SDK a one-shot
 * callback to OnLoaded, which either keeps the ad and attaches its event handlers or schedules
 * another LoadAd. ShowInterstitialAd works on whatever ad is held, and both ways a show can end
 * meet in OnEnded. Showing requests no successor, so LoadAd has to be called again for the next
 * ad.
 */
#include "game/ads/AdmobInterAOA.h"

#include "engine/sdk/AdmobSdk.h"
#include "game/ads/AdsSupport.h"
#include "game/ads/AppsflyerManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/core/Logs.h"

std::string AdmobInterAOA::ID_TIER_1() const { return FirebaseManager::ConfigAds().IDInterAOA; }
std::string AdmobInterAOA::id_Admob() const { return useIDTest ? ID_TEST : ID_TIER_1(); }
bool AdmobInterAOA::IsAdAvailable() const { return interstitialAd && interstitialAd->CanShowAd(); }

void AdmobInterAOA::OnFirstFrame() { LasTimeShowAds = Ads::Now(); }

void AdmobInterAOA::LoadAd() {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    Logs::Log("Loading the AdmobInterAOA.");
    auto* sdk = Ads::AdmobSdk();
    if (!sdk) return;
    sdk->LoadInterstitialAd(id_Admob(), {},
                            Ads::BindOnce(this, &AdmobInterAOA::OnLoaded, "start-up interstitial load"));
}

void AdmobInterAOA::OnLoaded(std::shared_ptr<vel::sdk::InterstitialAd> ad, const vel::sdk::AdError* error) {
    FinishLoadFirst = true;
    if (!ad || error) {
        Logs::Log("AdmobInterAOA - LoadAd - LoadFalse:" + (error ? error->ToString() : std::string()) +
                  ":IDLoad:" + id_Admob());
        // Raised before the delay is computed, so the first failure waits 2 seconds and the third
        // 6, even when a load succeeded in between.
        retry += 1;
        StartRoutine(Ads::AfterRealSeconds(2.0 * retry, Ads::Bind(this, &AdmobInterAOA::LoadAd)));
        return;
    }
    Logs::Log("AdmobInterAOA - LoadAd - LoadSucces: " + ad->GetResponseInfo().ToString());
    // Two LoadAd calls can both be in flight, each with its own one-shot guard. The later ad then
    // replaces the earlier one, which is destroyed first; the comparison avoids destroying the
    // very ad about to be kept.
    if (interstitialAd && interstitialAd != ad) interstitialAd->Destroy();
    interstitialAd = ad;
    // The ad's handlers can run after this component is gone, so they capture a Ref and test it
    // before touching members. The log lines need no member and are written either way.
    ad->OnAdPaid.Add([self = vel::Ref<AdmobInterAOA>(this)](const vel::sdk::AdValue& v) {
        Logs::Log("AdmobInterAOA ad paid " + std::to_string(v.value) + " " + v.currencyCode + ".");
        if (self) AppsflyerManager::LogEventAdRevenueAdmob(self->id_Admob(), v);
    });
    ad->OnAdImpressionRecorded.Add([] { Logs::Log("AdmobInterAOA ad recorded an impression."); });
    ad->OnAdClicked.Add([] { Logs::Log("AdmobInterAOA ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add([] { Logs::Log("AdmobInterAOA ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed.Add([self = vel::Ref<AdmobInterAOA>(this)] {
        Logs::Log("AdmobInterAOA ad full screen content closed.");
        if (self) self->OnEnded();
    });
    ad->OnAdFullScreenContentFailed.Add([self = vel::Ref<AdmobInterAOA>(this)](const vel::sdk::AdError& e) {
        Logs::LogError("AdmobInterAOA ad failed to open full screen content with error : " + e.ToString());
        if (self) self->OnEnded();
    });
}

void AdmobInterAOA::OnEnded() {
    IsShowing = false;
    LasTimeShowAds = Ads::Now();
}

void AdmobInterAOA::ShowInterstitialAd(const std::string& /*Position*/) {
    Logs::Log("AdmobInterAOA - ShowInterstitialAd - Start");
    if (!IsAdAvailable()) {
        Logs::LogError("AdmobInterAOA - Ad is not ready yet.");
        return;
    }
    Logs::Log("AdmobInterAOA - ShowInterstitialAd");
    // Set before Show, because a failure raised inside the call clears it through OnEnded; setting
    // it afterwards would leave it stuck at true.
    IsShowing = true;
    // The extra reference keeps the ad object alive until Show returns, even if something run
    // during the call resets interstitialAd.
    auto ad = interstitialAd;
    ad->Show();
    LasTimeShowAds = Ads::Now();
}

void AdmobInterAOA::OnDestroy() {
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
}
