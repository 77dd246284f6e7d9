/*
 * Computes the size a grid asks for, then places its children in cells. The horizontal pass
 * measures columns and gives the children their size; the vertical pass counts rows and sets the
 * positions. Later steps lean on earlier ones: the flexible row count reads the rectangle's width,
 * so the width must be settled before CalculateLayoutInputVertical runs, and the placing reads
 * both width and height.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int n, int d) {
    return d <= 0 ? n : (n + d - 1) / d;
}
}  // namespace

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {static_cast<float>(startCorner), static_cast<float>(startAxis), cellSize.x, cellSize.y,
                           spacing.x, spacing.y, static_cast<float>(constraint), static_cast<float>(constraintCount)});
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, count());
    } else {
        minColumns = 1;
        // A flexible grid prefers a nearly square shape: 7 children give ceil(2.65) = 3 columns,
        // while a single column is its minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // One spacing is taken back because there is one gap fewer than columns: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320, plus padding. The flexible size of -1 means no opinion.
    SetLayoutInputForAxis(
        padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
        padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, count());
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count();
    } else {
        const float width = rectTransform() ? rectTransform()->rect().width : 0.0f;
        // One spacing is added to the room because the last column needs no gap after it: 320 wide
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps float
        // rounding from losing a column that fits exactly.
        const int columns =
            cellSize.x + spacing.x <= 0
                ? std::max(1, n)
                : std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, columns);
    }
    const float space = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // The sizes are set with the horizontal pass; the places with the
        // vertical one, when the group's own height is known.
        for (RectTransform* child : children) {
            // With both anchors on one point the size delta is the full size, whatever the parent
            // measures.
            child->SetAnchors(Vector2(0, 1), Vector2(0, 1));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || n == 0) return;
    const float width = rt->rect().width, height = rt->rect().height;
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count();
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count();
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
        cellsY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
    }
    // The remainder is the horizontal side and the quotient the vertical one: UpperRight (1) gives
    // 1 and 0, LowerLeft (2) gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    // The block is measured by the cells in use, so empty columns do not shift the alignment: 2
    // children with 3 fixed columns make a block 2 wide.
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    const Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors inside the used block: with 7 children in 3 columns filled by rows from
        // UpperRight, the child at index 6 has column 0, row 2 and moves to column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x,
                          1.0f);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y,
                          1.0f);
    }
}

}  // namespace engine::ui
