#pragma once
// Lays out the bricks of walls and makes the combined mesh an intact wall shows: one mesh per
// row count instead of one object per brick. The meshes for the row counts from MinWallSize up
// to (not including) MaxWallSize are made at construction; others on first request, then kept.
//
// Walls are running bonds centred on x = 0 with the bottom row at y = 0: even rows (counted from
// the bottom, from 0) hold WallCols bricks, odd rows WallCols - 1 shifted right by half a brick.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/level/walls/wall_settings.h"
#include "platform/math/vector3.h"
#include "platform/render/mesh.h"

namespace Game::Services {

class WallLayout {
public:
    /// Keeps a reference to the settings, which must outlive the builder.
    explicit WallLayout(const Configs::WallSettings& settings);

    /// The brick centres of a wall of `rows` rows standing at z = zPos: the top row first,
    /// each row from left to right. Throws std::invalid_argument for a negative row count.
    std::vector<Platform::Vector3> GetBrickPositions(std::int32_t rows, float zPos) const;
    /// GetBrickPositions appended to `positions`, whose storage a caller can keep between walls.
    void AppendBrickPositions(std::int32_t rows, float zPos, std::vector<Platform::Vector3>& positions) const;
    /// The combined intact-wall mesh for `rows` rows, made and kept on the first request.
    std::shared_ptr<Platform::Mesh> GetStaticMesh(std::int32_t rows);
    /// Makes the combined mesh "Wall_<rows>" (one brick mesh per centre of
    /// GetBrickPositions(rows, 0)), keeps it under the row count and returns it.
    std::shared_ptr<Platform::Mesh> GenerateStaticMesh(std::int32_t rows);
    /// The rows of bricks a wall needs to stand `wallHeight` high: ceiling(wallHeight /
    /// BrickSize.y), at least 1. A height that is not a finite number (what a level budget
    /// scaled against a target level of 0 gives) counts as full size, the tallest prepared
    /// wall: MaxWallSize - 1 rows.
    std::int32_t GetWallRows(float wallHeight) const;

    /// The mesh of one brick, centred on its position; shared by every brick (do not modify).
    const std::shared_ptr<Platform::Mesh>& BrickMesh() const { return _brickMesh; }
    const Configs::WallSettings& Settings() const { return _settings; }

private:
    const Configs::WallSettings& _settings;
    std::shared_ptr<Platform::Mesh> _brickMesh;
    // Shared by every wall of that row count (do not modify).
    std::map<std::int32_t, std::shared_ptr<Platform::Mesh>> _staticMeshes;
};

} // namespace Game::Services
