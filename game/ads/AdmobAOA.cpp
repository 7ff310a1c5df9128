/*
 * Loads, holds and shows one app-open ad, driven by SDK callbacks and app-state changes. LoadAd
 * requests an ad; OnLoaded either stores it with its expiry and hooks its events, or schedules
 * another LoadAd. A return to the foreground goes through the checks in OnAppStateChanged to
 * ShowAppOpenAd, and the closed and failed events then clear IsShowing and load again. These steps
 * share appOpenAd, and LoadAd, OnLoaded and OnDestroy call Destroy on the ad they drop.
 */
#include "game/ads/AdmobAOA.h"

#include <algorithm>

#include "engine/sdk/AdmobSdk.h"
#include "game/ads/AdmobInter.h"
#include "game/ads/ApplovinManager.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsSupport.h"
#include "game/ads/AppsflyerManager.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/FullScreenAds.h"
#include "game/core/Logs.h"

namespace {
const AdmobInter* Inter() { return AdmobManager::HasInstance() ? AdmobManager::Instance()->AdmobInter() : nullptr; }
std::chrono::system_clock::time_point LocalNow() { return vel::Engine::Get().wallClock().Now(); }
}  // namespace

std::string AdmobAOA::ID_TIER_1() const { return FirebaseManager::ConfigAds().IDOpenAds; }
std::string AdmobAOA::id_Admob() const { return useIDTest ? ID_TEST : ID_TIER_1(); }
// The expiry moment itself no longer counts: an ad loaded at 10:00 is available at 13:59 but not
// at 14:00.
bool AdmobAOA::IsAdAvailable() const { return appOpenAd && appOpenAd->CanShowAd() && LocalNow() < _expireTime; }

void AdmobAOA::OnCreate() {
    if (auto* sdk = vel::Engine::Get().Service<vel::sdk::AdmobSdk>())
        subscriptions.Add(sdk, sdk->appStateNotifier().AppStateChanged, Ads::Bind(this, &AdmobAOA::OnAppStateChanged));
}

void AdmobAOA::OnDestroy() {
    subscriptions.Clear(vel::Engine::Get().Service<vel::sdk::AdmobSdk>());
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
}

// Drops the held ad before asking for a new one, so there is nothing to show until OnLoaded stores
// the answer. Without an SDK it stops there and schedules no retry.
void AdmobAOA::LoadAd() {
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    Logs::Log("AOAAdmobManager Loading the app open ad.");
    auto* sdk = Ads::AdmobSdk();
    if (!sdk) return;
    sdk->LoadAppOpenAd(id_Admob(), {}, Ads::BindOnce(this, &AdmobAOA::OnLoaded, "app open ad load"));
}

void AdmobAOA::OnLoaded(std::shared_ptr<vel::sdk::AppOpenAd> ad, const vel::sdk::AdError* error) {
    if (!ad || error) {
        Logs::LogError("AOAAdmobManager app open ad failed to load an ad with error : " +
                       (error ? error->ToString() : std::string()));
        // Counted before the delay is worked out, so failures in a row wait 2, 4, then 6 seconds.
        timeLoadAOA += 1;
        StartRoutine(Ads::AfterRealSeconds(2.0 * timeLoadAOA, Ads::Bind(this, &AdmobAOA::LoadAd)));
        return;
    }
    timeLoadAOA = 0;
    Logs::Log("AOAAdmobManager App open ad loaded with response : " + ad->GetResponseInfo().ToString());
    _expireTime = LocalNow() + kLifetime;
    // Two overlapping loads can both succeed; the earlier ad is destroyed, and the comparison
    // spares the one about to be stored.
    if (appOpenAd && appOpenAd != ad) appOpenAd->Destroy();
    appOpenAd = ad;
    ad->OnAdPaid.Add(Ads::Bind(this, &AdmobAOA::OnPaid));
    ad->OnAdImpressionRecorded.Add([] { Logs::Log("AOAAdmobManager App open ad recorded an impression."); });
    ad->OnAdClicked.Add([] { Logs::Log("AOAAdmobManager App open ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Add([] {
        AppsflyerManager::LogEvent("ad_displayed_AOA");
        Logs::Log("AOAAdmobManager App open ad full screen content opened.");
    });
    // The ad's events can come after the component is gone, so self is tested before its members
    // are touched.
    ad->OnAdFullScreenContentClosed.Add([self = vel::Ref<AdmobAOA>(this)] {
        Logs::Log("AOAAdmobManager App open ad full screen content closed.");
        if (!self) return;
        self->IsShowing = false;
        self->LoadAd();
    });
    ad->OnAdFullScreenContentFailed.Add([self = vel::Ref<AdmobAOA>(this)](const vel::sdk::AdError& e) {
        Logs::LogError("AOAAdmobManager App open ad failed to open full screen content with error : " + e.ToString());
        if (!self) return;
        self->IsShowing = false;
        self->LoadAd();
    });
}

void AdmobAOA::OnPaid(const vel::sdk::AdValue& value) {
    Logs::Log("AOAAdmobManager App open ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
    AppsflyerManager::LogEventAdRevenueAdmob(id_Admob(), value);
}

void AdmobAOA::OnAppStateChanged(vel::sdk::AppState state) {
    Logs::Log(std::string("AOAAdmobManager App State changed to : ") + vel::sdk::ToString(state));
    if (state != vel::sdk::AppState::Foreground || !IsAdAvailable()) return;
    const AdmobInter* inter = Inter();
    if (FullScreenAds::AnyShowing()) {
        Logs::Log("AdmobAOA - OnAppStateChanged - ApplovinManager.Instance.ApplovinInter.IsInterShowing");
        return;
    }
    // Closing an interstitial of either network brings the app back to the
    // foreground: no app-open ad right behind it.
    float lastInter = inter ? inter->LastTimeShow : -1e9f;
    if (ApplovinManager::HasInstance())
        if (const auto* maxInter = ApplovinManager::Instance()->ApplovinInter())
            lastInter = std::max(lastInter, maxInter->LastTimeShowInter());
    // With the last interstitial at 50.0, a return at 50.6 is refused and one at 51.0 goes on.
    // With no interstitial component, the -1e9 start value lets it pass.
    if (Ads::Now() < lastInter + 1) {
        Logs::Log("AdmobAOA - OnAppStateChanged - LastTimeShowInter");
        return;
    }
    ShowAppOpenAd();
}

void AdmobAOA::ShowAppOpenAd() {
    // Checked here too because the scene starters call this directly, without the foreground
    // checks.
    if (!FirebaseManager::ConfigAds().TurnOnOpenAds || FullScreenAds::AnyShowing()) return;
    if (!appOpenAd || !appOpenAd->CanShowAd()) {
        Logs::LogError("AOAAdmobManager App open ad is not ready yet.");
        return;
    }
    Logs::Log("AOAAdmobManager Showing app open ad.");
    // The local copy keeps the ad alive if an event raised during Show makes LoadAd reset
    // appOpenAd. IsShowing is set before Show for the same reason: set afterwards, it would
    // overwrite the false from an immediate failure.
    auto ad = appOpenAd;
    IsShowing = true;
    ad->Show();
}
