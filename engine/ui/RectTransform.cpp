/*
 * Turns anchors, pivot, offset and size into a rect in the node's own space and a local position
 * on its Transform. A setter given a new value moves a shared generation counter, and an element
 * is stale while its own stamp differs from that counter. Reading a stale rect lays out the tree
 * around it first, and the results are stored through ApplyLayout. While a layout pass runs, the
 * counter stands still and no nested layout starts.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"

namespace vel::ui {

namespace {
// Starts at 1 so that a stamp of 0, the initial value and the one Changed() writes, reads as
// stale.
unsigned g_generation = 1;

Rect ParentRectOf(Node& node) {
    Node* p = node.parent();
    if (!p) return {};
    auto* prt = p->GetComponent<RectTransform>();
    return prt ? prt->rect() : Rect{};
}
}  // namespace

// Example on x: a parent from -100 to 100, anchors 0 and 1, pivot 0.5, sizeDelta -20 and no offset
// give size 180, local position 0 and a rect from -90 to 90.
RectPlacement RectTransform::Place(const Rect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                                   Vec2 anchoredPosition, Vec2 sizeDelta) {
    const Vec2 amin = parentRect.PointAt(anchorMin);
    const Vec2 amax = parentRect.PointAt(anchorMax);
    const Vec2 size = (amax - amin) + sizeDelta;
    const Vec2 ref = amin + Vec2{(amax.x - amin.x) * pivot.x, (amax.y - amin.y) * pivot.y};
    RectPlacement out;
    out.localPosition = ref + anchoredPosition;
    out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return out;
}

void RectTransform::MarkLayoutDirty() {
    if (!LayoutPass::running()) ++g_generation;
}
unsigned RectTransform::generation() { return g_generation; }

void RectTransform::Changed() {
    MarkLayoutDirty();
    // Inside a pass the element is re-placed by that pass; outside, it is stale.
    if (!LayoutPass::running()) computedAt_ = 0;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Changed();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Changed();
}

// The offset is taken first because both setters change what offsetMin() returns. Moving the left
// edge by 10 with pivot 0.5 shrinks sizeDelta by 10 and shifts the position by 5, which leaves
// offsetMax as it was.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - offsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchoredPosition_ + Vec2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)});
}
void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchoredPosition_ + Vec2{offset.x * pivot_.x, offset.y * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRectOf(node());
    // With a parent 200 wide and anchors at 0.25 and 0.75 the span is 100, so a size of 150 needs
    // a sizeDelta of 50.
    const float span = Get(parent.size(), axis) * (Get(anchorMax_, axis) - Get(anchorMin_, axis));
    Vec2 sd = sizeDelta_;
    Set(sd, axis, size - span);
    SetSizeDelta(sd);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetAnchoredPosition({0, 0});
    SetSizeDelta({0, 0});
}

void RectTransform::EnsureLayout() {
    // During a pass this returns at once, so rect() then gives the last stored rect, which may
    // predate the element's turn in that pass.
    if (computedAt_ == g_generation || LayoutPass::running()) return;
    if (Canvas* canvas = Canvas::RootCanvasOf(node())) {
        canvas->UpdateLayout();
    } else {
        // Outside a canvas: lay out from the top-most ancestor with a rect.
        Node* top = &node();
        for (Node* p = top->parent(); p && p->GetComponent<RectTransform>(); p = p->parent()) top = p;
        Node* above = top->parent();
        Rect parentRect;
        if (above)
            if (auto* art = above->GetComponent<RectTransform>()) parentRect = art->rect();
        LayoutPass::Run(*top, parentRect);
    }
    // Not reached by the pass (an inactive subtree): place it against its parent alone.
    if (computedAt_ != g_generation) ApplyLayout(ParentRectOf(node()));
}

Rect RectTransform::rect() {
    EnsureLayout();
    return rect_;
}

bool RectTransform::ApplyLayout(const Rect& parentRect) {
    const RectPlacement p = Place(parentRect, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
    // Stamped even when nothing moved, otherwise EnsureLayout would lay out again on the next
    // read.
    computedAt_ = g_generation;
    if (!drivenByCanvas_) {
        Transform& t = node().transform();
        const Vec3 lp = t.localPosition();
        if (lp.x != p.localPosition.x || lp.y != p.localPosition.y)
            t.SetDrivenLocalPosition({p.localPosition.x, p.localPosition.y, lp.z});
    }
    // A pure move ends here: the rect is relative to the pivot, so only a new size or pivot raises
    // the version.
    if (p.rect == rect_) return false;
    rect_ = p.rect;
    ++rectVersion_;
    return true;
}

void RectTransform::LocalPositionWritten(Vec2 local) {
    if (drivenByCanvas_) return;
    // The pivot's place between the anchors with no offset: what the offset is measured from.
    const Vec2 origin = Place(ParentRectOf(node()), anchorMin_, anchorMax_, pivot_, {0, 0}, sizeDelta_).localPosition;
    // Inverts Place: with the origin at 30, a written local x of 50 becomes an anchored x of 20.
    SetAnchoredPosition(local - origin);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() {
    const Rect r = rect();
    const Transform& t = node().transform();
    return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x, r.yMax()}), t.TransformPoint({r.xMax(), r.yMax()}),
            t.TransformPoint({r.xMax(), r.y})};
}

void RectTransform::Describe(NodeDescription& out) const {
    if (out.screenRect) return;
    const Canvas* canvas = Canvas::RootCanvasOf(node());
    if (!canvas) return;
    // Uses the stored rect, since a const method cannot run a layout.
    const Rect r = rect_;
    const Transform& t = node().transform();
    const Vec2 corners[4] = {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x, r.yMax()}),
                             t.TransformPoint({r.xMax(), r.yMax()}), t.TransformPoint({r.xMax(), r.y})};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Takes the extremes of all four corners, so a rotated element reports its enclosing box.
    for (Vec2 c : corners) {
        const Vec2 s = canvas->WorldToScreen(c);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    out.screenRect = ScreenRect{x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) {
    const Rect r = rect();
    // Testing in local space makes rotation and scale count.
    return r.Contains(node().transform().InverseTransformPoint(world));
}

}  // namespace vel::ui
