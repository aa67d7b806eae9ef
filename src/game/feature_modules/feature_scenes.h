#pragma once
// The feature modules' scenes: "Missions" and "ChestRoom", each one copy of its template
// (assets/templates/MissionsContext.json, ChestRoomContext.json) whose root carries the module's
// context, with the module's canvas and views below it. The game's FeatureModulesController loads
// the enabled ones additively once the gameplay context runs, and adopts their contexts as its
// children. Start-up registers them and reads their templates and UI documents first, so a broken
// one stops start-up naming the file.

#include <memory>

#include "game/foundation/settings/settings_registry.h"
#include "platform/engine/engine.h"
#include "framework/core/application_host.h"

namespace Game::FeatureModules {

inline constexpr const char* MissionsSceneName = "Missions";
inline constexpr int MissionsBuildIndex = 2;
inline constexpr const char* ChestRoomSceneName = "ChestRoom";
inline constexpr int ChestRoomBuildIndex = 3;

/// Registers the modules' component types with the engine (once).
void RegisterFeatureComponents(Platform::Engine& engine);
/// Checks the modules' settings across fields, templates and documents; throws with the file named.
void CheckFeatureScenes(Platform::Engine& engine, const Configs::SettingsSet& settings);
/// Registers both scenes (after CheckFeatureScenes); their contexts get the module's settings from
/// `settings` and the host kind.
void RegisterFeatureScenes(Platform::Engine& engine, std::shared_ptr<const Configs::SettingsSet> settings,
                           Tavix::Essence::ApplicationHost host);

} // namespace Game::FeatureModules
