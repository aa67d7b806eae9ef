#pragma once
// How a program starts the level editor:
//
//     Platform::Engine engine({assetsFolder});
//     auto editor = LevelEditor::RegisterEditorScene(engine, {levelsFile});   // may throw
//     LevelEditor::StartEditor(engine);
//     each frame: engine.RunFrame(dt); if (editor->Failure()) print it and stop
//
// RegisterEditorScene reads and checks everything the editor needs before anything runs: its
// settings assets (assets/settings/EditorSettings.json and the game's settings its grid must
// agree with), the level data file being edited, the templates the settings name, and the
// editor scene's template (assets/templates/Editor.json). The first fault is one
// EditorStartupError naming the file, the field and what was expected.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "editor/app/editor_context.h"
#include "editor/services/editor_level_file.h"
#include "game/composition/startup.h"
#include "game/foundation/settings/settings_registry.h"
#include "game/level/data/levels_data.h"
#include "platform/ads/ads_sdk.h"
#include "platform/engine/engine.h"
#include "platform/scene/object_ref.h"

namespace LevelEditor {

class EditorStartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EditorStartupOptions {
    /// The level data file to edit: <data>/levels/<name>.json.
    std::filesystem::path levelsFile;
};

/// The editor's scene as registered with one engine.
class EditorScene {
public:
    static constexpr const char* SceneName = "Editor";
    /// After the game's scenes (the preloader 0, the main scene 1, the feature modules' 2 and 3),
    /// which the editor's play-tests load beside its own.
    static constexpr int BuildIndex = 10;
    static constexpr const char* TemplateName = "Editor";

    const Game::Configs::SettingsSet& Settings() const { return *_settings; }
    Game::Configs::LevelsData& Levels() const { return *_levels; }
    /// The edited level data, shared with the game scenes its play-tests load.
    std::shared_ptr<Game::Configs::LevelsData> SharedLevels() const { return _levels; }
    Services::EditorLevelFile& LevelFile() const { return *_levelFile; }
    /// The fault that stopped the editor after its scene began to load, if any.
    const std::optional<std::string>& Failure() const { return _failure; }
    /// The editor's context while it lives; else null.
    EditorContext* Context() const { return _context.get(); }

private:
    friend std::shared_ptr<EditorScene> RegisterEditorScene(Platform::Engine&, const EditorStartupOptions&);

    void Build(Platform::Engine& engine, Platform::Scene& scene);

    std::shared_ptr<const Game::Configs::SettingsSet> _settings;
    std::shared_ptr<Game::Configs::LevelsData> _levels;
    std::shared_ptr<Services::EditorLevelFile> _levelFile;
    std::optional<std::string> _failure;
    Platform::ObjectRef<EditorContext> _context;
};

/// Registers the component types of the editor (and those of the game it shows), reads and
/// checks its designer data and the level data (see above), and registers the scene "Editor".
/// Throws EditorStartupError.
std::shared_ptr<EditorScene> RegisterEditorScene(Platform::Engine& engine, const EditorStartupOptions& options);

/// Loads the editor's scene.
void StartEditor(Platform::Engine& engine);

/// Registers the game's scenes for the editor's play-tests: the editor host, the development
/// tools, and the level data as edited in `editor`. `ads` must outlive the scenes. Throws
/// Game::StartupError for game designer data that cannot be used.
std::shared_ptr<Game::GameScenes> RegisterPlayTestScenes(
    Platform::Engine& engine, const EditorScene& editor, Platform::AdsSdk& ads,
    std::shared_ptr<Game::Autoplay::AutoplayRun> autoplay = nullptr);

/// Registers every component type of the editor's templates.
void RegisterEditorComponents(Platform::ComponentRegistry& registry);

} // namespace LevelEditor
