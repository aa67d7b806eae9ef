#pragma once

#include "platform/scene/component_registry.h"

namespace Game::Views::Gameplay {

/// Registers the scene components of obstacles and walls for templates: "ObstacleView_0" ...
/// "ObstacleView_7", "RotatingCircleView", "WallView" and "BrickView", with the fields their
/// headers list. Their contact volumes are "TriggerComponent"s, registered on their own
/// (Components::TriggerComponent::Register).
void RegisterObstacleViews(Platform::ComponentRegistry& registry);

} // namespace Game::Views::Gameplay
