/*
 * Stacks child rects along one axis. ContentSize adds up the children's sizes, gaps and padding to
 * say how large the group would have to be, while Arrange starts from the same ChildSize values,
 * turns them into slots inside the current rect and hands these to PlaceChild. Both work with a
 * main and a cross length, so one body serves rows and columns. The setters call SettingChanged
 * only when the value differs.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace vel::ui {

void LinearLayout::SetAxis(Axis a) {
    if (a == axis_) return;
    axis_ = a;
    SettingChanged();
}
void LinearLayout::SetSpacing(float s) {
    if (s == spacing_) return;
    spacing_ = s;
    SettingChanged();
}
void LinearLayout::SetStretchCross(bool on) {
    if (on == stretchCross_) return;
    stretchCross_ = on;
    SettingChanged();
}
void LinearLayout::SetExpandMain(bool on) {
    if (on == expandMain_) return;
    expandMain_ = on;
    SettingChanged();
}

namespace {
// A child's own size: its sizeDelta where its anchors are together, else its current rect.
Vec2 ChildSize(RectTransform& c) {
    const Vec2 sd = c.sizeDelta();
    const Vec2 span = c.anchorMax() - c.anchorMin();
    Vec2 s = sd;
    if (span.x != 0 || span.y != 0) {
        // During a pass this is the child's last computed rect, as the group runs before its
        // children are placed.
        const Rect r = c.rect();
        if (span.x != 0) s.x = r.width;
        if (span.y != 0) s.y = r.height;
    }
    return s;
}
}  // namespace

Vec2 LinearLayout::ContentSize(Vec2 ownSize) const {
    (void)ownSize;
    const auto children = LayoutChildren();
    float main = 0, cross = 0;
    for (auto* c : children) {
        const Vec2 s = ChildSize(*c);
        main += Get(s, axis_);
        cross = std::max(cross, Get(s, axis_ == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal));
    }
    // The empty check keeps the unsigned size() - 1 from wrapping round to a huge count.
    if (!children.empty()) main += spacing_ * static_cast<float>(children.size() - 1);
    const Padding& p = padding();
    if (axis_ == Axis::Horizontal) return {main + p.left + p.right, cross + p.top + p.bottom};
    return {cross + p.left + p.right, main + p.top + p.bottom};
}

void LinearLayout::Arrange(RectTransform& self) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const Rect own = self.rect();
    const Padding& p = padding();
    const bool row = axis_ == Axis::Horizontal;
    const float innerMain = row ? own.width - p.left - p.right : own.height - p.top - p.bottom;
    const float innerCross = row ? own.height - p.top - p.bottom : own.width - p.left - p.right;
    const int n = static_cast<int>(children.size());
    const float gaps = spacing_ * static_cast<float>(n - 1);

    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    float total = gaps;
    for (auto* c : children) {
        Vec2 s = ChildSize(*c);
        // With 320 inside the padding, three children and a spacing of 10, each child gets (320 -
        // 20) / 3 = 100; the floor of 0 stops negative sizes when the gaps alone exceed the space.
        if (expandMain_) Set(s, axis_, std::max(0.0f, (innerMain - gaps) / static_cast<float>(n)));
        if (stretchCross_) Set(s, row ? Axis::Vertical : Axis::Horizontal, innerCross);
        total += Get(s, axis_);
        sizes.push_back(s);
    }
    // Alignment along the main axis: x as usual; y measured from the top.
    const float mainAlign = row ? childAlignment().x : 1 - childAlignment().y;
    const float crossAlign = row ? 1 - childAlignment().y : childAlignment().x;
    // A free length of 80 at alignment 0.5 starts the block 40 in; a negative one, when the
    // children overflow, moves it back past the start edge unless the alignment is 0.
    float pos = (row ? p.left : p.top) + (innerMain - total) * mainAlign;
    for (int i = 0; i < n; ++i) {
        const Vec2 s = sizes[i];
        const float crossSize = row ? s.y : s.x;
        const float crossPos = (row ? p.top : p.left) + (innerCross - crossSize) * crossAlign;
        if (row)
            PlaceChild(*children[i], pos, crossPos, s.x, s.y);
        else
            PlaceChild(*children[i], crossPos, pos, s.x, s.y);
        pos += Get(s, axis_) + spacing_;
    }
}

}  // namespace vel::ui
