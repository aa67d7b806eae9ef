/*
 * Turns a road's lava objects into a grid, the grid into a mesh and the meshes into files named
 * after the road's id. GenerateRoadLavaMesh chains BuildRoadLavaGrid and the mesh generator, and
 * ExportLavaMeshes does this for each road with HasLava set. StaleLavaMeshes goes the other way,
 * from the files in the folder back to the roads, and relies on the same naming.
 */
#include "editor/lava/road_lava_meshes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <system_error>

#include "editor/lava/editor_lava_mesh_generator.h"
#include "platform/render/mesh_file.h"

namespace LevelEditor::Services {
namespace {

constexpr std::string_view LavaMeshPrefix = "lava_mesh_";

// Rounds up: 7 by 2 gives (7 + 1) / 2 = 4. Holds for a value of 0 or more and a positive divisor.
std::int32_t CeilDiv(std::int32_t value, std::int32_t divisor) { return (value + divisor - 1) / divisor; }

bool IsWhole(float value) { return std::floor(value) == value; }

} // namespace

DataTypes::LavaGrid BuildRoadLavaGrid(const Game::DataTypes::RoadData& road, const LavaMeshLayout& layout) {
    const std::int32_t step = std::max(1, layout.GridStep);
    // RowsPerStep 5 and 3 Steps give 5 * 2 + 1 = 11 rows; with step 2 the grid then holds 6, for
    // rows 0, 2 and so on up to 10.
    const std::int32_t rows = layout.RowsPerStep * std::max(0, road.Steps - 1) + 1;
    DataTypes::LavaGrid grid(CeilDiv(layout.Columns, step), CeilDiv(rows, step));
    for (const Game::DataTypes::LevelObjectData& object : road.Objects()) {
        if (object.Type() != Game::Constants::LevelObjectType::Lava) continue;
        const Platform::Vector3 at = object.GridPosition();
        // Whole numbers only, as the casts below would cut 2.5 to 2 and mark the wrong cell.
        if (at.y != 0.0f || !IsWhole(at.x) || !IsWhole(at.z)) continue;
        const auto column = static_cast<std::int32_t>(at.x);
        const auto row = static_cast<std::int32_t>(at.z);
        // With step 2, row 6 becomes grid row 3, while row 5 lies between grid rows and is
        // skipped.
        if (column % step != 0 || row % step != 0 || column >= layout.Columns || row >= rows) continue;
        grid.Set(column / step, row / step);
    }
    return grid;
}

Platform::Mesh GenerateRoadLavaMesh(const Game::DataTypes::RoadData& road, const LavaMeshLayout& layout) {
    Platform::Mesh mesh(LavaMeshName(road.Id()));
    EditorLavaMeshGenerator().Generate(mesh, BuildRoadLavaGrid(road, layout), layout.CellWidth, layout.Depth,
                                       layout.CellLength, layout.OffsetZ);
    return mesh;
}

std::string LavaMeshName(std::int32_t roadId) { return std::string(LavaMeshPrefix) + std::to_string(roadId); }

std::vector<std::filesystem::path> ExportLavaMeshes(const Game::Configs::LevelsData& levels,
                                                    const std::filesystem::path& folder,
                                                    const LavaMeshLayout& layout) {
    std::vector<std::filesystem::path> written;
    for (const auto& road : levels.Roads()) {
        if (!road->HasLava) continue;
        std::filesystem::path file = folder / (LavaMeshName(road->Id()) + std::string(Platform::MeshFileExtension));
        Platform::WriteMeshFile(GenerateRoadLavaMesh(*road, layout), file);
        written.push_back(std::move(file));
    }
    return written;
}

std::vector<std::filesystem::path> StaleLavaMeshes(const Game::Configs::LevelsData& levels,
                                                   const std::filesystem::path& folder) {
    std::set<std::string> current;
    for (const auto& road : levels.Roads())
        if (road->HasLava) current.insert(LavaMeshName(road->Id()) + std::string(Platform::MeshFileExtension));

    std::vector<std::filesystem::path> stale;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(LavaMeshPrefix) && entry.path().extension() == Platform::MeshFileExtension &&
            !current.contains(name))
            stale.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the messages in the same order from run to
    // run.
    std::sort(stale.begin(), stale.end());
    return stale;
}

} // namespace LevelEditor::Services
