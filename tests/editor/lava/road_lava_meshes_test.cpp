/*
 * Checks the lava mesh tooling at two levels. A hand-built road shows which objects reach the lava
 * grid, and the shipped level data shows that each lava road's stored mesh equals one generated
 * now. Both tests use the default LavaMeshLayout, so a change to its defaults can shift the grid
 * expectations and make the stored meshes differ. The second test needs the real assets folder.
 */
#include "editor/lava/road_lava_meshes.h"

#include <gtest/gtest.h>

#include "game/foundation/settings/settings_loader.h"
#include "platform/render/mesh_file.h"
#include "support/engine_fixture.h"

namespace {

using Game::Constants::LevelObjectType;
using Game::DataTypes::LevelObjectData;
using Game::DataTypes::RoadData;
using LevelEditor::Services::LavaMeshLayout;

RoadData RoadWith(std::int32_t steps, std::vector<LevelObjectData> objects) {
    RoadData road(7);
    road.Steps = steps;
    road.HasLava = true;
    road.Objects() = std::move(objects);
    return road;
}

TEST(RoadLavaMeshesTest, OnlyLavaOnTheLavaGridIsDrawn) {
    // 3 steps: 9 rows, so 3 lava rows; 9 columns give the lava columns 0, 4 and 8.
    const RoadData road = RoadWith(3, {{LevelObjectType::Lava, {0, 0, 0}},
                                       {LevelObjectType::Lava, {8, 0, 8}},
                                       {LevelObjectType::Lava, {4, 0, 4}},
                                       {LevelObjectType::Lava, {2, 0, 4}},  // between lava columns
                                       {LevelObjectType::Lava, {4, 0, 6}},  // between lava rows
                                       {LevelObjectType::Lava, {4, 1, 0}},  // above the road
                                       {LevelObjectType::Lava, {4, 0, 12}}, // beyond the last row
                                       {LevelObjectType::MobA, {4, 0, 0}}});
    const auto grid = LevelEditor::Services::BuildRoadLavaGrid(road, LavaMeshLayout{});
    ASSERT_EQ(grid.Columns(), 3);
    ASSERT_EQ(grid.Rows(), 3);
    // A cell index is the object's x or z divided by 4, so {8, 0, 8} is cell 2, 2. The three
    // accepted objects lie on the diagonal, so a set cell off it comes from an object that had to
    // be dropped.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(grid.IsSet(column, row), column == row) << column << ", " << row;
}

TEST(RoadLavaMeshesTest, EveryShippedRoadWithLavaHasItsMeshAndItMatchesAFreshGeneration) {
    const std::filesystem::path assets = TestSupport::AssetsFolder();
    const auto levels = Game::Configs::LoadSettings<Game::Configs::LevelsData>(assets);
    Platform::Resources resources(assets);
    // The paths below start with "Meshes/", so the mapping and the loader must both be in place
    // before the first lookup.
    resources.MapFolder("Meshes", "meshes");
    Platform::RegisterMeshLoader(resources);

    int roadsWithLava = 0;
    for (const auto& road : levels.Roads()) {
        if (!road->HasLava) continue;
        ++roadsWithLava;
        const std::string path = "Meshes/" + LevelEditor::Services::LavaMeshName(road->Id());
        ASSERT_TRUE(resources.Exists<Platform::Mesh>(path)) << path << ": run runner-lava-meshes";
        const auto stored = resources.Load<Platform::Mesh>(path);
        const Platform::Mesh fresh = LevelEditor::Services::GenerateRoadLavaMesh(*road, LavaMeshLayout{});
        EXPECT_GT(fresh.vertexCount(), 0) << path;
        EXPECT_EQ(Platform::WriteMeshText(*stored), Platform::WriteMeshText(fresh)) << path << ": run runner-lava-meshes";
    }
    // Level data without a lava road would skip the loop body and pass unnoticed.
    EXPECT_GT(roadsWithLava, 0);
    // The loop goes from roads to files; this call gets the folder itself, so it can find files
    // that no road led to.
    EXPECT_TRUE(LevelEditor::Services::StaleLavaMeshes(levels, assets / "meshes").empty());
}

} // namespace
