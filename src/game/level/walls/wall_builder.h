#pragma once
// Makes the walls of a level and their bricks from pools, and takes them all back at the level
// clear. Walls are made under the level's obstacle container and listed in the shared wall
// list, which the walls controller reads; bricks are made under their wall. Nothing is ever
// destroyed: the second level made with the same walls makes no new objects.
//
// The layout (brick positions, the combined intact meshes, the rows of a wall) is WallLayout's;
// the builder hands it on.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/pooling/factory.h"
#include "game/level/walls/brick_view.h"
#include "game/level/walls/wall_layout.h"
#include "game/level/walls/wall_settings.h"
#include "game/level/walls/wall_view.h"
#include "platform/scene/template_library.h"
#include "platform/scene/transform.h"

namespace Game::Services {

class WallBuilder {
public:
    /// The wall pool is "Wall" under `obstacleContainer`, the brick pool "Brick" without a
    /// container; both live in the container's scene, which must outlive the builder, as must
    /// the wall list and the settings. The templates are WallSettings.WallPrefab and
    /// BrickPrefab: throws std::invalid_argument naming the template when one lacks its view
    /// (and the library's TemplateError when one cannot be read). Prepares the meshes of the
    /// row counts in [MinWallSize, MaxWallSize).
    WallBuilder(Platform::Transform& obstacleContainer, std::vector<Views::Gameplay::WallView*>& walls,
                const Configs::WallSettings& settings, Platform::TemplateLibrary& templates);
    WallBuilder(const WallBuilder&) = delete;
    WallBuilder& operator=(const WallBuilder&) = delete;

    /// A wall from the pool under the obstacle container, at local z = zPos, appended to the
    /// wall list.
    Views::Gameplay::WallView& CreateWall(float zPos);
    /// A brick from the pool under `parent` (its wall), with the brick mesh and size.
    Views::Gameplay::BrickView& CreateBrick(Platform::Transform& parent);
    /// Returns every wall's bricks to the brick pool and clears the wall, then returns every
    /// wall to the wall pool and empties the wall list.
    void Clear();

    /// See WallLayout.
    std::vector<Platform::Vector3> GetBrickPositions(std::int32_t rows, float zPos) const {
        return _layout.GetBrickPositions(rows, zPos);
    }
    void AppendBrickPositions(std::int32_t rows, float zPos, std::vector<Platform::Vector3>& positions) const {
        _layout.AppendBrickPositions(rows, zPos, positions);
    }
    std::shared_ptr<Platform::Mesh> GetStaticMesh(std::int32_t rows) { return _layout.GetStaticMesh(rows); }
    std::shared_ptr<Platform::Mesh> GenerateStaticMesh(std::int32_t rows) { return _layout.GenerateStaticMesh(rows); }
    std::int32_t GetWallRows(float wallHeight) const { return _layout.GetWallRows(wallHeight); }

    const WallLayout& Layout() const { return _layout; }
    /// Parked objects, for checks that levels reuse them.
    std::size_t ParkedWalls() const { return _wallFactory.ParkedCount(); }
    std::size_t ParkedBricks() const { return _brickFactory.ParkedCount(); }

private:
    const Configs::WallSettings& _settings;
    WallLayout _layout;
    Tavix::Essence::Factory<Views::Gameplay::BrickView> _brickFactory;
    Tavix::Essence::Factory<Views::Gameplay::WallView> _wallFactory;
    std::vector<Views::Gameplay::WallView*>& _walls;
};

} // namespace Game::Services
