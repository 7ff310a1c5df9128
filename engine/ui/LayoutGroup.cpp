/*
 * Shared base for layouts: it notices what affects the arrangement, gathers the children that take
 * part, and sizes or places them. Changes only mark the layout dirty through RectTransform;
 * subclasses supply ContentSize, which FitSize uses, and position children with PlaceChild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace vel::ui {

void LayoutGroup::SettingChanged() { RectTransform::MarkLayoutDirty(); }

void LayoutGroup::SetPadding(Padding p) {
    if (p == padding_) return;
    padding_ = p;
    SettingChanged();
}
void LayoutGroup::SetChildAlignment(Vec2 a) {
    if (a == childAlignment_) return;
    childAlignment_ = a;
    SettingChanged();
}
void LayoutGroup::SetFitContent(bool width, bool height) {
    if (width == fitWidth_ && height == fitHeight_) return;
    fitWidth_ = width;
    fitHeight_ = height;
    SettingChanged();
}

void LayoutGroup::OnEnable() { SettingChanged(); }
void LayoutGroup::OnDisable() { SettingChanged(); }

void LayoutGroup::OnLateFrame() {
    std::vector<InstanceId> now;
    now.reserve(node().childCount());
    for (size_t i = 0; i < node().childCount(); ++i) {
        Node* c = node().child(i);
        if (c->activeSelf()) now.push_back(c->GetInstanceId());
    }
    // Ids are compared in order, so adding, removing, reordering or switching a child on or off is
    // noticed, while an unchanged list asks for no new layout.
    if (now != lastChildren_) {
        lastChildren_ = std::move(now);
        SettingChanged();
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    out.reserve(node().childCount());
    for (size_t i = 0; i < node().childCount(); ++i) {
        Node* c = node().child(i);
        if (!c->activeSelf() || c->destroyed()) continue;
        if (auto* rt = c->GetComponent<RectTransform>(); rt && rt->enabled()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::FitSize(RectTransform& self, const Rect& parentRect) {
    if (!fitWidth_ && !fitHeight_) return;
    const RectPlacement now = RectTransform::Place(parentRect, self.anchorMin(), self.anchorMax(), self.pivot(),
                                                   self.anchoredPosition(), self.sizeDelta());
    const Vec2 content = ContentSize(now.rect.size());
    Vec2 sd = self.sizeDelta();
    const Vec2 span = now.rect.size() - sd;  // the anchors' own span
    // Size is the anchor span plus sizeDelta: in a 400-wide parent with anchors 0 to 1, content of
    // 250 needs a sizeDelta of 250 - 400 = -150.
    if (fitWidth_) sd.x = content.x - span.x;
    if (fitHeight_) sd.y = content.y - span.y;
    self.SetSizeDelta(sd);
}

void LayoutGroup::PlaceChild(RectTransform& child, float left, float top, float w, float h) {
    // Anchored at the parent's top-left corner; the pivot keeps its meaning.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta({w, h});
    const Vec2 pv = child.pivot();
    // y is negative because the child lies below its top anchor: left 20, top 10, size 100 × 40
    // and a centred pivot give (70, -30).
    child.SetAnchoredPosition({left + pv.x * w, -(top + (1 - pv.y) * h)});
}

}  // namespace vel::ui
