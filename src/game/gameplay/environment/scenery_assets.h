#pragma once
// Start-up's check of the files the scenery settings name: every material of the environment
// settings must be a readable shared material (assets/materials/<Name>.json) and every clip of
// the sound settings a readable sound file (assets/sounds/<Clip>.wav). A fault throws
// Configs::SettingsError naming the settings file and the field.

#include <filesystem>

#include "game/foundation/settings/settings_registry.h"

namespace Game::Services {

void CheckSceneryAssets(const Configs::SettingsSet& settings, const std::filesystem::path& assetsFolder);

} // namespace Game::Services
