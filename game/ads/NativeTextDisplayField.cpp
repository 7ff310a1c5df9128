/*
 * Fills a text label from a native ad and registers the field's own node with it, leaving the
 * choice of text and asset to Content and RegisterAsset.
 */
#include "game/ads/NativeTextDisplayField.h"

#include "engine/core/Node.h"
#include "game/core/Logs.h"

void NativeTextDisplayField::OnCreate() {
    FindCollider();
    if (!txtContent) txtContent = node().GetComponent<vel::ui::Text>();
}

void NativeTextDisplayField::OnUpdate(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) {
    auto* label = txtContent.Get();
    if (!label || !nativeAd) return;
    const std::string& text = Content(*nativeAd);
    // Empty ad text is replaced by kFallback.
    label->SetText(text.empty() ? kFallback : text);
}

void NativeTextDisplayField::Register(const std::shared_ptr<vel::sdk::NativeAd>& nativeAd) {
    if (nativeAd && RegisterAsset(*nativeAd, &node()))
        Logs::Log("Advertiser_DisplayField register completed");
    else
        Logs::LogWarning("Advertiser_DisplayField register failed");
}
