/*
 * Registers DebugSettings by type; another foundation settings struct needs its own call here.
 */
#include "game/foundation/configs/foundation_settings.h"

#include "game/foundation/configs/debug_settings.h"

namespace Game::Configs {

void RegisterFoundationSettings(SettingsRegistry& registry) {
    registry.Register<DebugSettings>();
}

} // namespace Game::Configs
