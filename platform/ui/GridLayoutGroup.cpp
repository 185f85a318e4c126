/*
 * Measures and places equal cells in a grid. Columns decides the column count, and the row count,
 * both sizes and each child's cell follow from it. In flexible mode that count depends on the
 * current width, so the horizontal axis has to be settled before the vertical one is measured or
 * arranged.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Object.h"

namespace UI {

void GridLayoutGroup::SetCellSize(Engine::Vec2 s) { cellSize_ = s; Changed(); }
void GridLayoutGroup::SetSpacing(Engine::Vec2 s) { spacing_ = s; Changed(); }
void GridLayoutGroup::SetConstraint(Constraint c, int count) {
    constraint_ = c;
    // At least 1, because Columns divides by it.
    constraintCount_ = std::max(count, 1);
    Changed();
}

int GridLayoutGroup::Columns(int n) const {
    if (n <= 0) return 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount: return constraintCount_;
        // Rounds up: 7 children in 3 rows need 3 columns.
        case Constraint::FixedRowCount: return std::max(1, (n + constraintCount_ - 1) / constraintCount_);
        case Constraint::Flexible: break;
    }
    const float width = Transform().Size().x - PaddingSum(0);
    // The last column has no spacing after it, so one spacing is added to the width before
    // dividing: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra
    // keeps rounding from losing a column that fits exactly.
    const int fit = static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
    return std::clamp(fit, 1, n);
}

float GridLayoutGroup::MinSize(int axis) {
    const int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        // A flexible grid can shrink to a single column.
        const int cols = constraint_ == Constraint::Flexible ? 1 : Columns(n);
        return PaddingSum(0) + cellSize_.x * cols + spacing_.x * std::max(cols - 1, 0);
    }
    // Rows cannot be squeezed, so the minimum height is the preferred one.
    return PreferredSize(1);
}

float GridLayoutGroup::PreferredSize(int axis) {
    const int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        // Without a constraint the preferred width aims at a near-square grid: 10 children ask for
        // 4 columns. Arrange may still use another count, taken from the real width.
        const int cols = constraint_ == Constraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(double(n))))
                                                             : Columns(n);
        return PaddingSum(0) + cellSize_.x * std::max(cols, 1) + spacing_.x * std::max(cols - 1, 0);
    }
    const int cols = Columns(n);
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    return PaddingSum(1) + cellSize_.y * rows + spacing_.y * std::max(rows - 1, 0);
}

void GridLayoutGroup::Arrange(int axis) {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    const int cols = Columns(n);
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Counts all columns, even those left empty when there are fewer children, so alignment treats
    // the grid as full width.
    const float usedW = cellSize_.x * cols + spacing_.x * std::max(cols - 1, 0);
    const float usedH = cellSize_.y * rows + spacing_.y * std::max(rows - 1, 0);
    const float start = StartOffset(axis, axis == 0 ? usedW : usedH);
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 4 goes to column 1 of row 1.
        const int col = i % cols, row = i / cols;
        if (axis == 0) {
            // Children are given the cell's size on this axis, whatever size they had.
            SetChildAlongAxis(*children[i], 0, start + (cellSize_.x + spacing_.x) * col, cellSize_.x);
        } else {
            SetChildAlongAxis(*children[i], 1, start + (cellSize_.y + spacing_.y) * row, cellSize_.y);
        }
    }
}

}  // namespace UI
