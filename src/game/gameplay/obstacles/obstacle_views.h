#pragma once

#include "platform/scene/component_registry.h"

namespace Game::Views::Gameplay {

/// Registers the scene components of obstacles and walls for templates: "HeroTrigger" (no
/// fields), "ObstacleView_0" ... "ObstacleView_7", "RotatingCircleView", "WallView" and
/// "BrickView", with the fields their headers list.
void RegisterObstacleViews(Platform::ComponentRegistry& registry);

} // namespace Game::Views::Gameplay
