#pragma once
// Children in a grid of cells of `cellSize`, `spacing` apart, filled from
// `startCorner` along `startAxis` (a row at a time for Horizontal). The
// number of columns (or rows) is fixed by `constraint`, or with Flexible as
// many as fit the group's rectangle. The block of cells is aligned in the
// rectangle by childAlignment. Children get the cell size.

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize = Vector2(100, 100);
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    // Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    void AppendSettings(std::vector<float>& out) const override;

private:
    void SetCellsAlongAxis(int axis);
    int count() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace engine::ui
