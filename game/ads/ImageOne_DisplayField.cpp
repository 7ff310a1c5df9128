/*
 * Shows the first image of a native ad, stretched sideways to its proportions, and offers a list
 * of nodes to the ad as image views. OnUpdate reads the texture and the pixel size from separate
 * lists, so either may be empty without affecting the other.
 */
#include "game/ads/ImageOne_DisplayField.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/core/Logs.h"

void ImageOne_DisplayField::OnEnable() {
    FindCollider();
    if (!image) image = node().GetComponent<vel::ui::RawImage>();
}

float ImageOne_DisplayField::ScaleFor(int width, int height, float max) {
    if (width <= 0 || height <= 0) return 1;
    // The casts avoid integer division: 1200 x 800 gives 1.5, not 1. A 3000 x 500 picture gives 6,
    // cut to 4 with the default percentMax.
    return std::min(static_cast<float>(width) / static_cast<float>(height), max);
}

void ImageOne_DisplayField::OnUpdate(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) {
    Logs::Log("UINativeAdView : ImageOne_DisplayField - Update");
    auto* raw = image.Get();
    if (!raw || !nativeAd) return;
    const auto textures = nativeAd->GetImageTextures();
    raw->SetTexture(textures.empty() ? nullptr : textures.front());
    // The proportions come from the picture itself: a headless run may have no textures.
    const auto& pictures = nativeAd->GetImages();
    const float scale = pictures.empty() ? 1.f : ScaleFor(pictures[0].width, pictures[0].height, percentMax);
    raw->node().transform().SetLocalScale({scale, 1, 1});
}

void ImageOne_DisplayField::Register(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) {
    Logs::Log("UINativeAdView : ImageOne_DisplayField - Register");
    std::vector<vel::Node*> nodes;
    // Empty references are skipped here but still count in the logged total.
    for (const auto& ref : imageNodes)
        if (auto* n = ref.Get()) nodes.push_back(n);
    const int registered = nativeAd ? nativeAd->RegisterImageViews(nodes) : 0;
    Logs::Log("Image_DisplayField register completed " + std::to_string(registered) + "/" +
              std::to_string(imageNodes.size()));
}
