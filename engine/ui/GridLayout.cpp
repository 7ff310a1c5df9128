/*
 * Measures and places a grid of equal cells. ContentSize and Arrange both take their counts from
 * Columns and Rows, so the measured size and the placement wrap alike for the same width. The
 * setters report a change through SettingChanged.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace vel::ui {

void GridLayout::SetCellSize(Vec2 s) {
    if (s == cellSize_) return;
    cellSize_ = {std::max(0.0f, s.x), std::max(0.0f, s.y)};
    SettingChanged();
}
void GridLayout::SetSpacing(Vec2 s) {
    if (s == spacing_) return;
    spacing_ = s;
    SettingChanged();
}
void GridLayout::SetConstraint(Constraint c, int count) {
    // Columns divides by this count, so it must not drop below 1.
    count = std::max(1, count);
    if (c == constraint_ && count == constraintCount_) return;
    constraint_ = c;
    constraintCount_ = count;
    SettingChanged();
}

int GridLayout::Columns(int n, float width) const {
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return constraintCount_;
        case Constraint::FixedRowCount:
            // Rounds up so that every child finds a cell: 10 children in 3 rows need (10 + 2) / 3
            // = 4 columns.
            return std::max(1, (n + constraintCount_ - 1) / constraintCount_);
        case Constraint::Flexible:
            break;
    }
    const float inner = width - padding().left - padding().right;
    const float step = cellSize_.x + spacing_.x;
    // Negative spacing can cancel the cell width; all children then share one row, and the
    // division below is avoided.
    if (step <= 0) return std::max(1, n);
    // The last column has no gap after it, so one spacing is added to the width first: 430 wide
    // with cells of 100 and gaps of 10 gives 440 / 110 = 4. The small extra keeps an exact fit
    // from losing a column to rounding.
    return std::max(1, static_cast<int>(std::floor((inner + spacing_.x + 0.001f) / step)));
}

int GridLayout::Rows(int n, float width) const {
    if (n <= 0) return 0;
    const int cols = Columns(n, width);
    return (n + cols - 1) / cols;
}

Vec2 GridLayout::ContentSize(Vec2 ownSize) const {
    const int n = static_cast<int>(LayoutChildren().size());
    // Counts occupied columns only: 2 children under a fixed count of 4 measure two cells wide.
    const int cols = n > 0 ? std::min(n, Columns(n, ownSize.x)) : 0;
    const int rows = Rows(n, ownSize.x);
    const float w = cols * cellSize_.x + std::max(0, cols - 1) * spacing_.x;
    const float h = rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
    return {w + padding().left + padding().right, h + padding().top + padding().bottom};
}

void GridLayout::Arrange(RectTransform& self) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const Rect own = self.rect();
    const int n = static_cast<int>(children.size());
    const int cols = Columns(n, own.width);
    // A single short row is aligned by the width it fills, not by the full column count.
    const int usedCols = std::min(n, cols);
    const int rows = Rows(n, own.width);
    const float blockW = usedCols * cellSize_.x + (usedCols - 1) * spacing_.x;
    const float blockH = rows * cellSize_.y + (rows - 1) * spacing_.y;
    const float innerW = own.width - padding().left - padding().right;
    const float innerH = own.height - padding().top - padding().bottom;
    const float startX = padding().left + (innerW - blockW) * childAlignment().x;
    // Offsets run down from the top while alignment y is 1 at the top, hence the flip. A block
    // taller than the rect makes the slack negative and overflows by the same proportion.
    const float startY = padding().top + (innerH - blockH) * (1 - childAlignment().y);
    for (int i = 0; i < n; ++i) {
        const int col = i % cols, row = i / cols;
        PlaceChild(*children[i], startX + col * (cellSize_.x + spacing_.x), startY + row * (cellSize_.y + spacing_.y),
                   cellSize_.x, cellSize_.y);
    }
}

}  // namespace vel::ui
