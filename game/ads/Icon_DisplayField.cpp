/*
 * Copies a native ad's icon texture into a raw image and offers the component's own node to the ad
 * as its icon view. OnCreate looks up the image that OnUpdate draws into, keeping one assigned
 * beforehand.
 */
#include "game/ads/Icon_DisplayField.h"

#include "engine/core/Node.h"
#include "game/core/Logs.h"

void Icon_DisplayField::OnCreate() {
    FindCollider();
    if (!imgContent) imgContent = node().GetComponent<vel::ui::RawImage>();
}

void Icon_DisplayField::OnUpdate(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) {
    if (auto* image = imgContent.Get(); image && nativeAd) image->SetTexture(nativeAd->GetIconTexture());
}

void Icon_DisplayField::Register(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) {
    // A null ad takes the failure branch too.
    if (nativeAd && nativeAd->RegisterIconImageView(&node())) {
        Logs::Log("Icon_DisplayField register completed");
        Logs::Log("UINativeAdView : Icon_DisplayField - Register true ");
    } else {
        Logs::LogWarning("Icon_DisplayField register failed");
        Logs::Log("UINativeAdView : Icon_DisplayField - Register failed ");
    }
}
