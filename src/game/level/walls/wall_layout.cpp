/*
 * Works out where the bricks of a wall go and merges them into one mesh per row count. The single
 * brick mesh is built first from the settings, and each combined mesh repeats it at the positions
 * AppendBrickPositions yields, so an intact wall and its separate bricks line up. Combined meshes
 * are kept by row count and shared by whoever asks for that count.
 */
#include "game/level/walls/wall_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/render/primitives.h"

namespace Game::Services {
namespace {

using Platform::Vector3;

constexpr float Half = 0.5f;

std::shared_ptr<Platform::Mesh> MakeBrickMesh(const Configs::WallSettings& settings) {
    if (settings.BrickMesh != Configs::WallSettings::BoxBrickMesh)
        throw std::invalid_argument("WallLayout: WallSettings.BrickMesh \"" + settings.BrickMesh +
                                    "\" is not a known brick mesh; use \"" +
                                    std::string(Configs::WallSettings::BoxBrickMesh) + "\"");
    auto brick = std::make_shared<Platform::Mesh>(Platform::Primitives::Box(settings.BrickSize));
    brick->name = "Brick";
    return brick;
}

} // namespace

WallLayout::WallLayout(const Configs::WallSettings& settings)
    : _settings(settings), _brickMesh(MakeBrickMesh(settings)) {}

std::vector<Vector3> WallLayout::GetBrickPositions(std::int32_t rows, float zPos) const {
    std::vector<Vector3> positions;
    AppendBrickPositions(rows, zPos, positions);
    return positions;
}

void WallLayout::AppendBrickPositions(std::int32_t rows, float zPos, std::vector<Vector3>& positions) const {
    if (rows < 0)
        throw std::invalid_argument("WallLayout.GetBrickPositions: a wall of " + std::to_string(rows) +
                                    " rows; the row count must be >= 0");
    const float w = _settings.BrickSize.x;
    const float h = _settings.BrickSize.y;
    const std::int32_t columns = _settings.WallCols;
    // Distance from x = 0 to the first brick centre of an even row. With w = 1 and 4 columns it is
    // 2 - 0.5 = 1.5, so even rows sit at -1.5, -0.5, 0.5, 1.5 and odd rows at -1, 0, 1.
    const float left = w * static_cast<float>(columns) * Half - w * Half;
    positions.reserve(positions.size() + static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    for (std::int32_t row = rows - 1; row >= 0; --row) {
        const bool odd = row % 2 == 1;
        // With a single column the odd rows come out empty.
        const std::int32_t count = odd ? columns - 1 : columns;
        for (std::int32_t column = 0; column < count; ++column) {
            const float x = w * static_cast<float>(column) - left + (odd ? w * Half : 0.0f);
            positions.push_back({x, h * static_cast<float>(row), zPos});
        }
    }
}

std::shared_ptr<Platform::Mesh> WallLayout::GetStaticMesh(std::int32_t rows) {
    if (const auto found = _staticMeshes.find(rows); found != _staticMeshes.end()) return found->second;
    return GenerateStaticMesh(rows);
}

std::shared_ptr<Platform::Mesh> WallLayout::GenerateStaticMesh(std::int32_t rows) {
    // Built at z = 0 because one mesh serves walls at any z; the wall's own transform supplies the
    // rest.
    const std::vector<Vector3> positions = GetBrickPositions(rows, 0.0f);
    std::vector<Platform::CombineInstance> bricks;
    bricks.reserve(positions.size());
    for (const Vector3& position : positions)
        bricks.push_back({_brickMesh.get(), Platform::Matrix4x4::TRS(position, Platform::Quaternion::identity(), Vector3::one())});
    auto mesh = std::make_shared<Platform::Mesh>(Platform::Mesh::Combine(bricks, "Wall_" + std::to_string(rows)));
    // Replaces an earlier mesh of this row count; holders of the old one keep it alive through
    // their shared pointer.
    _staticMeshes[rows] = mesh;
    return mesh;
}

std::int32_t WallLayout::GetWallRows(float wallHeight) const {
    // The floor of 1 matters when MaxWallSize is 1, which would otherwise give 0 rows.
    if (!std::isfinite(wallHeight)) return std::max(1, _settings.MaxWallSize - 1);
    // A part row counts as a whole one: height 2.1 with bricks 0.5 high gives 4.2, so 5 rows.
    const float rows = std::ceil(wallHeight / _settings.BrickSize.y);
    if (!(rows >= 1.0f)) return 1;
    // Beyond any wall a level can ask for; keeps the conversion defined.
    constexpr float MostRows = 1 << 16;
    return static_cast<std::int32_t>(std::min(rows, MostRows));
}

} // namespace Game::Services
