#pragma once

#include "game/foundation/settings/settings_registry.h"

namespace Game::Configs {

/// Lists the settings assets of the game foundation (DebugSettings) in `registry`, for the
/// gameplay context to install with its other settings.
void RegisterFoundationSettings(SettingsRegistry& registry);

} // namespace Game::Configs
