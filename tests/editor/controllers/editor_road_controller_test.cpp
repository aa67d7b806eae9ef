/*
 * Checks how a road reacts to the editor's tools, from a press on a cell to the view, the lava
 * mesh and the saved road data. A tool is picked first, then PressCell and StrokeOver reach the
 * road's cells from above, while PressFront and StrokeFront reach the layers of the row touched
 * last. Painting goes on until ReleasePointer. Save gives a road its id, so tests that look up
 * stored data by RoadId save first. Reopening a level is followed by a new FirstRoad call rather
 * than use of the earlier reference.
 */
#include "editor/controllers/editor_road_controller.h"

#include <gtest/gtest.h>

#include "editor/controllers/editor_front_view_controller.h"
#include "editor/controllers/editor_lava_controller.h"
#include "editor/data/editor_grid.h"
#include "editor/editor_fixture.h"
#include "editor/views/editor_screen_views.h"

namespace {

using LevelEditor::Constants::EditorObjectType;
using LevelEditor::Constants::EditorTool;
using LevelEditor::Controllers::EditorLavaController;
using LevelEditor::Controllers::EditorRoadController;
using LevelEditor::DataTypes::EditorSettings;
using Game::Constants::ColorType;
using Game::Constants::LevelObjectType;
using Game::Constants::LevelType;
using Game::Constants::RoadType;

class EditorRoadControllerTest : public TestSupport::EditorFixture {
protected:
    void SetUp() override { StartEditor(); }

    EditorRoadController& FirstRoad() { return *Roads().front(); }
    // Takes the row before the layer, unlike GetCell, so that the layer can default to the ground:
    // At(road, 4, 0, 2) reads column 4, row 0, layer 2.
    EditorObjectType At(EditorRoadController& road, int x, int z, int y = 0) {
        return road.Cells().GetCell(x, y, z).ObjectType;
    }
    EditorLavaController& Lava(EditorRoadController& road) {
        return dynamic_cast<EditorLavaController&>(road.ChildAt(0));
    }
    const EditorSettings& Settings() { return Get<EditorSettings>(); }
    /// Presses the front view's button (x, y) of the road and row the front view edits.
    void PressFront(int x, int y) {
        Get<LevelEditor::Views::EditorFrontView>().CellButtonPressed.Invoke(
            Platform::Vector3{static_cast<float>(x), static_cast<float>(y), 0.0f});
    }
    // Moves the pointer onto the front button (x, y). As in PressFront, z is sent as 0, because
    // the road supplies the row it was last touched in.
    void StrokeFront(int x, int y) {
        Get<LevelEditor::Views::EditorFrontView>().CellButtonEnter.Invoke(
            Platform::Vector3{static_cast<float>(x), static_cast<float>(y), 0.0f});
    }
};

TEST_F(EditorRoadControllerTest, PressingAndDraggingPaintsCellsOnlyWhileThePointerIsDown) {
    EditorRoadController& road = FirstRoad();
    PickTool(EditorTool::Mob);
    PressCell(road, 4, 0);
    StrokeOver(road, 4, 1);
    StrokeOver(road, 4, 2);
    ReleasePointer();
    StrokeOver(road, 4, 3);
    EXPECT_EQ(At(road, 4, 0), EditorObjectType::Mob);
    EXPECT_EQ(At(road, 4, 1), EditorObjectType::Mob);
    EXPECT_EQ(At(road, 4, 2), EditorObjectType::Mob);
    EXPECT_EQ(At(road, 4, 3), EditorObjectType::None);
    // Each mob is a view on the road's content, at its cell.
    const auto& cell = road.Cells().GetCell(4, 0, 2);
    ASSERT_NE(cell.View, nullptr);
    EXPECT_EQ(&cell.View->transform().parent()->gameObject(), &road.RoadView().Content().gameObject());
    EXPECT_EQ(cell.View->transform().localPosition(),
              LevelEditor::DataTypes::CellLocalPosition(Settings(), {4, 0, 2}));
    EXPECT_FALSE(Model().IsSaved);
}

TEST_F(EditorRoadControllerTest, AMobReplacesAGemAndRecoloursAMobOfAnotherColour) {
    EditorRoadController& road = FirstRoad();
    PickTool(EditorTool::Gem);
    PressCell(road, 2, 2);
    ASSERT_EQ(At(road, 2, 2), EditorObjectType::Gem);
    PickTool(EditorTool::Mob);
    PressCell(road, 2, 2);
    ASSERT_EQ(At(road, 2, 2), EditorObjectType::Mob);
    // The assertion above comes before this static_cast because the cell has to hold a mob for it.
    // The pointer is kept to see whether later presses reuse the same view.
    auto* mob = static_cast<LevelEditor::Views::EditorMobView*>(road.Cells().GetCell(2, 0, 2).View);
    EXPECT_EQ(mob->Color(), Settings().MobColors[0]);
    PickColor(ColorType::Second);
    PressCell(road, 2, 2);
    // Recolouring keeps the view and changes its colour in place, so the pointer taken before the
    // press still matches.
    EXPECT_EQ(road.Cells().GetCell(2, 0, 2).View, mob);
    EXPECT_EQ(road.Cells().GetCell(2, 0, 2).Color, ColorType::Second);
    EXPECT_EQ(mob->Color(), Settings().MobColors[1]);
    PickTool(EditorTool::Erase);
    PressCell(road, 2, 2);
    EXPECT_EQ(At(road, 2, 2), EditorObjectType::None);
    EXPECT_FALSE(mob->gameObject().activeSelf()); // back in its pool
}

// The key tool draws keys from the "Key" factory; they are saved and shown again.
TEST_F(EditorRoadControllerTest, TheKeyToolDrawsKeysThatAreSavedAndShownAgain) {
    EditorRoadController& road = FirstRoad();
    PickTool(EditorTool::Key);
    PressCell(road, 8, 4);
    ASSERT_EQ(At(road, 8, 4), EditorObjectType::Key);
    EXPECT_NE(dynamic_cast<LevelEditor::Views::EditorKeyView*>(road.Cells().GetCell(8, 0, 4).View), nullptr);
    // Saving has to come before the lookup, because a new road has id -1 until its first save.
    Save();
    const auto& stored = Levels().GetRoadData(road.RoadId()).Objects();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Type(), LevelObjectType::Key);
    // Opening the level again builds its roads from the stored data, so the check asks for the
    // first road anew instead of using the old reference.
    OpenLevel(Model().LevelNumber);
    EXPECT_EQ(At(FirstRoad(), 8, 4), EditorObjectType::Key);
}

TEST_F(EditorRoadControllerTest, TheCursorMovesMobsOnTheGroundGemsUpwardsAndNeverLava) {
    EditorRoadController& road = FirstRoad();
    PickTool(EditorTool::Mob);
    PressCell(road, 0, 0);
    PickTool(EditorTool::Gem);
    PressCell(road, 4, 0);
    PickTool(EditorTool::Lava);
    PressCell(road, 8, 0);
    ReleasePointer();

    PickTool(EditorTool::Cursor);
    // With the cursor a press takes hold of what stands in the cell and a stroke carries it along,
    // emptying the cell it came from.
    PressCell(road, 0, 0);
    StrokeOver(road, 1, 0);
    EXPECT_EQ(At(road, 0, 0), EditorObjectType::None);
    EXPECT_EQ(At(road, 1, 0), EditorObjectType::Mob);
    EXPECT_EQ(road.Cells().GetCell(1, 0, 0).View->transform().localPosition(),
              LevelEditor::DataTypes::CellLocalPosition(Settings(), {1, 0, 0}));
    // The press at row 0 decides which row the front view works on, so this tries to lift the mob
    // from (1, 0, 0) to layer 1.
    StrokeFront(1, 1);
    EXPECT_EQ(At(road, 1, 0), EditorObjectType::Mob) << "mobs stay on the ground";

    PressCell(road, 4, 0);
    StrokeFront(4, 2);
    EXPECT_EQ(At(road, 4, 0), EditorObjectType::None);
    EXPECT_EQ(At(road, 4, 0, 2), EditorObjectType::Gem);

    PressCell(road, 8, 0);
    StrokeOver(road, 7, 0);
    EXPECT_EQ(At(road, 8, 0), EditorObjectType::Lava);
    EXPECT_EQ(At(road, 7, 0), EditorObjectType::None);
}

TEST_F(EditorRoadControllerTest, LengthStepsStayWithinTheSettingsAndShorteningReturnsTheRows) {
    EditorRoadController& road = FirstRoad();
    const float pathSize = Model().PathSize;
    road.CanvasView().PlusButton().Click();
    EXPECT_EQ(road.TotalSteps(), Settings().DefaultSegmentRows + 1);
    EXPECT_EQ(road.Cells().MaxZ(), Settings().RowsForSteps(road.TotalSteps()));
    EXPECT_FLOAT_EQ(Model().PathSize, pathSize + Settings().SegmentStepZ);
    // Forty clicks are more than the allowed range has steps, so the count has to stop at the
    // maximum, and the same number of minus clicks must stop at the minimum.
    for (int i = 0; i < 40; ++i) road.CanvasView().PlusButton().Click();
    EXPECT_EQ(road.TotalSteps(), Settings().MaxSegmentRows);

    PickTool(EditorTool::Gem);
    // Rows count from 0, so the last one is MaxZ - 1. It is among the rows that shortening takes
    // away, which puts the gem's view back into its factory.
    const int lastRow = road.Cells().MaxZ() - 1;
    PressCell(road, 4, lastRow);
    ReleasePointer();
    for (int i = 0; i < 40; ++i) road.CanvasView().MinusButton().Click();
    EXPECT_EQ(road.TotalSteps(), Settings().MinSegmentRows);
    EXPECT_EQ(road.Cells().MaxZ(), Settings().RowsForSteps(Settings().MinSegmentRows));
    EXPECT_EQ(Get<Tavix::Essence::Factory<LevelEditor::Views::EditorGemView>>().ParkedCount(), 1u);
}

// The front view edits the row last touched; a road shortened below that row ignores it.
TEST_F(EditorRoadControllerTest, AFrontViewPressAfterTheRoadWasShortenedBelowItsRowDoesNothing) {
    EditorRoadController& road = FirstRoad();
    PickTool(EditorTool::Gem);
    const int lastRow = road.Cells().MaxZ() - 1;
    PressCell(road, 4, lastRow);
    EXPECT_EQ(road.LastCellZ(), lastRow);
    road.CanvasView().MinusButton().Click();
    ASSERT_LT(road.Cells().MaxZ(), lastRow + 1);
    EXPECT_NO_THROW(PressFront(4, 1));
    EXPECT_NO_THROW(StrokeFront(4, 2));
    // The log is checked as well, so a press that reports an error instead of throwing also fails
    // the test.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    // A row that exists again answers.
    PressCell(road, 4, 2);
    PressFront(4, 1);
    EXPECT_EQ(At(road, 4, 2, 1), EditorObjectType::Gem);
}

TEST_F(EditorRoadControllerTest, ClearingAndRemovingAskFirstAndClearingRedrawsTheLava) {
    EditorRoadController& road = FirstRoad();
    PickTool(EditorTool::Lava);
    PressCell(road, 0, 4);
    ReleasePointer();
    // Lava must be drawn before the clearing, or the empty grid and mesh checked afterwards would
    // show nothing.
    ASSERT_TRUE(Lava(road).DrawnGrid().Any());
    ASSERT_GT(Lava(road).Mesh()->vertexCount(), 0);

    road.CanvasView().ClearButton().Click();
    auto& dialog = Get<LevelEditor::Views::EditorDialogPopupView>();
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.Message(), EditorRoadController::ClearQuestion);
    EXPECT_EQ(At(road, 0, 4), EditorObjectType::Lava) << "nothing changes before the answer";
    dialog.OkButton().Click();
    EXPECT_EQ(At(road, 0, 4), EditorObjectType::None);
    EXPECT_FALSE(Lava(road).DrawnGrid().Any());
    EXPECT_EQ(Lava(road).Mesh()->vertexCount(), 0);

    const std::size_t segments = Level().ChildCount();
    const float pathSize = Model().PathSize;
    road.CanvasView().RemoveButton().Click();
    ASSERT_TRUE(dialog.IsShown());
    dialog.CancelButton().Click();
    EXPECT_EQ(Level().ChildCount(), segments);
    road.CanvasView().RemoveButton().Click();
    // The length is read before the answer, because OK takes the road out of the level and the
    // reference is not used after that.
    const float roadLength = road.RoadView().Size();
    dialog.OkButton().Click();
    EXPECT_EQ(Level().ChildCount(), segments - 1);
    EXPECT_FLOAT_EQ(Model().PathSize, pathSize - roadLength);
}

TEST_F(EditorRoadControllerTest, LavaIsRedrawnByEveryToolThatChangesIt) {
    EditorRoadController& road = FirstRoad();
    PickTool(EditorTool::Lava);
    PressCell(road, 0, 0);
    StrokeOver(road, 4, 0);
    ReleasePointer();
    // Lava tiles lie four cells apart, so column 0 fills tile 0 and column 4 fills tile 1.
    EXPECT_TRUE(Lava(road).DrawnGrid().IsSet(0, 0));
    EXPECT_TRUE(Lava(road).DrawnGrid().IsSet(1, 0));
    // Lava off the lava grid is kept but not drawn.
    PressCell(road, 2, 0);
    EXPECT_EQ(At(road, 2, 0), EditorObjectType::Lava);
    // Three tiles span the nine columns, at 0, 4 and 8. Column 2 falls on none of them.
    EXPECT_EQ(Lava(road).DrawnGrid().Columns(), 3);

    // A mob, a gem or a key drawn over lava takes its place: the pool is drawn again.
    const std::pair<EditorTool, int> overdraws[] = {{EditorTool::Mob, 0}, {EditorTool::Gem, 4}};
    for (const auto& [tool, column] : overdraws) {
        PickTool(tool);
        PressCell(road, column, 0);
        EXPECT_FALSE(Lava(road).DrawnGrid().IsSet(column / 4, 0));
    }
    // The mesh is empty although the cell in column 2 still holds lava, as that cell is not part
    // of the drawn grid.
    EXPECT_EQ(Lava(road).Mesh()->vertexCount(), 0);
    EXPECT_EQ(Lava(road).View()->Mesh(), Lava(road).Mesh());
}

TEST_F(EditorRoadControllerTest, SavingSetsHasLavaFromTheLavaCellsAndExportsTheMesh) {
    EditorRoadController& road = FirstRoad();
    PickTool(EditorTool::Lava);
    PressCell(road, 8, 4);
    ReleasePointer();
    Save();
    const auto& data = Levels().GetRoadData(road.RoadId());
    EXPECT_TRUE(data.HasLava);
    const auto mesh = scene->LevelFile().LavaMeshFile(road.RoadId());
    EXPECT_TRUE(std::filesystem::exists(mesh)) << mesh;

    PickTool(EditorTool::Erase);
    PressCell(road, 8, 4);
    Save();
    EXPECT_FALSE(Levels().GetRoadData(road.RoadId()).HasLava);
}

TEST_F(EditorRoadControllerTest, ANewRoadKeepsTheIdItsFirstSaveGaveIt) {
    EditorRoadController& road = FirstRoad();
    EXPECT_EQ(road.RoadId(), -1);
    Save();
    const std::int32_t id = road.RoadId();
    EXPECT_GE(id, 0);
    // Counted after the first save, so that a second save adding another road instead of updating
    // this one is noticed.
    const std::size_t roads = Levels().Roads().size();
    Save();
    EXPECT_EQ(road.RoadId(), id);
    EXPECT_EQ(Levels().Roads().size(), roads);
}

// The road type is the game's rule, applied when the road is saved and shown on its canvas;
// only the first regular levels make tutorial roads.
TEST_F(EditorRoadControllerTest, SavedRoadsGetTheirKindFromWhatStandsOnThemAndTheLevel) {
    struct Case {
        const char* name;
        LevelType type;
        std::int32_t level;
        std::vector<std::pair<EditorTool, std::pair<int, int>>> drawn;
        RoadType expected;
    };
    // The same gem at (4, 0) gives Tutorial on level 2, Bonus on level 5 and GemRush on gem-rush
    // level 0, so the level decides as well as the objects. In the second case row 4 is nearer
    // than row 6, and column 1 is left of column 5, which gives Left.
    const Case cases[] = {
        {"a tutorial level", LevelType::Regular, 2, {{EditorTool::Gem, {4, 0}}}, RoadType::Tutorial},
        {"the nearest green mobs, leftmost first", LevelType::Regular, 3,
         {{EditorTool::Mob, {5, 4}}, {EditorTool::Mob, {1, 4}}, {EditorTool::Mob, {8, 6}}}, RoadType::Left},
        {"gems on a regular level", LevelType::Regular, 5, {{EditorTool::Gem, {4, 0}}}, RoadType::Bonus},
        {"gems on the first gem-rush level", LevelType::GemRush, 0, {{EditorTool::Gem, {4, 0}}}, RoadType::GemRush},
        {"nothing that counts", LevelType::Regular, 4, {{EditorTool::Key, {4, 0}}}, RoadType::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLevel(c.level, c.type);
        EditorRoadController& road = FirstRoad();
        // A stored level can bring its own objects, so the road is emptied before the case draws
        // on it. Otherwise they could count towards the type.
        road.CanvasView().ClearButton().Click();
        AnswerYesIfAsked();
        PickColor(ColorType::First);
        for (const auto& [tool, at] : c.drawn) {
            PickTool(tool);
            PressCell(road, at.first, at.second);
        }
        ReleasePointer();
        // The type can be computed before saving, and the save must store the same one.
        EXPECT_EQ(road.ComputedRoadType(), c.expected);
        Save();
        EXPECT_EQ(Levels().GetRoadData(road.RoadId()).Type(), c.expected);
    }
}

} // namespace
