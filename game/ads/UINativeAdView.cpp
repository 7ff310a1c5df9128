/*
 * Asks for an ad once a frame until one arrives, then fills the fields and sets nativeAdLoaded,
 * after which a frame only matches root to showNative.
 */
#include "game/ads/UINativeAdView.h"

#include "engine/core/Node.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AppsflyerManager.h"

void UINativeAdView::SetRootActive(bool active) {
    // Compares first, so a frame that changes nothing makes no SetActive call.
    if (auto* r = root.Get(); r && r->activeSelf() != active) r->SetActive(active);
}

void UINativeAdView::OnFrame() {
    if (!showNative || nativeAdLoaded) {
        SetRootActive(showNative);
        return;
    }
    ::AdmobNative* source = AdmobManager::HasInstance() ? AdmobManager::Instance()->AdmobNative() : nullptr;
    nativeAd = source ? source->GetNativeAd(&node(), indexNative) : nullptr;
    if (!nativeAd) {
        SetRootActive(false);
        return;
    }
    SetRootActive(true);
    for (const auto& ref : displayFields)
        if (auto* field = ref.Get()) {
            field->CalculateBoxColliderSize();  // the layout is final by now
            field->OnUpdate(nativeAd);
            field->Register(nativeAd);
        }
    AppsflyerManager::LogEvent("ad_displayed_native");
    // Set last; from the next frame on the early return above takes over.
    nativeAdLoaded = true;
}
