#pragma once
// ImageOne_DisplayField: the main picture of a native ad slot.
//
// - OnUpdate(ad): the ad's first picture goes into `image`, whose horizontal
//   scale becomes min(width / height, percentMax) (vertical 1): a square
//   image area shows the picture at its aspect ratio, at most percentMax
//   times as wide as high.
// - Register(ad): every node of imageNodes (the picture and any frame around
//   it) is registered as the ad's image.
// - Finds its tap area and raw image on its own node each time it is enabled.

#include <vector>

#include "engine/ui/RawImage.h"
#include "game/ads/NativeAdDisplayField.h"

class ImageOne_DisplayField : public NativeAdDisplayField {
  public:
    vel::Ref<vel::ui::RawImage> image;
    std::vector<vel::Ref<vel::Node>> imageNodes;
    float percentMax = 4;

    // The horizontal scale for a picture of that size (1 for an empty one).
    static float ScaleFor(int width, int height, float percentMax);

    void Register(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) override;
    void OnUpdate(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) override;
    void OnEnable() override;
};
