#pragma once
// AdmobBannerBase: what the AdMob banner and the AdMob MREC share — one
// banner view of the SDK, its events and its retries.
//
// - LoadAd(showWhenLoaded): makes the view when there is none, requests a new
//   ad into it and shows or hides the view at once (not waiting for the ad).
// - CreateBannerView(): replaces any view with a new one (the subclass says
//   size and place) and attaches the events; DestroyBannerView() drops it.
// - Events: loaded sends "ad_displayed_banner" to AppsFlyer and resets retry;
//   a failed load keeps the view's visibility and requests again into the
//   same view after 2 × retry seconds; paid events go to AppsFlyer.
// - TurnOn()/TurnOff(): show/hide the existing view, or log that there is none.
// - HeightBanner(): the view's height in pixels (0 without a view); reading
//   it logs the screen's dpi and the height.
// The log lines are the banner's for both subclasses.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/AdmobTypes.h"
#include "engine/sdk/BannerView.h"

namespace vel::sdk {
class AdmobSdk;
}
struct ConfigAds;

class AdmobBannerBase : public vel::Component {
  public:
    // The public test unit of banners and MRECs.
    static constexpr const char* ID_TEST = "ca-app-pub-3940256099942544/9214589741";

    bool useIDTest = false;
    int retry = 0;  // failed loads since the last success

    // The configured unit, read now.
    virtual std::string ID_TIER_1() const = 0;
    std::string id_Admob() const { return useIDTest ? ID_TEST : ID_TIER_1(); }
    float HeightBanner() const;

    // The screens' operation: show, reload or hide (see the subclass).
    virtual void ShowBannerView(bool value, bool reload) = 0;
    void LoadAd(bool showWhenLoaded);
    void CreateBannerView();
    void DestroyBannerView();
    void ListenToAdEvents();
    void TurnOn();
    void TurnOff();

    // The view, or null.
    const std::shared_ptr<vel::sdk::BannerView>& bannerView() const { return _bannerView; }

    void OnDestroy() override;

  protected:
    // A new view for the unit at the subclass's size and place; null without an SDK.
    virtual std::shared_ptr<vel::sdk::BannerView> MakeView(vel::sdk::AdmobSdk& sdk) = 0;
    // The request of each load (network extras).
    virtual vel::sdk::AdRequest MakeRequest() const { return {}; }
    static float ScreenDpi();

    std::shared_ptr<vel::sdk::BannerView> _bannerView;

  private:
    void OnLoaded();
    void OnLoadFailed(const vel::sdk::AdError& error);
    void OnPaid(const vel::sdk::AdValue& value);
    void Retry();
};
