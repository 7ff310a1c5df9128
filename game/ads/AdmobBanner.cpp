/*
 * Supplies the unit, size, position and request extras that AdmobBannerBase uses to build and load
 * its view, and turns the screens' show, hide and reload wishes into calls on that view.
 */
#include "game/ads/AdmobBanner.h"

#include "engine/sdk/AdmobSdk.h"
#include "game/ads/FirebaseManager.h"

std::string AdmobBanner::ID_TIER_1() const { return FirebaseManager::ConfigAds().IDBannerCollap; }

void AdmobBanner::ShowBannerView(bool value, bool reload) {
    // The switch is read on each call, so turning it off hides a visible banner at the next call,
    // whatever value and reload say.
    if (!FirebaseManager::ConfigAds().TurnOnBannerCollap) {
        if (_bannerView) _bannerView->Hide();
        return;
    }
    if (!value) {
        if (_bannerView) _bannerView->Hide();
    } else if (!reload && _bannerView) {
        _bannerView->Show();
    } else {
        // Reached on a reload or when there is no view yet; LoadAd keeps an existing view and
        // creates one only if it is missing.
        LoadAd(true);
    }
}

std::shared_ptr<vel::sdk::BannerView> AdmobBanner::MakeView(vel::sdk::AdmobSdk& sdk) {
    const auto size = sdk.PortraitAnchoredAdaptiveBannerSize(vel::sdk::AdSize::FullWidth);
    return sdk.CreateBannerView(id_Admob(), size, vel::sdk::AdPosition::Bottom);
}

vel::sdk::AdRequest AdmobBanner::MakeRequest() const {
    vel::sdk::AdRequest request;
    request.extras["collapsible"] = "bottom";
    return request;
}
