#pragma once
// LinearLayout: places children one after another along an axis — a row
// (left to right) or a column (top to bottom) — with spacing between them.
//
// - A child keeps its own size along the axis (its sizeDelta) unless
//   expandMain shares the free length equally among all children.
// - Across the axis a child keeps its size and is aligned by childAlignment,
//   unless stretchCross makes it fill the rect inside the padding.
// - fitContent (LayoutGroup) lets the rect grow with its children, e.g. the
//   content of a scroll view.
//
// RowLayout and ColumnLayout are the two fixed-axis forms.

#include "engine/ui/LayoutGroup.h"

namespace vel::ui {

class LinearLayout : public LayoutGroup {
  public:
    explicit LinearLayout(Axis axis = Axis::Vertical) : axis_(axis) {}

    Axis axis() const { return axis_; }
    void SetAxis(Axis a);
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool stretchCross() const { return stretchCross_; }
    void SetStretchCross(bool on);
    bool expandMain() const { return expandMain_; }
    void SetExpandMain(bool on);

    Vec2 ContentSize(Vec2 ownSize) const override;
    void Arrange(RectTransform& self) override;

  private:
    Axis axis_;
    float spacing_ = 0;
    bool stretchCross_ = false;
    bool expandMain_ = false;
};

class RowLayout : public LinearLayout {
  public:
    RowLayout() : LinearLayout(Axis::Horizontal) {}
};

class ColumnLayout : public LinearLayout {
  public:
    ColumnLayout() : LinearLayout(Axis::Vertical) {}
};

}  // namespace vel::ui
