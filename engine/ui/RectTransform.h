#pragma once
// RectTransform: the rectangle of a UI node, placed against its parent's
// rectangle by anchors, and the driver of the node's Transform.
//
// Anchor arithmetic (all in the parent's local space, y up; P = parent rect):
//   anchorMinPos = P.min + anchorMin * P.size
//   anchorMaxPos = P.min + anchorMax * P.size
//   size         = (anchorMaxPos - anchorMinPos) + sizeDelta
//   localPosition.xy = Lerp(anchorMinPos, anchorMaxPos, pivot) + anchoredPosition
//   rect (own local space) = { -pivot * size, size }
// so the pivot is the node's origin and anchoredPosition is the pivot's offset
// from the matching point between the anchors. The edge form:
//   offsetMin = anchoredPosition - sizeDelta * pivot        (rect min - anchorMinPos)
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)  (rect max - anchorMaxPos)
// Anchors together (min == max) give a fixed size: sizeDelta is the size.
// Anchors apart stretch: sizeDelta is how much bigger than the anchor span.
//
// The node's Transform keeps its z, rotation and scale (set them on the
// Transform as usual: they act about the pivot); layout writes only its local
// x and y. A position written through the Transform (SetLocalPosition,
// SetPosition, the transform tweens) moves anchoredPosition to match, so the
// element stays where it was put when layout runs again (the canvas' own root
// rect excepted: the canvas places it). A parent without a RectTransform
// counts as a zero rect at its origin.
//
// Layout is lazy: setters mark the layout dirty; the owning canvas lays its
// tree out before UI events and before drawing, and reading rect() of a dirty
// element lays out at once. Layout groups arrange their children during the
// same pass. After reparenting a UI node, call MarkLayoutDirty().

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Describable.h"
#include "engine/ui/Rect.h"

namespace vel::ui {

// The outcome of the anchor arithmetic for one element.
struct RectPlacement {
    Vec2 localPosition;  // the pivot in the parent's space
    Rect rect;           // in the element's own space
    constexpr bool operator==(const RectPlacement&) const = default;
};

class RectTransform : public Component, public Describable, public PositionDriver {
  public:
    // The anchor arithmetic above, as a pure function.
    static RectPlacement Place(const Rect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                               Vec2 anchoredPosition, Vec2 sizeDelta);

    // Inputs (default: anchors and pivot at the centre, size 100 x 100) ------------
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Edge offsets from the anchors (see above); setting one keeps the other edge.
    Vec2 offsetMin() const { return anchoredPosition_ - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
    Vec2 offsetMax() const {
        return anchoredPosition_ + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
    }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Makes the rect `size` long on one axis, whatever the anchors (uses the parent's current rect).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors 0..1 and offsets 0: fills the parent.
    void Stretch();

    // Results (laid out on demand) ------------------------------------------
    // The rectangle in this node's local space (the pivot is the origin).
    Rect rect();
    Vec2 size() { return rect().size(); }
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners();
    // True when a world point lies inside the rect (through the inverse world matrix).
    bool ContainsWorldPoint(Vec2 world);

    // Layout machinery --------------------------------------------------------
    // Marks every canvas' layout stale (cheap: one counter).
    static void MarkLayoutDirty();
    // The layout generation; bumped by every change that affects layout.
    static unsigned generation();
    // Lays out the tree that holds this element now (its root canvas, or the parent chain).
    void EnsureLayout();
    // Places this element in `parentRect` and writes the node's local x/y.
    // Returns true when the rect itself changed. Used by the layout pass.
    bool ApplyLayout(const Rect& parentRect);
    // Bumped whenever the computed rect changes (graphics rebuild their meshes on it).
    unsigned rectVersion() const { return rectVersion_; }
    // A canvas drives its own root rect and transform: layout leaves the transform alone.
    void SetDrivenByCanvas(bool driven) { drivenByCanvas_ = driven; }
    bool drivenByCanvas() const { return drivenByCanvas_; }

    // The rect of the last layout, without laying out (for const readers).
    Rect lastRect() const { return rect_; }
    // Automation: the element's box on the screen (when under a canvas).
    void Describe(NodeDescription& out) const override;

    // Keeps a position written through the Transform (see above).
    void LocalPositionWritten(Vec2 local) override;

    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

  private:
    void Changed();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    unsigned computedAt_ = 0;  // generation of the last placement
    unsigned rectVersion_ = 1;
    bool drivenByCanvas_ = false;
};

}  // namespace vel::ui
