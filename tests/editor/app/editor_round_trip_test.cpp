// The editor's saves against the game's reading of them: every shipped level opened and saved
// comes back as the same level data, and what a designer draws is what the file holds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "editor/app/level_data_comparison.h"
#include "editor/editor_fixture.h"
#include "game/foundation/settings/settings_loader.h"

namespace {

using LevelEditor::Constants::EditorObjectType;
using LevelEditor::Constants::EditorTool;
using Game::Constants::ColorType;
using Game::Constants::LevelSegmentType;
using Game::Constants::LevelType;

std::string Text(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class EditorRoundTripTest : public TestSupport::EditorFixture {
protected:
    std::filesystem::path Target() const { return folder / "copy" / "levels" / "LevelsData.json"; }
    Game::Configs::LevelsData Read(const std::filesystem::path& file) {
        Game::Configs::LevelsData levels;
        Game::Configs::LoadSettingsFile(file, levels);
        return levels;
    }
};

// Every level of both types, opened and saved without an edit, gives back the level data the
// game read before; the lava meshes written are the shipped ones.
TEST_F(EditorRoundTripTest, EveryShippedLevelSavedAsItIsReadsBackAsTheSameLevelData) {
    StartEditor();
    scene->LevelFile().SetTarget(Target());
    const Game::Configs::LevelsData original = Read(LevelsFile());
    for (LevelType type : {LevelType::Regular, LevelType::GemRush})
        for (std::int32_t number = 0; number < Levels().GetTotalLevels(type); ++number) {
            SCOPED_TRACE(std::to_string(number));
            OpenLevel(number, type);
            Save();
            ASSERT_FALSE(scene->LevelFile().StatusIsError()) << scene->LevelFile().Status();
        }
    TestSupport::ExpectSameLevelData(original, Read(Target()));
    for (const auto& road : original.Roads()) {
        if (!road->HasLava) continue;
        const std::string name = "lava_mesh_" + std::to_string(road->Id()) + ".mesh";
        EXPECT_EQ(Text(folder / "copy" / "meshes" / name), Text(TestSupport::AssetsFolder() / "meshes" / name)) << name;
    }
}

// A designer paints mobs and lava on a road and turns a platform into a wall; saved and opened
// again, the level shows the same cells.
TEST_F(EditorRoundTripTest, AScriptedEditIsShownAgainAfterSavingAndReopening) {
    StartEditor();
    OpenLevel(8);
    auto& road = *Roads().front();
    road.CanvasView().ClearButton().Click();
    AnswerYesIfAsked();
    PickTool(EditorTool::Mob);
    PressCell(road, 4, 0);
    StrokeOver(road, 4, 1);
    StrokeOver(road, 5, 1);
    PickColor(ColorType::Third);
    PressCell(road, 0, 6);
    PickTool(EditorTool::Lava);
    PressCell(road, 8, 8);
    StrokeOver(road, 8, 12);
    ReleasePointer();
    auto& platform = *Platforms().front();
    while (platform.Type() != LevelSegmentType::Wall) platform.CanvasView().SwitchRightButton().Click();

    const auto cellsOf = [](auto& editedRoad) {
        std::vector<std::tuple<Platform::Vector3, EditorObjectType, ColorType>> cells;
        editedRoad.Cells().ForEach([&](const LevelEditor::DataTypes::EditorCell& cell) {
            if (cell.ObjectType != EditorObjectType::None)
                cells.emplace_back(cell.GridPosition, cell.ObjectType,
                                   cell.ObjectType == EditorObjectType::Mob ? cell.Color : ColorType::First);
        });
        return cells;
    };
    const auto drawn = cellsOf(road);
    ASSERT_EQ(drawn.size(), 6u);
    const std::size_t segments = Level().ChildCount();
    Save();

    // The file as the game reads it holds what was drawn, and the level opens with it again.
    const auto saved = Read(LevelsFile());
    const auto& roadData = *std::find_if(saved.Roads().begin(), saved.Roads().end(),
                                         [&](const auto& r) { return r->Id() == road.RoadId(); });
    EXPECT_TRUE(roadData->HasLava);
    EXPECT_EQ(roadData->Objects().size(), 6u);
    OpenLevel(3);
    OpenLevel(8);
    ASSERT_EQ(Level().ChildCount(), segments);
    EXPECT_EQ(cellsOf(*Roads().front()), drawn);
    EXPECT_EQ(Platforms().front()->Type(), LevelSegmentType::Wall);
    EXPECT_TRUE(Model().IsSaved);
}

} // namespace
