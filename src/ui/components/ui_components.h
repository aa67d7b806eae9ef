#pragma once
// The scene component types of this layer that object templates may name.

#include "platform/scene/component_registry.h"

namespace Game::Components {

/// Registers "GridComponent" (once; a second call changes nothing).
void RegisterUiComponents(Platform::ComponentRegistry& registry);

} // namespace Game::Components
