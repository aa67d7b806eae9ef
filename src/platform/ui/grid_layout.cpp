/*
 * Lays out a node's children as equal cells. The setters only store a value and mark the layout
 * dirty; ArrangeChildren does the work in one pass: it counts the children that take a cell,
 * derives columns and rows from the constraint, aligns the block they occupy, then writes anchors,
 * size and position to each of those children.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/ui/node.h"

namespace Platform::Ui {

namespace {

// Keeps a row that fits exactly from losing its last cell to rounding.
constexpr float FitTolerance = 0.001f;
constexpr Vector2 UpperLeftAnchor{0.0f, 1.0f};

// Inactive children and those awaiting destruction take no cell and leave no gap. Counting and
// placing must use this same test, or indices would run past the computed grid.
bool IsPlaced(const Node& child) { return child.activeSelf() && !child.isDestroyPending(); }

// Rounds up for positive operands: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// A line of n cells has n - 1 gaps, so one spacing is added to the space before dividing: 320 wide
// with cells of 100 and spacing 10 gives 330 / 110 = 3. At least one cell is returned, even when
// the space is negative or the step is not positive.
int CellsThatFit(float space, float cell, float spacing) {
    float step = cell + spacing;
    if (step <= 0.0f) return 1;
    return std::max(1, static_cast<int>(std::floor((space + spacing + FitTolerance) / step)));
}

} // namespace

void GridLayout::SetCellSize(Vector2 size) {
    _cellSize = size;
    MarkLayoutDirty();
}

void GridLayout::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    MarkLayoutDirty();
}

void GridLayout::SetPadding(const Padding& padding) {
    _padding = padding;
    MarkLayoutDirty();
}

// The count is checked before anything is stored, so a throw leaves the grid unchanged.
// ArrangeChildren divides by it under the fixed constraints. Flexible ignores the count, yet it
// must still be valid.
void GridLayout::SetConstraint(GridConstraint constraint, int count) {
    if (count < 1)
        throw std::invalid_argument("GridLayout on '" + node().path() + "': the constraint count must be at least 1, not " +
                                    std::to_string(count));
    _constraint = constraint;
    _constraintCount = count;
    MarkLayoutDirty();
}

void GridLayout::SetStartAxis(LayoutAxis axis) {
    _startAxis = axis;
    MarkLayoutDirty();
}

void GridLayout::SetChildAlignment(Alignment alignment) {
    _childAlignment = alignment;
    MarkLayoutDirty();
}

void GridLayout::ArrangeChildren() {
    Node& self = node();
    int count = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) count += IsPlaced(self.GetChild(i)) ? 1 : 0;
    // Beyond saving work, this keeps the clamps below valid: with no children their upper bound
    // could be 0, under the lower bound of 1.
    if (count == 0) return;

    const Vector2 area = self.rect().size - Vector2{_padding.left + _padding.right, _padding.top + _padding.bottom};
    int columns = 1;
    int rows = 1;
    switch (_constraint) {
    case GridConstraint::FixedColumnCount:
        columns = _constraintCount;
        rows = CeilDiv(count, columns);
        break;
    case GridConstraint::FixedRowCount:
        rows = _constraintCount;
        columns = CeilDiv(count, rows);
        break;
    case GridConstraint::Flexible:
        if (_startAxis == LayoutAxis::Horizontal) {
            columns = CellsThatFit(area.x, _cellSize.x, _spacing.x);
            rows = CeilDiv(count, columns);
        } else {
            rows = CellsThatFit(area.y, _cellSize.y, _spacing.y);
            columns = CeilDiv(count, rows);
        }
        break;
    }

    const bool byRows = _startAxis == LayoutAxis::Horizontal;
    const int perLine = byRows ? columns : rows;
    // Alignment uses the columns actually occupied. Two children in a five-column grid filled by
    // rows count as 2 wide; four children in 3 fixed columns filled by columns need 2 rows, so
    // they occupy only 2 columns.
    const int usedColumns = byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, rows));
    const int usedRows = byRows ? std::clamp(rows, 1, CeilDiv(count, columns)) : std::clamp(rows, 1, count);
    const Vector2 block{static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x,
                        static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y};
    const Vector2 free = FreeSpaceFractions(_childAlignment);
    // Offsets of the block's upper left corner from the rectangle's, x right and y down.
    const float startX = _padding.left + (area.x - block.x) * free.x;
    // With 90 units left over and a fraction of 0.5, the block starts 45 below the top padding. A
    // block larger than the area makes the remainder negative, so a non-zero fraction moves it up
    // past the padding.
    const float startY = _padding.top + (area.y - block.y) * free.y;

    int index = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        Node& child = self.GetChild(i);
        if (!IsPlaced(child)) continue;
        const int column = byRows ? index % perLine : index / perLine;
        const int row = byRows ? index / perLine : index % perLine;
        ++index;
        const float x = startX + static_cast<float>(column) * (_cellSize.x + _spacing.x);
        const float y = startY + static_cast<float>(row) * (_cellSize.y + _spacing.y);
        child.SetAnchors(UpperLeftAnchor, UpperLeftAnchor);
        child.SetSizeDelta(_cellSize);
        // The position places the pivot, with y up from the upper left anchor, hence the minus
        // sign. A cell of 100 by 100 at x 110, y 0 with a centred pivot gets (160, -50).
        child.SetAnchoredPosition({x + child.pivot().x * _cellSize.x, -(y + (1.0f - child.pivot().y) * _cellSize.y)});
    }
}

} // namespace Platform::Ui
