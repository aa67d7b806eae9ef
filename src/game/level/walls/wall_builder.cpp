/*
 * Hands out walls and bricks from two pools and returns both when a level is cleared. A wall is
 * created first and placed along z; its Initialize then asks back here for the bricks and the
 * combined mesh. The wall list is the caller's and is shared by reference, so CreateWall and Clear
 * change what its other readers see.
 */
#include "game/level/walls/wall_builder.h"

#include <stdexcept>
#include <string>

#include "platform/scene/game_object.h"

namespace Game::Services {

namespace {

using Views::Gameplay::BrickView;
using Views::Gameplay::WallView;

constexpr const char* WallObjectName = "Wall";
constexpr const char* BrickObjectName = "Brick";

template <class View>
View& TemplateView(Platform::TemplateLibrary& templates, const std::string& name, const char* field) {
    // Only the root object is searched; a view on a child does not count.
    Platform::GameObject& root = templates.Get(name);
    if (View* view = root.GetComponent<View>()) return *view;
    throw std::invalid_argument("WallBuilder: the template '" + name + "' (WallSettings." + field + ") has no " +
                                Tavix::ShortTypeName<View>() + " on its root object '" + root.name() + "'");
}

} // namespace

WallBuilder::WallBuilder(Platform::Transform& obstacleContainer, std::vector<WallView*>& walls,
                         const Configs::WallSettings& settings, Platform::TemplateLibrary& templates)
    : _settings(settings), _layout(settings),
      _brickFactory(obstacleContainer.gameObject().scene(),
                    TemplateView<BrickView>(templates, settings.BrickPrefab, "BrickPrefab"), nullptr, BrickObjectName),
      _wallFactory(obstacleContainer.gameObject().scene(),
                   TemplateView<WallView>(templates, settings.WallPrefab, "WallPrefab"), &obstacleContainer,
                   WallObjectName),
      _walls(walls) {}

WallView& WallBuilder::CreateWall(float zPos) {
    WallView& wall = _wallFactory.Create();
    Platform::Transform& transform = wall.transform();
    // Only z is replaced, so x and y stay as the pooled wall has them. WallView.Initialize reads
    // the wall's z for its bricks, so the wall must be placed before that call.
    Platform::Vector3 position = transform.localPosition();
    position.z = zPos;
    transform.SetLocalPosition(position);
    _walls.push_back(&wall);
    return wall;
}

BrickView& WallBuilder::CreateBrick(Platform::Transform& parent) {
    BrickView& brick = _brickFactory.Create(&parent);
    brick.SetShape(_layout.BrickMesh(), _settings.BrickSize);
    return brick;
}

void WallBuilder::Clear() {
    for (WallView* wall : _walls) {
        if (wall == nullptr) continue;
        // Bricks are children of their wall, so they go back before the wall is parked. The wall's
        // own Clear drops positions and transforms but not the brick list, and Initialize refuses
        // a wall that still lists bricks.
        _brickFactory.Dispose(wall->Bricks());
        wall->Clear();
    }
    _wallFactory.Dispose(_walls);
}

} // namespace Game::Services
