/*
 * Checks the grid of cells behind a road: its order, its bounds and the pointer events of its
 * ground buttons. Rows are added one at a time with CreateRow, and each brings nine columns of
 * three layers here. The cells take their buttons from a factory, and a button's press or entry
 * comes back through the grid's own signals with the position of the cell.
 */
#include "editor/data/editor_cells.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using LevelEditor::DataTypes::EditorCell;
using LevelEditor::DataTypes::EditorCells;

class EditorCellsTest : public TestSupport::EngineFixture {
protected:
    // Members are built in this order, and each needs the one before it: the prefab sits on the
    // template, and the factory takes the prefab.
    Platform::GameObject& buttonTemplate = Create("CellButton");
    LevelEditor::Components::EditorCellButton& prefab =
        buttonTemplate.AddComponent<LevelEditor::Components::EditorCellButton>();
    Tavix::Essence::Factory<LevelEditor::Components::EditorCellButton> factory{scene, prefab};
};

TEST_F(EditorCellsTest, CellsAreVisitedLayerFirstThenColumnThenRow) {
    EditorCells cells(9, 3, factory);
    cells.CreateRow();
    cells.CreateRow();
    EXPECT_EQ(cells.MaxZ(), 2);
    EXPECT_EQ(cells.MaxIndex(), 54);
    std::vector<Platform::Vector3> visited;
    cells.ForEach([&](const EditorCell& cell) { visited.push_back(cell.GridPosition); });
    ASSERT_EQ(visited.size(), 54u);
    // Layers run fastest: index 3 is the first cell of column 1, and index 27, after 9 * 3 cells,
    // starts row 1.
    EXPECT_EQ(visited[3], (Platform::Vector3{1, 0, 0}));
    EXPECT_EQ(visited[27], (Platform::Vector3{0, 0, 1}));
    EXPECT_EQ(visited.back(), (Platform::Vector3{8, 2, 1}));
}

TEST_F(EditorCellsTest, PositionsAreTruncatedAndCellsOutsideTheGridAreErrors) {
    EditorCells cells(9, 3, factory);
    cells.CreateRow();
    cells.CreateRow();
    // The fractions are dropped and not rounded, so 2.9 gives column 2 and 1.2 gives row 1.
    EXPECT_EQ(cells.GetCell(Platform::Vector3{2.9f, 0.0f, 1.2f}).GridPosition, (Platform::Vector3{2, 0, 1}));
    // Two rows were created, so row 2 is the first outside. GetCell throws there, while Contains
    // answers false.
    EXPECT_THROW(cells.GetCell(0, 0, 2), std::out_of_range);
    EXPECT_FALSE(cells.Contains({0, 0, 2}));
    EXPECT_TRUE(cells.Contains({8, 2, 1}));
}

TEST_F(EditorCellsTest, GroundCellsCarryButtonsThatReportTheirCell) {
    EditorCells cells(9, 3, factory);
    cells.CreateRow();
    std::vector<Platform::Vector3> pressed;
    std::vector<Platform::Vector3> entered;
    cells.CellPressed.AddListener([&](const Platform::Vector3& at) { pressed.push_back(at); });
    cells.CellEnter.AddListener([&](const Platform::Vector3& at) { entered.push_back(at); });
    EXPECT_EQ(cells.GetCell(4, 1, 0).Button, nullptr);
    ASSERT_NE(cells.GetCell(4, 0, 0).Button, nullptr);
    cells.GetCell(4, 0, 0).Button->PointerDown();
    cells.GetCell(6, 0, 0).Button->Enter();
    EXPECT_EQ(pressed, (std::vector<Platform::Vector3>{{4, 0, 0}}));
    EXPECT_EQ(entered, (std::vector<Platform::Vector3>{{6, 0, 0}}));
    EXPECT_EQ(cells.GetCell(6, 0, 0).Button->ImageColor().a, LevelEditor::Components::EditorCellButton::HoveredAlpha);
    cells.GetCell(6, 0, 0).Button->Exit();
    EXPECT_EQ(cells.GetCell(6, 0, 0).Button->ImageColor().a, LevelEditor::Components::EditorCellButton::RestingAlpha);
}

} // namespace
