/*
 * Owns one SDK banner view and drives it from creation through loading, retries and destruction.
 * LoadAd creates the view on demand through the subclass's MakeView and fills it with the
 * subclass's MakeRequest. The view's events come back to OnLoaded, OnLoadFailed and OnPaid, and a
 * failure leads to Retry after a delay. The methods share _bannerView, which may be null at any
 * time, so they test it before use.
 */
#include "game/ads/AdmobBannerBase.h"

#include "engine/sdk/AdmobSdk.h"
#include "game/ads/AdsSupport.h"
#include "game/ads/AppsflyerManager.h"
#include "game/core/Logs.h"

float AdmobBannerBase::ScreenDpi() { return vel::Engine::Get().app().screenDpi; }

float AdmobBannerBase::HeightBanner() const {
    if (!_bannerView) return 0;
    const float height = _bannerView->GetHeightInPixels();
    Logs::Log("AdmobBanner - HeightBanner - Screen.dpi:" + Ads::FloatText(ScreenDpi()) +
              " - heightInPixels:" + Ads::FloatText(height));
    return height;
}

void AdmobBannerBase::LoadAd(bool showWhenLoaded) {
    if (!_bannerView) CreateBannerView();
    // Still null when there is no SDK or MakeView gave nothing; then no request is made and no
    // retry follows.
    if (!_bannerView) return;
    _bannerView->LoadAd(MakeRequest());
    if (showWhenLoaded)
        _bannerView->Show();
    else
        _bannerView->Hide();
    Logs::Log("Loading banner ad.");
}

void AdmobBannerBase::CreateBannerView() {
    Logs::Log("Creating banner view");
    // The old view is dropped before the SDK check, so without an SDK this leaves no view at all.
    DestroyBannerView();
    auto* sdk = Ads::AdmobSdk();
    if (!sdk) return;
    _bannerView = MakeView(*sdk);
    // Handlers are attached once for each new view; calling ListenToAdEvents again on the same
    // view would add them a second time.
    if (_bannerView) ListenToAdEvents();
}

void AdmobBannerBase::DestroyBannerView() {
    if (!_bannerView) return;
    Logs::Log("Destroying banner view.");
    _bannerView->Destroy();
    _bannerView.reset();
}

void AdmobBannerBase::ListenToAdEvents() {
    if (!_bannerView) return;
    auto& view = *_bannerView;
    view.OnBannerAdLoaded.Add(Ads::Bind(this, &AdmobBannerBase::OnLoaded));
    view.OnBannerAdLoadFailed.Add(Ads::Bind(this, &AdmobBannerBase::OnLoadFailed));
    view.OnAdPaid.Add(Ads::Bind(this, &AdmobBannerBase::OnPaid));
    view.OnAdImpressionRecorded.Add([] { Logs::Log("BannerAdmobManager Banner view recorded an impression."); });
    view.OnAdClicked.Add([] { Logs::Log("BannerAdmobManager Banner view was clicked."); });
    view.OnAdFullScreenContentOpened.Add(
        [] { Logs::Log("BannerAdmobManager Banner view full screen content opened."); });
    view.OnAdFullScreenContentClosed.Add(
        [] { Logs::Log("BannerAdmobManager Banner view full screen content closed."); });
}

void AdmobBannerBase::OnLoaded() {
    AppsflyerManager::LogEvent("ad_displayed_banner");
    Logs::Log("BannerAdmobManager Banner view loaded an ad with response : " +
              (_bannerView ? _bannerView->GetResponseInfo().ToString() : std::string()));
    // The next failure after a success starts again at a 2 second wait.
    retry = 0;
}

void AdmobBannerBase::OnLoadFailed(const vel::sdk::AdError& error) {
    Logs::LogError("BannerAdmobManager Banner view failed to load an ad with error : " + error.ToString());
    retry += 1;
    // The wait grows by 2 seconds with each failure in a row: 2, 4, 6.
    StartRoutine(Ads::AfterRealSeconds(2.0 * retry, Ads::Bind(this, &AdmobBannerBase::Retry)));
}

// The view may have been destroyed while the timer ran; the retry then ends instead of creating a
// new one. LoadAd is not used here because it would force the view shown or hidden.
void AdmobBannerBase::Retry() {
    // Into the same view, keeping whatever visibility the screens asked for.
    if (!_bannerView) return;
    _bannerView->LoadAd(MakeRequest());
    Logs::Log("Loading banner ad.");
}

void AdmobBannerBase::OnPaid(const vel::sdk::AdValue& value) {
    Logs::Log("BannerAdmobManager Banner view paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
    AppsflyerManager::LogEventAdRevenueAdmob(id_Admob(), value);
}

void AdmobBannerBase::TurnOn() {
    if (!_bannerView) {
        Logs::Log("BannerAdmobManager TurnOn _bannerView Null");
        return;
    }
    _bannerView->Show();
}

void AdmobBannerBase::TurnOff() {
    if (!_bannerView) {
        Logs::Log("BannerAdmobManager TurnOff _bannerView Null");
        return;
    }
    _bannerView->Hide();
}

void AdmobBannerBase::OnDestroy() {
    if (_bannerView) _bannerView->Destroy();
    _bannerView.reset();
}
