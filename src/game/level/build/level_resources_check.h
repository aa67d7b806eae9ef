#pragma once
// What level construction takes from the designer data besides the settings, checked once at
// start-up so that no level can fail half built in play: the wall and brick templates with the
// parts their views need, the parts of the rotating circle's and the obstacles' templates, the
// lava mesh of every road with lava, and every particle effect of the assets.

#include <filesystem>
#include <memory>

#include "game/foundation/settings/settings_registry.h"
#include "platform/resources/resources.h"
#include "platform/scene/template_library.h"

namespace Game::Services {

/// The resources level construction loads: "Meshes/lava_mesh_3" is assets/meshes/lava_mesh_3.mesh.
std::shared_ptr<Platform::Resources> MakeLevelResources(const std::filesystem::path& assetsFolder);

/// Throws Configs::SettingsError unless the hero under `main` (the main scene's template, from
/// `file`) has the hero's tag.
void CheckHeroTag(const Platform::GameObject& main, const std::string& file);

/// Throws Configs::SettingsError for the first fault, naming the file and the field.
void CheckLevelResources(const Configs::SettingsSet& settings, Platform::TemplateLibrary& templates,
                         const std::filesystem::path& assetsFolder);

} // namespace Game::Services
