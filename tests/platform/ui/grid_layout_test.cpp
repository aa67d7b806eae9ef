/*
 * Checks where a grid layout puts the children of a node and that it follows later changes. Each
 * case builds a new canvas with a 1000 x 1000 grid in its lower left corner, sets the layout, adds
 * cells and prepares a frame, which is when positions are worked out. Heights count upwards, so
 * the first row of an upper aligned grid lies just below 1000.
 */
#include <gtest/gtest.h>

#include "platform/ui/grid_layout.h"
#include "ui_test_support.h"

namespace GridLayoutTestLocal {

using namespace Platform;
using namespace Platform::Ui;
using UiTest::AddBox;

constexpr float Tolerance = 1e-3f;

// The members build on one another in this order: the grid needs the canvas and the layout needs
// the grid. Moving one up would use a member before it is initialised.
struct GridFixture {
    Canvas canvas{{1080, 1920}};
    Node& grid = AddBox(canvas.root(), "Grid", {0, 0}, {1000, 1000});
    GridLayout& layout = grid.AddWidget<GridLayout>();

    void AddCells(int count) {
        for (int i = 0; i < count; ++i) grid.CreateChild("Cell" + std::to_string(i));
    }
    // The lower left corner of a cell on the screen.
    Vector2 CellCorner(std::size_t index) const { return grid.GetChild(index).screenBounds().min; }
};

TEST(GridLayout, PlacesItsChildrenInCells) {
    struct Case {
        const char* label;
        GridConstraint constraint;
        int count;
        LayoutAxis axis;
        Alignment alignment;
        Vector2 cell;
        Vector2 spacing;
        // In the padding case the first value moves the cells right and the third moves them down:
        // x = 10 + 100 = 110 and y = 1000 - 20 - 100 = 880.
        Padding padding;
        int children;
        std::size_t checked;
        // The expected lower left corner of the checked cell. In "columns" index 4 is in the third
        // row, so y = 1000 - 2 × (100 + 20) - 100 = 660. In "centred" the block starts at (1000 -
        // 210) / 2 = 395 and (1000 - 220) / 2 = 390.
        Vector2 corner;
    } cases[] = {
        // Two columns: the fifth cell starts the third row.
        {"columns", GridConstraint::FixedColumnCount, 2, LayoutAxis::Horizontal, Alignment::UpperLeft, {100, 100}, {10, 20}, {}, 5, 4, {0, 1000 - 240 - 100}},
        {"columns, second", GridConstraint::FixedColumnCount, 2, LayoutAxis::Horizontal, Alignment::UpperLeft, {100, 100}, {10, 20}, {}, 5, 1, {110, 900}},
        {"padding", GridConstraint::FixedColumnCount, 2, LayoutAxis::Horizontal, Alignment::UpperLeft, {100, 100}, {0, 0}, {10, 0, 20, 0}, 3, 1, {110, 880}},
        // A 2 x 2 block of 210 x 220 centred in 1000 x 1000.
        {"centred", GridConstraint::FixedColumnCount, 2, LayoutAxis::Horizontal, Alignment::MiddleCenter, {100, 100}, {10, 20}, {}, 3, 2, {395, 390}},
        // One child uses one column of three, so it is centred alone.
        {"one of three", GridConstraint::FixedColumnCount, 3, LayoutAxis::Horizontal, Alignment::MiddleCenter, {100, 100}, {0, 0}, {}, 1, 0, {450, 450}},
        // 1000 units take three cells of 300 with 50 between them.
        {"flexible", GridConstraint::Flexible, 1, LayoutAxis::Horizontal, Alignment::UpperLeft, {300, 300}, {50, 50}, {}, 4, 3, {0, 1000 - 350 - 300}},
        {"flexible, third", GridConstraint::Flexible, 1, LayoutAxis::Horizontal, Alignment::UpperLeft, {300, 300}, {50, 50}, {}, 4, 2, {700, 700}},
        // Columns first: the third child starts the second column.
        {"rows", GridConstraint::FixedRowCount, 2, LayoutAxis::Vertical, Alignment::UpperLeft, {100, 100}, {0, 0}, {}, 3, 2, {100, 900}},
        {"rows, second", GridConstraint::FixedRowCount, 2, LayoutAxis::Vertical, Alignment::UpperLeft, {100, 100}, {0, 0}, {}, 3, 1, {0, 800}},
        {"lower right", GridConstraint::FixedColumnCount, 2, LayoutAxis::Horizontal, Alignment::LowerRight, {100, 100}, {0, 0}, {}, 2, 1, {900, 0}},
    };
    for (const Case& c : cases) {
        GridFixture f;
        f.layout.SetConstraint(c.constraint, c.count);
        f.layout.SetStartAxis(c.axis);
        f.layout.SetChildAlignment(c.alignment);
        f.layout.SetCellSize(c.cell);
        f.layout.SetSpacing(c.spacing);
        f.layout.SetPadding(c.padding);
        f.AddCells(c.children);
        f.canvas.PrepareFrame();
        Vector2 corner = f.CellCorner(c.checked);
        EXPECT_NEAR(corner.x, c.corner.x, Tolerance) << c.label;
        EXPECT_NEAR(corner.y, c.corner.y, Tolerance) << c.label;
        // The cells were created without a size, so an equal size shows that the layout sets it
        // too.
        EXPECT_EQ(f.grid.GetChild(c.checked).rect().size, c.cell) << c.label;
    }
}

TEST(GridLayout, RebuildsWhenItsChildrenOrFieldsChange) {
    GridFixture f;
    f.layout.SetConstraint(GridConstraint::FixedColumnCount, 2);
    f.AddCells(2);
    f.canvas.PrepareFrame();
    // No cell size is set before this check, so it also relies on the defaults: 100 x 100 cells
    // without spacing, starting at the upper left.
    EXPECT_EQ(f.CellCorner(1), (Vector2{100, 900}));

    f.grid.GetChild(0).SetActive(false);
    f.canvas.PrepareFrame();
    // The second child moves into the first column, from x = 100 to 0, but keeps its index.
    EXPECT_EQ(f.CellCorner(1), (Vector2{0, 900})) << "an inactive child leaves no gap";

    f.layout.SetCellSize({200, 200});
    f.canvas.PrepareFrame();
    // The taller cell still hangs from the top edge: 1000 - 200 = 800.
    EXPECT_EQ(f.CellCorner(1), (Vector2{0, 800}));

    f.grid.CreateChild("Late");
    f.canvas.PrepareFrame();
    // "Late" has index 2 but is the second active child, so it takes the second column at x = 200
    // in the first row.
    EXPECT_EQ(f.CellCorner(2), (Vector2{200, 800}));

    // Zero columns would leave no place for a cell, so the call is refused when made and not at
    // the next layout.
    EXPECT_THROW(f.layout.SetConstraint(GridConstraint::FixedColumnCount, 0), std::invalid_argument);
}

} // namespace GridLayoutTestLocal
