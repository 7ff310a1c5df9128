#pragma once
// UINativeAdView: a native ad slot in a screen's layout, drawn with the
// game's own UI and filled from an AdMob native ad (AdmobNative).
//
// A screen shows the slot with Show(true) when it is shown. Every frame:
// - wanted (showNative) and not filled yet: asks AdmobNative for the ad of
//   this slot (indexNative > 0: the loader shared by that index; else a loader
//   of the slot's own). None yet: `root` stays hidden and the next frame asks
//   again. Ready: `root` is shown, each display field in order gets
//   OnUpdate then Register, "ad_displayed_native" goes to AppsFlyer, and the
//   slot is filled for good (never refilled, the event never sent again);
// - otherwise `root` follows showNative.
// A slot moved to another parent keeps its ad.
//
// NativeAdSlot::Create builds the standard slot layout (NativeAdSlot.h).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sdk/NativeAd.h"
#include "game/ads/NativeAdDisplayField.h"

class UINativeAdView : public vel::Component {
  public:
    vel::Ref<vel::Node> root;  // the visible content; shown only with an ad
    std::vector<vel::Ref<NativeAdDisplayField>> displayFields;
    int indexNative = -1;

    // The screen wants the slot shown (false at creation).
    void Show(bool turnOn) { showNative = turnOn; }
    bool ShowNative() const { return showNative; }
    // The slot has been filled.
    bool NativeAdLoaded() const { return nativeAdLoaded; }
    const std::shared_ptr<vel::sdk::NativeAd>& NativeAd() const { return nativeAd; }

    void OnFrame() override;

  private:
    void SetRootActive(bool active);

    bool showNative = false;
    bool nativeAdLoaded = false;
    std::shared_ptr<vel::sdk::NativeAd> nativeAd;
};
