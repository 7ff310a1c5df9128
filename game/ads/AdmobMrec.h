#pragma once
// AdmobMrec: an AdMob medium rectangle (300 × 250 dp), kept available beside
// the banner; no screen uses it (they show the MAX MREC). Same events and log
// lines as the banner, with these differences:
// - Unit ConfigAds.IDBannerMrec, switch ConfigAds.TurnOnBannerMrec, no extras.
// - Placed with its top-left corner at (x, y) dp: d = dpi / 160,
//   x = ((width px − 300 d) / d) / 2, y = (((height px − 770) − 250 d) / d) / 2,
//   rounded half to even — centred across, and centred in the screen above a
//   bottom strip of 770 px. A screen reporting no dpi is taken as 160 dpi.
// - ShowBannerView(value, reload) with the switch on: value true as the
//   banner; value false hides the view and, with reload, also destroys it.
// - SetPosition(x, y) does nothing.

#include "engine/core/Math.h"
#include "game/ads/AdmobBannerBase.h"

class AdmobMrec : public AdmobBannerBase {
  public:
    std::string ID_TIER_1() const override;  // ConfigAds.IDBannerMrec
    void ShowBannerView(bool value, bool reload) override;
    // The view's width in pixels (0 without a view); logs dpi and width.
    float WidthBanner() const;
    void SetPosition(int /*x*/, int /*y*/) {}

    // The top-left corner in dp for a screen of that size and density.
    static vel::Vec2 Position(int screenWidthPx, int screenHeightPx, float dpi);

  protected:
    std::shared_ptr<vel::sdk::BannerView> MakeView(vel::sdk::AdmobSdk& sdk) override;
};
