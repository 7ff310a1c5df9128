/*
 * Places and shows an AdMob medium rectangle on top of the shared banner base. ShowBannerView
 * decides whether to hide, reuse, reload or destroy the view, and MakeView builds one at the
 * corner that Position computes from the screen's pixels and density.
 */
#include "game/ads/AdmobMrec.h"

#include <cmath>

#include "engine/sdk/AdmobSdk.h"
#include "game/ads/AdsSupport.h"
#include "game/ads/FirebaseManager.h"
#include "game/core/Logs.h"

namespace {
// Round half to even, whatever the floating-point rounding mode is.
double RoundHalfEven(double v) {
    const double lower = std::floor(v);
    const double diff = v - lower;
    if (diff > 0.5) return lower + 1;
    if (diff < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}
}  // namespace

std::string AdmobMrec::ID_TIER_1() const { return FirebaseManager::ConfigAds().IDBannerMrec; }

void AdmobMrec::ShowBannerView(bool value, bool reload) {
    // With the switch off both arguments are ignored: a view is hidden but kept, even with reload.
    if (!FirebaseManager::ConfigAds().TurnOnBannerMrec) {
        if (_bannerView) _bannerView->Hide();
        return;
    }
    if (value) {
        if (!reload && _bannerView)
            _bannerView->Show();
        else
            LoadAd(true);
        return;
    }
    if (!_bannerView) return;
    _bannerView->Hide();
    if (reload) {
        _bannerView->Destroy();
        // Clearing the pointer makes the next call with value true load a new view instead of
        // showing a destroyed one.
        _bannerView.reset();
    }
}

float AdmobMrec::WidthBanner() const {
    if (!_bannerView) return 0;
    const float width = _bannerView->GetWidthInPixels();
    Logs::Log("AdmobBanner - WidthBanner - Screen.dpi:" + Ads::FloatText(ScreenDpi()) +
              " - widthInPixels:" + Ads::FloatText(width));
    return width;
}

// For 1080 × 1920 px at 480 dpi, d is 3: x = (180 / 3) / 2 = 30, and y = (400 / 3) / 2 = 66.67,
// rounded to 67.
vel::Vec2 AdmobMrec::Position(int screenWidthPx, int screenHeightPx, float dpi) {
    const double d = (dpi > 0 ? dpi : 160.0) / 160.0;
    const double x = ((screenWidthPx - 300 * d) / d) * 0.5;
    const double y = (((screenHeightPx - 770) - 250 * d) / d) * 0.5;
    return {static_cast<float>(RoundHalfEven(x)), static_cast<float>(RoundHalfEven(y))};
}

std::shared_ptr<vel::sdk::BannerView> AdmobMrec::MakeView(vel::sdk::AdmobSdk& sdk) {
    const auto& app = vel::Engine::Get().app();
    if (app.screenDpi <= 0) Logs::LogWarning("[AdmobMrec] The screen reports no dpi; the MREC is placed as at 160 dpi");
    const vel::Vec2 p = Position(app.screenWidth, app.screenHeight, app.screenDpi);
    // The casts lose nothing, since Position has already rounded to whole dp.
    return sdk.CreateBannerView(id_Admob(), vel::sdk::AdSize::MediumRectangle(), static_cast<int>(p.x),
                                static_cast<int>(p.y));
}
