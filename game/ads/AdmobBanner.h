#pragma once
// AdmobBanner: the game's one AdMob banner — full-width adaptive, anchored at
// the bottom, requested as a collapsible banner ("collapsible" = "bottom").
// The home scene loads and shows it; the settings frame and the exit warning
// hide it while open. AdmobManager's load sequence preloads it hidden.
//
// ShowBannerView(value, reload), with ConfigAds.TurnOnBannerCollap on:
//   value false                    → hide the view (nothing without one);
//   value true, no reload, a view  → show it;
//   value true otherwise           → LoadAd(true) (a new request, shown).
// Switched off: hide the view if there is one. No refresh timer of its own.

#include "game/ads/AdmobBannerBase.h"

class AdmobBanner : public AdmobBannerBase {
  public:
    std::string ID_TIER_1() const override;  // ConfigAds.IDBannerCollap
    void ShowBannerView(bool value, bool reload) override;

    // The width the banner is asked at, in dp: the screen's whole width
    // (AdSize::FullWidth) when the game's 1080x1920 column fills it, else the
    // column's width (the canvases scale by the smaller ratio to the
    // reference), so the adaptive banner's height, which grows with the
    // width, stays in the band the screens leave for it on a tablet.
    static int ColumnWidthDp(int screenWidth, int screenHeight, float dpi);

  protected:
    std::shared_ptr<vel::sdk::BannerView> MakeView(vel::sdk::AdmobSdk& sdk) override;
    vel::sdk::AdRequest MakeRequest() const override;
};
