#pragma once
// The debug panel's actions (development versions only). At construction it adds its own hero
// speed multiplier (1) to GameModel.HeroSpeedMultipliers; at initialisation it fills the preset
// buttons from the environment settings and shows the settings' current tuning. Actions:
//
//   open      body shown, current level marked, LevelRestart, running camera, heavy haptic
//   close     body hidden, idle camera, heavy haptic
//   console   console shown, heavy haptic
//   cleanup   the store emptied and the run restarted from a fresh player record and skin
//             shop (the models are reset too, so the next save cannot write the old progress
//             back), LoadLevel, heavy haptic
//   level i   when i is not GameModel.Level: Level = i, LoadLevel (the same level does nothing)
//   preset i  that kind's current preset = the settings' preset i; EnvironmentChanged with the
//             current three; heavy haptic
//   camera    the running camera's follow offset; speed: the multiplier; wall affect, boss
//             attack delay: the settings' custom values; boss size: BossCustomLevel and
//             BossLevelChanged
//   save replay  the run's recording so far into the data folder (run_replay.h)
//   start     a development run may open the panel or the console at once (--show)
//   UI v      creative mode = not v, LevelRestart, heavy haptic; ads v: DisableAds = not v,
//             heavy haptic
//   rage v    RageSettings.IsAvailable = v, LevelRestart (the rage gauge reads it again at each
//             restart), heavy haptic
// The panel changes the settings assets in memory only.

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/controller.h"
#include "framework/values/float_value.h"
#include "game/debugging/console_view.h"
#include "game/debugging/debug_panel_view.h"
#include "game/finale/rage/rage_settings.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/configs/debug_settings.h"
#include "game/foundation/data/debug_tools_start.h"
#include "game/foundation/data/environment_preset.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/camera/camera_view.h"
#include "game/gameplay/environment/environment_settings.h"
#include "game/level/walls/wall_settings.h"
#include "game/progression/skins/skin_shop_model.h"

namespace Game::Controllers::Debugging {

class DebugPanelController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(DebugPanelController, Tavix::Essence::Controller<>)

public:
    DebugPanelController(Views::Canvas::DebugPanelView& view, Views::Canvas::ConsoleView& console,
                         Views::Gameplay::CameraView& cameraView, Models::GameModel& model,
                         Models::SkinShopModel& skinShop, Configs::CommonSettings& common,
                         Configs::DebugSettings& settings, Configs::WallSettings& wallSettings,
                         Configs::RageSettings& rageSettings, const Configs::EnvironmentSettings& environment,
                         const DataTypes::DebugToolsStartData& start);

    const Plugins::Tavix::DataTypes::FloatValue& SpeedMultiplier() const { return *_speedMultiplier; }
    const DataTypes::EnvironmentPreset& CurrentPreset() const { return _preset; }

protected:
    void OnInitialized() override;

private:
    void OnOpenPressed();
    void OnClosePressed();
    void OnConsolePressed();
    void OnCleanupPressed();
    void OnLevelChanged(std::int32_t index);
    void OnWaterColorChanged(std::int32_t index);
    void OnSkyColorChanged(std::int32_t index);
    void OnPathColorChanged(std::int32_t index);
    void OnCameraChanged(Platform::Vector3 offset);
    void OnHeroSpeedChanged(float value);
    void OnWallAffectChanged(float value);
    void OnBossSizeChanged(std::int32_t value);
    void OnBossKickDelayChanged(float value);
    void OnUiVisibilityChanged(bool visible);
    void OnAdsAvailableChanged(bool available);
    void OnRageModeChanged(bool available);
    void DispatchEnvironment();

    Views::Canvas::DebugPanelView& _view;
    Views::Canvas::ConsoleView& _console;
    Views::Gameplay::CameraView& _cameraView;
    Models::GameModel& _model;
    Models::SkinShopModel& _skinShop;
    Configs::CommonSettings& _common;
    Configs::DebugSettings& _settings;
    Configs::WallSettings& _wallSettings;
    Configs::RageSettings& _rageSettings;
    const Configs::EnvironmentSettings& _environment;
    const DataTypes::DebugToolsStartData& _start;
    std::shared_ptr<Plugins::Tavix::DataTypes::FloatValue> _speedMultiplier;
    DataTypes::EnvironmentPreset _preset;
};

} // namespace Game::Controllers::Debugging
