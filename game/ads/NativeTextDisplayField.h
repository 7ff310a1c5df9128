#pragma once
// NativeTextDisplayField: a display field that shows one text asset of a
// native ad in a label (txtContent) — "Google Ads" when the ad has none —
// and registers its node as that asset. The advertiser, body and
// call-to-action fields differ only in the asset.
// Register logs "Advertiser_DisplayField register completed", or the warning
// "Advertiser_DisplayField register failed" (the same texts for all three).

#include <string>

#include "engine/ui/Text.h"
#include "game/ads/NativeAdDisplayField.h"

class NativeTextDisplayField : public NativeAdDisplayField {
  public:
    vel::Ref<vel::ui::Text> txtContent;

    static constexpr const char* kFallback = "Google Ads";

    void Register(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) override;
    void OnUpdate(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) override;
    void OnCreate() override;

  protected:
    // The asset's text, and the registration of `node` as that asset.
    virtual const std::string& Content(const vel::sdk::NativeAd& ad) const = 0;
    virtual bool RegisterAsset(vel::sdk::NativeAd& ad, vel::Node* node) const = 0;
};
