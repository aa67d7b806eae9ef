/*
 * Sets up the pooled factories for a level's objects and turns an obstacle number into a call on
 * the right one. The constructor finds the templates, then registers the classes, filling three
 * linked structures: _factories owns the factories by type, _order keeps their sequence, and
 * _obstacleMakers maps a kind to a typed Instantiate. InstantiateObstacle goes through that table,
 * while Clear walks _order.
 */
#include "game/level/factory/objects_factory.h"

#include "game/level/factory/prefab_templates.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"

namespace Game::Services {

using namespace Views::Gameplay;

ObjectsFactory::ObjectsFactory(LevelView& levelView, const Configs::PrefabsSettings& settings,
                               std::vector<MobView*>& mobs, std::vector<GemView*>& gems, std::vector<PainterView*>& painters,
                               std::vector<RotatingCircleView*>& rotatingCircles, std::vector<LavaView*>& lavas, std::vector<LavaColliderView*>& lavaColliders)
    : _levelView(levelView), _scene(&levelView.gameObject().scene()) {
    // All templates are resolved before the first registration, so a missing one throws while no
    // factory exists yet. The struct itself is local; the factories take the views it refers to.
    const PrefabTemplates templates(settings, RunningTemplates("ObjectsFactory"));
    _roadPrefab = templates.Road;

    RegisterFactory<ArenaView>(templates.Arena, &levelView.PathContainer(), "Arena");
    RegisterFactory<RoadView>(templates.Road, &levelView.PathContainer(), "Road");
    RegisterFactory<CircleView>(templates.Circle, &levelView.PathContainer(), "Circle");
    RegisterFactory<StartCircleView>(templates.StartCircle, &levelView.PathContainer(), "StartCircle");
    RegisterObstacleFactory<ObstacleView_0>(0, templates.Obstacle_0);
    RegisterObstacleFactory<ObstacleView_1>(1, templates.Obstacle_1);
    RegisterObstacleFactory<ObstacleView_2>(2, templates.Obstacle_2);
    RegisterObstacleFactory<ObstacleView_3>(3, templates.Obstacle_3);
    RegisterObstacleFactory<ObstacleView_4>(4, templates.Obstacle_4);
    RegisterObstacleFactory<ObstacleView_5>(5, templates.Obstacle_5);
    RegisterObstacleFactory<ObstacleView_6>(6, templates.Obstacle_6);
    RegisterObstacleFactory<ObstacleView_7>(7, templates.Obstacle_7);
    // From here the factories keep pointers to the caller's lists, so those vectors must outlive
    // any later Instantiate or Clear on this object.
    RegisterFactory<MobView>(templates.Mob, &levelView.MobsContainer(), "Mob", &mobs);
    RegisterFactory<GemView>(templates.Gem, &levelView.GemsContainer(), "Gem", &gems);
    RegisterFactory<PainterView>(templates.Painter, &levelView.ObstacleContainer(), "Painter", &painters);
    RegisterFactory<RotatingCircleView>(templates.RotatingCircle, &levelView.ObstacleContainer(), "RotatingCircle",
                                        &rotatingCircles);
    RegisterFactory<LavaView>(templates.Lava, &levelView.LavaContainer(), "Lava", &lavas);
    RegisterFactory<LavaColliderView>(templates.LavaCollider, &levelView.LavaContainer(), "LavaCollider",
                                      &lavaColliders);
}

ObjectsFactory::ObstacleBase& ObjectsFactory::InstantiateObstacle(int type) {
    // Types -1 and 8 both become kind 0, while 7 stays 7; this also keeps the array index below in
    // range.
    const int kind = type >= 0 && type < TotalObstacles ? type : 0;
    const ObstacleMaker make = _obstacleMakers[static_cast<std::size_t>(kind)];
    if (!make)
        throw Tavix::TavixException("ObjectsFactory.InstantiateObstacle(" + std::to_string(type) +
                                    "): no view is registered for obstacle kind " + std::to_string(kind) +
                                    "; register it with RegisterObstacleFactory.");
    return make(*this);
}

void ObjectsFactory::Clear() {
    // _order exists because the unordered map has no stable sequence. Its raw pointers stay valid
    // when the map rehashes, since the factories live on the heap behind unique_ptr.
    for (ITavixFactory* factory : _order) factory->Clear();
}

bool ObjectsFactory::IsLoaded() const { return static_cast<bool>(_roadPrefab); }

// Object names count from one, so kind 0 gives "Obstacle_1", unlike the settings fields, which
// count from zero.
std::string ObjectsFactory::ObstacleObjectName(int kind) { return "Obstacle_" + std::to_string(kind + 1); }

// Runs before RegisterFactory, so a rejected kind leaves no factory behind. The range test must
// come first because the second test indexes the array.
void ObjectsFactory::RequireFreeObstacleKind(int kind) const {
    if (kind < 0 || kind >= TotalObstacles)
        throw Tavix::TavixException("ObjectsFactory.RegisterObstacleFactory: obstacle kind " + std::to_string(kind) +
                                    " is outside 0 to " + std::to_string(TotalObstacles - 1) + ".");
    if (_obstacleMakers[static_cast<std::size_t>(kind)])
        throw Tavix::TavixException("ObjectsFactory.RegisterObstacleFactory: obstacle kind " + std::to_string(kind) +
                                    " has a view already; register each kind once.");
}

} // namespace Game::Services
