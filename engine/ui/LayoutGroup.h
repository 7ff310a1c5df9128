#pragma once
// LayoutGroup: a component that places the active children of its node
// (grids, rows, columns). Children are placed from the top-left of the rect,
// inside the padding, with their anchors and pivot kept meaningful: the
// group sets anchors to the parent's top-left corner, the size through
// sizeDelta and the anchored position so the child's rect lands in its slot.
//
// - Runs in the layout pass (see LayoutPass); re-lays out when a child is
//   added, removed, activated, deactivated or reordered, and when a setting
//   changes.
// - fitContent: the group can resize its own rect on either axis to exactly
//   hold its children (content of a scroll view), keeping its anchors.
// - childAlignment: where the block of children sits when the rect is larger
//   than it: (0,1) top-left (default), (0.5,0.5) centre, (1,0) bottom-right.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace vel::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
  public:
    const Padding& padding() const { return padding_; }
    void SetPadding(Padding p);
    Vec2 childAlignment() const { return childAlignment_; }
    void SetChildAlignment(Vec2 a);
    bool fitWidth() const { return fitWidth_; }
    bool fitHeight() const { return fitHeight_; }
    // Resize the own rect on these axes to the content size (default: neither).
    void SetFitContent(bool width, bool height);

    // The size the children need, given the rect size the group has now.
    virtual Vec2 ContentSize(Vec2 ownSize) const = 0;
    // Layout pass, before the group's own placement: applies fitContent.
    void FitSize(RectTransform& self, const Rect& parentRect);
    // Layout pass, after the own placement: places the children.
    virtual void Arrange(RectTransform& self) = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Notices reordered or replaced children (no hook exists for those).
    void OnLateFrame() override;

  protected:
    // The active children with a RectTransform, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rect at (left, top) below the own rect's top-left corner (y down), w x h.
    static void PlaceChild(RectTransform& child, float left, float top, float w, float h);
    void SettingChanged();

  private:
    Padding padding_;
    Vec2 childAlignment_{0, 1};
    bool fitWidth_ = false;
    bool fitHeight_ = false;
    std::vector<InstanceId> lastChildren_;
};

}  // namespace vel::ui
