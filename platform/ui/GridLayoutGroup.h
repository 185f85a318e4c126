#pragma once

#include "platform/math/Vec2.h"
#include "platform/ui/LayoutGroup.h"

namespace UI {

// Children in cells of one size, filled row by row from the upper left; the number of columns is fixed,
// or the number of rows is fixed, or (flexible) as many columns as fit the width.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Engine::Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Engine::Vec2 s);
    Engine::Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Engine::Vec2 s);
    Constraint GetConstraint() const { return constraint_; }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraint(Constraint c, int count = 2);

    float MinSize(int axis) override;
    float PreferredSize(int axis) override;
    void Arrange(int axis) override;

private:
    int Columns(int childCount) const;
    Engine::Vec2 cellSize_{100, 100};
    Engine::Vec2 spacing_{};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace UI
