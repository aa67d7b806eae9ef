#pragma once
// The context of the level editor's scene: it installs the editor's settings and the level data
// being edited, binds the editor's model, services, popups, views and controllers in one fixed
// order, and on initialisation sets the game's editor mode and creates the singleton
// controllers (that order is the order they are made in, tick and hear events). Road, platform
// and lava controllers are made per segment.
//
// The scene's builder hands over the loaded settings, the level data and its file before the
// context starts.

#include <functional>
#include <memory>
#include <string>

#include "editor/services/editor_level_file.h"
#include "framework/core/context_base.h"
#include "game/foundation/settings/settings_registry.h"
#include "game/level/data/levels_data.h"
#include "platform/scene/component_registry.h"

namespace LevelEditor {

class EditorContext : public Tavix::Essence::ContextBase {
public:
    static constexpr const char* TemplateTypeName = "EditorContext";

    std::unique_ptr<Platform::Component> Clone() const override;

    /// The settings assets the editor installs (RegisterSettings), required before it starts.
    void SetSettings(std::shared_ptr<const Game::Configs::SettingsSet> settings) { _settings = std::move(settings); }
    /// The level data being edited (initialised) and the file it is saved to; required.
    void SetLevels(std::shared_ptr<Game::Configs::LevelsData> levels,
                   std::shared_ptr<Services::EditorLevelFile> levelFile) {
        _levels = std::move(levels);
        _levelFile = std::move(levelFile);
    }

    /// Called with the message when the start-up of this context fails (before the engine logs
    /// the exception).
    std::function<void(const std::string& message)> OnStartupFailed;

    /// The settings assets the editor installs.
    static void RegisterSettings(Game::Configs::SettingsRegistry& registry);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Start() override;
    void InstallBindings() override;
    void OnInitialized() override;
    void OnDispose() override;

private:
    std::shared_ptr<const Game::Configs::SettingsSet> _settings;
    std::shared_ptr<Game::Configs::LevelsData> _levels;
    std::shared_ptr<Services::EditorLevelFile> _levelFile;
};

} // namespace LevelEditor
