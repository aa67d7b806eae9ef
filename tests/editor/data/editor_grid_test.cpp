/*
 * Checks the arithmetic that places a road's cells and picks which of them show as buttons. Cells
 * lie a quarter of a step apart across and along the road, while layers are whole vertical steps.
 * The snap thins out the buttons, and lava uses full steps whatever the snap. Positions are
 * compared against the shipped settings, so the expectations are written as multiples of the step
 * sizes.
 */
#include "editor/data/editor_grid.h"

#include <gtest/gtest.h>

#include "editor/constants/editor_snap.h"
#include "game/foundation/settings/settings_loader.h"
#include "support/engine_fixture.h"

namespace {

using LevelEditor::Constants::EditorSnap;
using LevelEditor::Constants::EditorTool;
using LevelEditor::DataTypes::EditorSettings;

EditorSettings ShippedSettings() { return Game::Configs::LoadSettings<EditorSettings>(TestSupport::AssetsFolder()); }

TEST(EditorSnapTest, SnapsCycleFromFullToHalfToQuarterAndBack) {
    EXPECT_EQ(EditorSnap::GetNextValue(EditorSnap::Full), EditorSnap::Half);
    EXPECT_EQ(EditorSnap::GetNextValue(EditorSnap::Half), EditorSnap::Quart);
    EXPECT_EQ(EditorSnap::GetNextValue(EditorSnap::Quart), EditorSnap::Full);
    EXPECT_EQ(EditorSnap::GetNextValue(0.3f), EditorSnap::Full);
}

TEST(EditorGridTest, CellsLieAQuarterStepApartFromOneStepAfterTheRoadsStart) {
    const EditorSettings settings = ShippedSettings();
    // Three steps give 2 * 4 + 1 = 9 rows, as the last step adds a single row. Zero steps is a
    // case of its own and gives 0.
    EXPECT_EQ(settings.RowsForSteps(3), 9);
    EXPECT_EQ(settings.RowsForSteps(0), 0);
    const Platform::Vector3 first = LevelEditor::DataTypes::CellLocalPosition(settings, {0, 0, 0});
    EXPECT_EQ(first, (Platform::Vector3{-settings.SegmentStepX, 0.0f, settings.SegmentStepZ}));
    // The last row of a 3-step road lies one step before its end.
    EXPECT_FLOAT_EQ(LevelEditor::DataTypes::CellLocalPosition(settings, {8, 2, 8}).z, settings.SegmentStepZ * 3);
    // Column 8 is two steps from column 0, which lies at -1 step, so it ends at +1 step.
    EXPECT_FLOAT_EQ(LevelEditor::DataTypes::CellLocalPosition(settings, {8, 2, 8}).x, settings.SegmentStepX);
    EXPECT_FLOAT_EQ(LevelEditor::DataTypes::CellLocalPosition(settings, {4, 2, 0}).y, settings.SegmentStepY * 2);
}

TEST(EditorGridTest, TheTopViewShowsTheCellsOfTheSnapAndFullStepsForLava) {
    const auto visible = [](EditorTool tool, float snapX, float snapZ, int rows) {
        int count = 0;
        for (int z = 0; z < rows; ++z)
            for (int x = 0; x < EditorSettings::RequiredMaxX; ++x)
                count += LevelEditor::DataTypes::IsTopButtonVisible(x, z, tool, snapX, snapZ) ? 1 : 0;
        return count;
    };
    // A road of 2 steps has 5 rows.
    EXPECT_EQ(visible(EditorTool::Mob, EditorSnap::Half, EditorSnap::Half, 5), 15);
    // Full snap leaves columns 0, 4 and 8 in rows 0 and 4, so 3 * 2 = 6. Half snap above gives 5 *
    // 3 = 15, and a quarter shows all 9 * 5 = 45.
    EXPECT_EQ(visible(EditorTool::Mob, EditorSnap::Full, EditorSnap::Full, 5), 6);
    EXPECT_EQ(visible(EditorTool::Gem, EditorSnap::Quart, EditorSnap::Quart, 5), 45);
    EXPECT_EQ(visible(EditorTool::Lava, EditorSnap::Quart, EditorSnap::Half, 5), 6);

    const EditorSettings settings = ShippedSettings();
    constexpr float PixelsPerUnit = 10.0f;
    const auto half = LevelEditor::DataTypes::TopViewLayout(settings, EditorTool::Mob, EditorSnap::Half,
                                                            EditorSnap::Half, PixelsPerUnit);
    EXPECT_EQ(half.Columns, 5);
    // Half a step at 10 pixels per unit makes a button 5 pixels for each unit of step size.
    EXPECT_EQ(half.CellSize, (Platform::Vector2{0.5f * PixelsPerUnit * settings.SegmentStepX,
                                                0.5f * PixelsPerUnit * settings.SegmentStepZ}));
    EXPECT_EQ(LevelEditor::DataTypes::TopViewLayout(settings, EditorTool::Lava, EditorSnap::Quart, EditorSnap::Quart,
                                                    PixelsPerUnit)
                  .Columns,
              3);
    EXPECT_EQ(LevelEditor::DataTypes::TopViewLayout(settings, EditorTool::Key, EditorSnap::Quart, EditorSnap::Full,
                                                    PixelsPerUnit)
                  .Columns,
              9);
}

TEST(EditorGridTest, TheFrontViewHidesUpperLayersForMobsAndEverythingForLava) {
    using LevelEditor::DataTypes::IsFrontButtonVisible;
    EXPECT_TRUE(IsFrontButtonVisible(4, 2, EditorTool::Gem, EditorSnap::Full));
    // Column 2 is half a step in, so it needs at least the half snap, while column 4 shows at full
    // snap.
    EXPECT_FALSE(IsFrontButtonVisible(2, 0, EditorTool::Gem, EditorSnap::Full));
    EXPECT_TRUE(IsFrontButtonVisible(2, 0, EditorTool::Gem, EditorSnap::Half));
    EXPECT_TRUE(IsFrontButtonVisible(4, 0, EditorTool::Mob, EditorSnap::Full));
    EXPECT_FALSE(IsFrontButtonVisible(4, 1, EditorTool::Mob, EditorSnap::Full));
    EXPECT_FALSE(IsFrontButtonVisible(4, 0, EditorTool::Lava, EditorSnap::Full));
}

} // namespace
