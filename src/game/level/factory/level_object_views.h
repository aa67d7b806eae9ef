#pragma once

#include "platform/scene/component_registry.h"

namespace Game::Views::Gameplay {

/// Registers the level's scene components for templates: "LevelView", "GemView",
/// "PainterView", "LavaView", "LavaColliderView" and "ChestView" (fields in each view's header).
void RegisterLevelObjectViews(Platform::ComponentRegistry& registry);

} // namespace Game::Views::Gameplay
