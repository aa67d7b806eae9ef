#pragma once
// The lava meshes of the game's roads, made from the lava cells stored with each road the way
// the editor draws them, and written as the mesh files the game loads by road id
// ("Meshes/lava_mesh_<id>" -> assets/meshes/lava_mesh_<id>.mesh).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/lava/lava_grid.h"
#include "game/level/data/levels_data.h"
#include "game/level/data/road_data.h"
#include "platform/render/mesh.h"

namespace LevelEditor::Services {

/// How a road's cells become lava quads. The defaults match the game's level construction
/// tuning the content is authored for (9 grid columns, grid rows 1.5 long, lava lanes 2.5 wide):
/// a lava cell covers GridStep columns and GridStep rows, and its quad is centred on its first
/// row so that it lies over the lava trigger volume the game puts there. Change CellWidth with
/// BuildLevelSettings.LavaStepX and CellLength with 4 x BuildLevelSettings.GridSizeZ.
struct LavaMeshLayout {
    /// Spacing, in grid cells, of the cells that carry lava (the editor's LavaGridStep).
    std::int32_t GridStep = 4;
    /// Grid columns of a road (the editor's MaxX).
    std::int32_t Columns = 9;
    /// Grid rows per road step (the editor's MaxZ).
    std::int32_t RowsPerStep = 4;
    /// Width of one lava quad across the road.
    float CellWidth = 2.5f;
    /// Depth of the lava floor below the road surface.
    float Depth = 0.25f;
    /// Length of one lava quad along the road, before the game's speed scale.
    float CellLength = 6.0f;
    /// z of the first lava row's centre, from the road's grid row 0.
    float OffsetZ = 0.0f;
};

/// The lava grid of a road: ceil(Columns / GridStep) by ceil(rows / GridStep) cells, rows being
/// RowsPerStep x (Steps - 1) + 1 as the editor lays a road out; cell (c, r) is set when a Lava
/// object stands at column c x GridStep, height 0, row r x GridStep. Lava elsewhere is not drawn.
DataTypes::LavaGrid BuildRoadLavaGrid(const Game::DataTypes::RoadData& road, const LavaMeshLayout& layout);

/// The lava mesh of a road, named after its file ("lava_mesh_<id>").
Platform::Mesh GenerateRoadLavaMesh(const Game::DataTypes::RoadData& road, const LavaMeshLayout& layout);

/// "lava_mesh_<id>": the resource name under "Meshes" and the file name without extension.
std::string LavaMeshName(std::int32_t roadId);

/// Writes the lava mesh of every road with lava into `folder` (which must exist) and returns
/// the files written, in road order. Throws Platform::MeshFileError naming a file it can't write.
std::vector<std::filesystem::path> ExportLavaMeshes(const Game::Configs::LevelsData& levels,
                                                    const std::filesystem::path& folder,
                                                    const LavaMeshLayout& layout);

/// The lava mesh files in `folder` whose road no longer exists or has no lava, sorted.
std::vector<std::filesystem::path> StaleLavaMeshes(const Game::Configs::LevelsData& levels,
                                                   const std::filesystem::path& folder);

} // namespace LevelEditor::Services
