#pragma once
// Registers the character components for object templates: "HeroView", "MobView", "BossView",
// "StaticFigureMesh", "AnimationEventRelay", and the crowns "HeroCrownView" (carried by the
// hero's template) and "FlyingCrownView". Field lists are in each component's header.

#include "platform/animation/animation_assets.h"
#include "platform/scene/component_registry.h"

namespace Game::Views::Gameplay {

/// `assets` (the engine's animation data) must outlive the registry.
void RegisterCharacterViews(Platform::ComponentRegistry& registry, const Platform::AnimationAssets& assets);

} // namespace Game::Views::Gameplay
