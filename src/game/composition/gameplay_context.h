#pragma once
// The context of the main scene: it installs the settings assets, binds the models, services,
// shared view lists, views and controllers of the game in one fixed order, and on
// initialisation creates every singleton controller as a child of its root controller. The
// binding order is the order in which the singleton controllers are created, tick and hear
// each event.
//
// The scene's builder sets the settings (SetSettings) and the ads provider (SetAdsSdk), and
// may set the run's start level (SetLevelStart), before the context starts; the designer
// sets `_mainCamera` in the scene's template. While the application quits or goes to the
// background (paused, or the focus lost) the player record is saved.

#include <functional>
#include <memory>
#include <string>

#include "framework/core/context_base.h"
#include "game/autoplay/autoplay_run.h"
#include "game/foundation/data/debug_tools_start.h"
#include "game/foundation/data/level_start_data.h"
#include "game/level/walls/wall_builder.h"
#include "game/progression/skins/hat_models.h"
#include "platform/ads/ads_sdk.h"
#include "platform/camera/camera_brain.h"
#include "platform/loop/loop_connection.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object_ref.h"
#include "game/foundation/settings/settings_registry.h"

namespace Game {

class GameplayContext : public Tavix::Essence::ContextBase {
public:
    /// The type name templates use for this component.
    static constexpr const char* TemplateTypeName = "GameplayContext";

    GameplayContext() = default;

    /// A fresh context with the designer's fields; `_mainCamera` points into the copied tree.
    std::unique_ptr<Platform::Component> Clone() const override;

    /// The settings assets this context installs by type; required before it starts.
    void SetSettings(std::shared_ptr<const Configs::SettingsSet> settings) { _settings = std::move(settings); }
    /// The ads provider the services show adverts through; required before the context starts,
    /// and it must outlive the context.
    void SetAdsSdk(Platform::AdsSdk& sdk) { _adsSdk = &sdk; }
    /// Where this run starts (the command line's choice); by default the stored record's level.
    void SetLevelStart(const DataTypes::LevelStartData& start) { _levelStart = start; }
    /// The development tool opened at the start of a development run; none by default.
    void SetDebugToolsStart(DataTypes::DebugToolsStart tool) { _debugToolsStart.Tool = tool; }
    /// Lets the steering bot play this run (bound with its controller); none by default.
    void SetAutoplay(std::shared_ptr<Autoplay::AutoplayRun> run) { _autoplay = std::move(run); }
    /// Called with the message when the start-up of this context fails (before the engine logs
    /// the exception).
    std::function<void(const std::string& message)> OnStartupFailed;

    /// Lists the settings assets this context installs, in the order of its settings list.
    static void RegisterSettings(Configs::SettingsRegistry& registry);
    /// Readies loaded settings for use (builds the level lists); throws Configs::SettingsError
    /// naming the file for content that the load checks let through.
    static void PrepareSettings(Configs::SettingsSet& settings);

    /// Reads the template fields (`_mainCamera`, a path in the template).
    static void LoadFields(GameplayContext& context, Platform::FieldReader& fields);
    /// Registers this component type for templates.
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Start() override;
    void InstallBindings() override;
    void OnInitialized() override;
    void OnDispose() override;

private:
    void InstallSettings();
    void BindAdsSdk();
    void BindAnalyticsSdks();
    void BindFailure();
    void BindWallBuilder();
    void BindHatModels();
    void BindLevelResources();
    void OnFocusChanged(bool hasFocus);
    void OnPauseChanged(bool paused);
    void OnApplicationBackground();

    Platform::ObjectRef<Platform::CameraBrain> _mainCamera;
    std::shared_ptr<const Configs::SettingsSet> _settings;
    Platform::AdsSdk* _adsSdk = nullptr;
    std::unique_ptr<Services::WallBuilder> _wallBuilder;
    std::unique_ptr<Services::HatModels> _hatModels;
    DataTypes::LevelStartData _levelStart;
    DataTypes::DebugToolsStartData _debugToolsStart;
    std::shared_ptr<Autoplay::AutoplayRun> _autoplay;
    Platform::LoopConnection _focusConnection;
    Platform::LoopConnection _pauseConnection;
};

} // namespace Game
