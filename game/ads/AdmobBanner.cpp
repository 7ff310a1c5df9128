/*
 * Adds to AdmobBannerBase the choice between hiding, showing and reloading, and the size and
 * extras of this banner. ShowBannerView leads to LoadAd, which relies on MakeView for a missing
 * view and on MakeRequest for the request.
 */
#include "game/ads/AdmobBanner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/sdk/AdmobSdk.h"
#include "game/ads/FirebaseManager.h"

std::string AdmobBanner::ID_TIER_1() const { return FirebaseManager::ConfigAds().IDBannerCollap; }

void AdmobBanner::ShowBannerView(bool value, bool reload) {
    if (!FirebaseManager::ConfigAds().TurnOnBannerCollap) {
        if (_bannerView) _bannerView->Hide();
        return;
    }
    if (!value) {
        if (_bannerView) _bannerView->Hide();
    } else if (!reload && _bannerView) {
        _bannerView->Show();
    } else {
        LoadAd(true);
    }
}

int AdmobBanner::ColumnWidthDp(int screenWidth, int screenHeight, float dpi) {
    if (screenWidth <= 0 || screenHeight <= 0) return vel::sdk::AdSize::FullWidth;
    const float column = 1080.0f * static_cast<float>(screenHeight) / 1920.0f;
    // A column within one pixel of the screen's width counts as filling it. At 1080x2400 the
    // column is 1350, so the full width is used.
    if (column >= static_cast<float>(screenWidth) - 1) return vel::sdk::AdSize::FullWidth;
    // An unknown dpi counts as 160, one pixel per dp. At 1600x2560 and 320 dpi, the column is 1440
    // pixels, the density 2 and the result 720.
    const float density = dpi > 0 ? dpi / 160.0f : 1.0f;
    return std::max(1, static_cast<int>(std::floor(column / density)));
}

std::shared_ptr<vel::sdk::BannerView> AdmobBanner::MakeView(vel::sdk::AdmobSdk& sdk) {
    const auto& app = vel::Engine::Get().app();
    const auto size =
        sdk.PortraitAnchoredAdaptiveBannerSize(ColumnWidthDp(app.screenWidth, app.screenHeight, app.screenDpi));
    return sdk.CreateBannerView(id_Admob(), size, vel::sdk::AdPosition::Bottom);
}

vel::sdk::AdRequest AdmobBanner::MakeRequest() const {
    vel::sdk::AdRequest request;
    request.extras["collapsible"] = "bottom";
    return request;
}
