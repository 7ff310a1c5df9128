#pragma once
// Icon_DisplayField: the icon of a native ad slot, shown in a raw image
// (imgContent) and registered as the ad's icon.

#include "engine/ui/RawImage.h"
#include "game/ads/NativeAdDisplayField.h"

class Icon_DisplayField : public NativeAdDisplayField {
  public:
    vel::Ref<vel::ui::RawImage> imgContent;

    void Register(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) override;
    void OnUpdate(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) override;
    void OnCreate() override;
};
