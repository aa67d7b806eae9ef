#pragma once
// How the executable starts the game:
//
//     Platform::Engine engine({assetsFolder});
//     auto scenes = Game::RegisterGameScenes(engine, {Game::DataTypes::Host::Device, &adsSdk});  // may throw
//     Game::StartGame(engine);
//     while (running) { engine.RunFrame(dt); if (scenes->Failure()) { print it; exit non-zero; } }
//
// RegisterGameScenes reads and checks every piece of designer data start-up needs (the settings
// assets of the gameplay context, the scene templates, the preloader's layout, the HUD's UI
// document) before anything runs, so a missing or broken file stops start-up at once with one
// StartupError naming the file, the field and what was expected. Faults found later, while the main scene is built or
// its context initialises (a view missing from the scene, a binding asked for twice), are
// logged by the engine and kept in Failure().

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/composition/gameplay_context.h"
#include "game/foundation/data/debug_tools_start.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/data/level_start_data.h"
#include "game/foundation/settings/settings_registry.h"
#include "game/level/data/levels_data.h"
#include "platform/ads/ads_sdk.h"
#include "platform/engine/engine.h"
#include "platform/scene/object_ref.h"
#include "ui/components/ui_document.h"

namespace Game {

struct StartupOptions {
    /// The program the game runs in; sets the build flags and the contexts' host.
    DataTypes::Host host = DataTypes::Host::Device;
    /// The host's ads provider; required. It must outlive the game's scenes.
    Platform::AdsSdk* ads = nullptr;
    /// Where the run starts; by default the stored record's level. A gem-rush start must name
    /// a regular level that a gem-rush level follows.
    DataTypes::LevelStartData start;
    /// When set, the steering bot plays the run (`runner --autoplay`).
    std::shared_ptr<Autoplay::AutoplayRun> autoplay = nullptr;
    /// The development tools (`runner --dev`); the editor host always has them.
    DataTypes::Profile profile = DataTypes::Profile::Player;
    /// The development tool a development run opens at its start.
    DataTypes::DebugToolsStart debugToolsStart = DataTypes::DebugToolsStart::None;
    /// The level data played instead of the assets folder's: the level editor's, as edited.
    std::shared_ptr<Configs::LevelsData> levels = nullptr;
};

/// The start at the level players see as "Level `shownLevel`" (from 1: GameModel.Level is one
/// less), or at the gem-rush level that follows it when `bonus`.
DataTypes::LevelStartData LevelStartAt(std::int32_t shownLevel, bool bonus);

/// Designer data that start-up cannot use; what() names the file, the field and the fault.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's scenes as registered with one engine.
class GameScenes {
public:
    static constexpr const char* PreloaderSceneName = "Preloader";
    static constexpr int PreloaderBuildIndex = 0;
    static constexpr const char* MainSceneName = "Main";
    static constexpr int MainBuildIndex = 1;
    /// The templates of assets/templates the scenes are built from.
    static constexpr const char* PreloaderTemplate = "Preloader";
    static constexpr const char* MainTemplate = "Main";

    /// The settings assets the gameplay context installs, loaded once.
    const Configs::SettingsSet& Settings() const { return *_settings; }
    /// The fault that stopped start-up after the scenes began to load, if any.
    const std::optional<std::string>& Failure() const { return _failure; }
    /// The gameplay context of the most recently built main scene while it lives; else null.
    GameplayContext* Context() const { return _context.get(); }

private:
    friend std::shared_ptr<GameScenes> RegisterGameScenes(Platform::Engine&, const StartupOptions&);

    void BuildPreloaderScene(Platform::Engine& engine, Platform::Scene& scene);
    void BuildMainScene(Platform::Engine& engine, Platform::Scene& scene);
    void Fail(const std::string& message);

    StartupOptions _options;
    // The UI documents the start-up checks read, until the main scene loads them.
    std::unique_ptr<Components::UiDocumentKeeper> _documents;
    std::shared_ptr<const Configs::SettingsSet> _settings;
    std::optional<std::string> _failure;
    Platform::ObjectRef<GameplayContext> _context;
};

/// Registers the game's component types with the engine, reads and checks the designer data
/// (see above) and registers "Preloader" (build index 0) and "Main" (build index 1). Configures
/// GameFlags for the host. Throws StartupError, also for options it cannot run (no ads
/// provider, a start level without a gem-rush level after it).
std::shared_ptr<GameScenes> RegisterGameScenes(Platform::Engine& engine, const StartupOptions& options);

/// Loads the preloader's scene, which loads the main scene and then unloads itself.
void StartGame(Platform::Engine& engine);

} // namespace Game
