#include "game/ads/NativeAdDisplayField.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

void NativeAdDisplayField::SetActive(bool active) {
    if (auto* box = boxCollider.Get()) box->SetEnabled(active);
}

void NativeAdDisplayField::FindCollider() {
    if (!boxCollider) boxCollider = node().GetComponent<vel::HitBox2D>();
}

void NativeAdDisplayField::CalculateBoxColliderSize() {
    FindCollider();
    auto* box = boxCollider.Get();
    auto* rect = node().GetComponent<vel::ui::RectTransform>();
    if (!box || !rect) return;
    // The box lives in the node's local space, as the rect does: the same
    // rectangle, whatever scales the slot's parents apply.
    box->size = rect->rect().size();
    box->offset = rect->rect().center();
}
