#pragma once
// Places the node's active children in a grid of equal cells, in child order: along rows
// first (or columns first), from the upper left, the block of cells aligned in the padded
// rectangle. Children are anchored at the upper left corner and sized to the cell. The grid is
// rebuilt when its fields, its children or its size change.
//
// Constraint: Flexible fits as many cells along the start axis as the width (or height) takes;
// FixedColumnCount and FixedRowCount fix that number. As few rows (columns) as the children
// need are used, and never more columns in a row than there are children.

#include "platform/math/vector2.h"
#include "platform/ui/alignment.h"
#include "platform/ui/layout_types.h"
#include "platform/ui/widget.h"

namespace Platform::Ui {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout final : public Widget {
public:
    static constexpr Vector2 DefaultCellSize{100.0f, 100.0f};

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    const Padding& padding() const { return _padding; }
    void SetPadding(const Padding& padding);
    GridConstraint constraint() const { return _constraint; }
    int constraintCount() const { return _constraintCount; }
    /// Throws std::invalid_argument for a count below 1.
    void SetConstraint(GridConstraint constraint, int count);
    LayoutAxis startAxis() const { return _startAxis; }
    void SetStartAxis(LayoutAxis axis);
    Alignment childAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment);

    bool arrangesChildren() const override { return true; }
    void ArrangeChildren() override;

private:
    Vector2 _cellSize = DefaultCellSize;
    Vector2 _spacing;
    Padding _padding;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    LayoutAxis _startAxis = LayoutAxis::Horizontal;
    Alignment _childAlignment = Alignment::UpperLeft;
};

} // namespace Platform::Ui
