/*
 * Ties each component name a template can use to the C++ type created for it and the function that
 * fills its fields. RegisterObstacleViews runs the whole list once per registry, and six of the
 * eight numbered kinds borrow the field loader of a part-count base.
 */
#include "game/gameplay/obstacles/obstacle_views.h"

#include "game/gameplay/obstacles/obstacle_kinds.h"
#include "game/gameplay/obstacles/rotating_circle_view.h"
#include "game/level/walls/brick_view.h"
#include "game/level/walls/wall_view.h"

namespace Game::Views::Gameplay {

namespace {

// Base need only offer a LoadFields that accepts a T, so kinds with the same fields share one
// loader while the registry still records the concrete T. ObstacleView_4 and ObstacleView_7 pass
// themselves as Base because they load their own fields.
template <class T, class Base>
void RegisterKind(Platform::ComponentRegistry& registry, const char* name) {
    registry.Register<T>(name, [](T& view, Platform::FieldReader& fields) { Base::LoadFields(view, fields); });
}

} // namespace

void RegisterObstacleViews(Platform::ComponentRegistry& registry) {
    RegisterKind<ObstacleView_0, SinglePartObstacleView>(registry, "ObstacleView_0");
    RegisterKind<ObstacleView_1, SinglePartObstacleView>(registry, "ObstacleView_1");
    RegisterKind<ObstacleView_2, SinglePartObstacleView>(registry, "ObstacleView_2");
    RegisterKind<ObstacleView_3, TwoPartObstacleView>(registry, "ObstacleView_3");
    RegisterKind<ObstacleView_4, ObstacleView_4>(registry, "ObstacleView_4");
    RegisterKind<ObstacleView_5, TwoPartObstacleView>(registry, "ObstacleView_5");
    RegisterKind<ObstacleView_6, SinglePartObstacleView>(registry, "ObstacleView_6");
    RegisterKind<ObstacleView_7, ObstacleView_7>(registry, "ObstacleView_7");
    registry.Register<RotatingCircleView>("RotatingCircleView", &RotatingCircleView::LoadFields);
    registry.Register<WallView>("WallView", &WallView::LoadFields);
    registry.Register<BrickView>("BrickView", &BrickView::LoadFields);
}

} // namespace Game::Views::Gameplay
