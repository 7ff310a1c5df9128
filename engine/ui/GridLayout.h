#pragma once
// GridLayout: places children in cells of one size, row by row from the
// top-left (the picture grids, the keyboard's key rows).
//
// - cellSize: every child is made this size. spacing: gaps between cells.
// - constraint: Flexible fits as many columns as the width allows (at least
//   one); FixedColumnCount / FixedRowCount use constraintCount (at least 1).
// - The block of cells is aligned in the rect by childAlignment.
//
//   auto* grid = node->AddComponent<GridLayout>();
//   grid->SetCellSize({200, 200});
//   grid->SetConstraint(GridLayout::Constraint::FixedColumnCount, 4);

#include "engine/ui/LayoutGroup.h"

namespace vel::ui {

class GridLayout : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 s);
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 s);
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraint(Constraint c, int count = 1);

    // Columns and rows used for n children in a rect of this width.
    int Columns(int n, float width) const;
    int Rows(int n, float width) const;

    Vec2 ContentSize(Vec2 ownSize) const override;
    void Arrange(RectTransform& self) override;

  private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 1;
};

}  // namespace vel::ui
