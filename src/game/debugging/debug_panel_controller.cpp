/*
 * Turns the debug panel's signals into changes of the models, the settings and the camera. The
 * constructor connects the signals, and OnInitialized then fills the view from the current
 * settings and opens a start tool if one is asked for. Some handlers only store a value for
 * whoever reads it next; others also dispatch an event, and those that change a model or setting
 * do so before the event, so that listeners read the new value. The three environment presets are
 * kept together here, because their event carries them as one.
 */
#include "game/debugging/debug_panel_controller.h"

#include <utility>
#include <vector>

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/data/player_state_data.h"
#include "game/debugging/run_replay.h"
#include "game/gameplay/haptics/taptic_engine.h"
#include "platform/storage/current_store.h"

namespace Game::Controllers::Debugging {

using Constants::Events;
using Constants::GameCameraType;
using Tavix::Signals::BindMethod;
using Views::Canvas::DebugPanelView;
using PresetKind = DebugPanelView::PresetKind;

namespace {

constexpr float NormalSpeed = 1.0f;

void Heavy() { Services::TapticEngine::TriggerHeavy(); }

} // namespace

DebugPanelController::DebugPanelController(Views::Canvas::DebugPanelView& view, Views::Canvas::ConsoleView& console,
                                           Views::Gameplay::CameraView& cameraView, Models::GameModel& model,
                                           Models::SkinShopModel& skinShop, Configs::CommonSettings& common,
                                           Configs::DebugSettings& settings, Configs::WallSettings& wallSettings,
                                           Configs::RageSettings& rageSettings,
                                           const Configs::EnvironmentSettings& environment,
                                           const DataTypes::DebugToolsStartData& start)
    : _view(view), _console(console), _cameraView(cameraView), _model(model), _skinShop(skinShop), _common(common),
      _settings(settings), _wallSettings(wallSettings), _rageSettings(rageSettings), _environment(environment), _start(start),
      _speedMultiplier(std::make_shared<Plugins::Tavix::DataTypes::FloatValue>(NormalSpeed)) {
    // The model's list and this controller share one object, so OnHeroSpeedChanged reaches the
    // model by changing its Value. Putting a new object in _speedMultiplier would cut that link.
    _model.HeroSpeedMultipliers.push_back(_speedMultiplier);
    _view.OpenPressed.AddListener(BindMethod<&DebugPanelController::OnOpenPressed>(this));
    _view.ClosePressed.AddListener(BindMethod<&DebugPanelController::OnClosePressed>(this));
    _view.ConsolePressed.AddListener(BindMethod<&DebugPanelController::OnConsolePressed>(this));
    _view.CleanupPressed.AddListener(BindMethod<&DebugPanelController::OnCleanupPressed>(this));
    _view.LevelChanged.AddListener(BindMethod<&DebugPanelController::OnLevelChanged>(this));
    _view.WaterColorChanged.AddListener(BindMethod<&DebugPanelController::OnWaterColorChanged>(this));
    _view.SkyColorChanged.AddListener(BindMethod<&DebugPanelController::OnSkyColorChanged>(this));
    _view.PathColorChanged.AddListener(BindMethod<&DebugPanelController::OnPathColorChanged>(this));
    _view.CameraChanged.AddListener(BindMethod<&DebugPanelController::OnCameraChanged>(this));
    _view.HeroSpeedChanged.AddListener(BindMethod<&DebugPanelController::OnHeroSpeedChanged>(this));
    _view.WallAffectChanged.AddListener(BindMethod<&DebugPanelController::OnWallAffectChanged>(this));
    _view.BossSizeChanged.AddListener(BindMethod<&DebugPanelController::OnBossSizeChanged>(this));
    _view.BossKickDelayChanged.AddListener(BindMethod<&DebugPanelController::OnBossKickDelayChanged>(this));
    _view.UiVisibilitySwitcher.ValueChanged.AddListener(BindMethod<&DebugPanelController::OnUiVisibilityChanged>(this));
    _view.AdsSwitcher.ValueChanged.AddListener(BindMethod<&DebugPanelController::OnAdsAvailableChanged>(this));
    _view.RageSwitcher.ValueChanged.AddListener(BindMethod<&DebugPanelController::OnRageModeChanged>(this));
    _view.SaveReplayPressed.AddListener(&Services::SaveRunReplay);
}

void DebugPanelController::OnInitialized() {
    // The buttons are built in the order of the settings' presets, because a pressed button sends
    // back its position and the handlers use that as an index into the same settings list.
    std::vector<DebugPanelView::PresetButton> water, sky, path;
    for (const auto& preset : _environment.GetWaterPresets()) water.push_back({preset.FirstColor, preset.SecondColor});
    // A preset button takes two colours but a sky preset supplies one, so it is given twice; the
    // view draws no second button for the sky.
    for (const auto& preset : _environment.GetSkyPresets()) sky.push_back({preset.MainColor, preset.MainColor});
    for (const auto& preset : _environment.GetPathPresets()) path.push_back({preset.FloorColor, preset.BordersColor});
    _view.SetPresets(PresetKind::Water, std::move(water));
    _view.SetPresets(PresetKind::Sky, std::move(sky));
    _view.SetPresets(PresetKind::Path, std::move(path));
    _view.SetOpenButtonShown(DataTypes::GameFlags::IsDevVersion());
    _view.SetBossAttackDelay(_common.BossCustomAttackDelay);
    _view.SetHeroSpeed(_speedMultiplier->Value);
    _view.SetWallAffect(_wallSettings.CustomWallAffect);
    // SetEnabled marks a switch without signalling, so showing the present state restarts no
    // level. The Ads and UI switches show the opposite of their flags: DisableAds set to true puts
    // Ads at off.
    _view.AdsSwitcher.SetEnabled(!_settings.DisableAds);
    _view.UiVisibilitySwitcher.SetEnabled(!DataTypes::GameFlags::IsCreativeMode());
    _view.RageSwitcher.SetEnabled(_rageSettings.IsAvailable);
    _view.SetReplayAvailable(Services::IsRunReplayAvailable());
    // The first presets match the first buttons, which SetPresets marks. They are needed before
    // any press: choosing only a sky still sends a water and a path preset. An empty list leaves
    // its part at the default.
    if (!_environment.GetWaterPresets().empty()) _preset.WaterPreset = _environment.GetWaterPresets().front();
    if (!_environment.GetSkyPresets().empty()) _preset.SkyPreset = _environment.GetSkyPresets().front();
    if (!_environment.GetPathPresets().empty()) _preset.PathPreset = _environment.GetPathPresets().front();
    // Done after the view is filled, so a panel opened at start-up already has its buttons and
    // tuning.
    if (_start.Tool == DataTypes::DebugToolsStart::Panel) _view.PressOpen();
    if (_start.Tool == DataTypes::DebugToolsStart::Console) _console.Show();
}

void DebugPanelController::OnOpenPressed() {
    _view.ShowContent(true);
    // The level may have moved on since the panel was last open, so the mark is taken from the
    // model again.
    _view.MarkLevel(_model.Level);
    DispatchEvent(Events::LevelRestart);
    // Changed after the restart event, so a camera that a listener picks while handling the
    // restart is replaced by the running one.
    _cameraView.ChangeCamera(GameCameraType::Running);
    Heavy();
}

void DebugPanelController::OnClosePressed() {
    // Closing dispatches no event and resets no tuning; the values set in the panel stay in force.
    _view.ShowContent(false);
    _cameraView.ChangeCamera(GameCameraType::Idle);
    Heavy();
}

void DebugPanelController::OnConsolePressed() {
    _console.Show();
    Heavy();
}

// Emptying the store alone would not do: the models still hold the progress, and the save after
// the next level load would write it back.
void DebugPanelController::OnCleanupPressed() {
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    store.DeleteAll();
    store.Save();
    _model.CopyFrom(DataTypes::PlayerStateData{});
    // The count is read before the model is replaced, since the fresh model is given its number of
    // items by Initialize. Assigning through the reference resets the shared object itself, so
    // other holders of that model see the reset too.
    const auto skins = static_cast<std::int32_t>(_skinShop.ItemStates.size());
    _skinShop = Models::SkinShopModel{};
    _skinShop.Initialize(skins);
    // The level now comes from the fresh player record, so the mark must follow it.
    _view.MarkLevel(_model.Level);
    DispatchEvent(Events::LoadLevel);
    Heavy();
}

void DebugPanelController::OnLevelChanged(std::int32_t index) {
    // Indices count from 0: the button labelled 5 sends 4, and 4 is what Level stores.
    if (index == _model.Level) return;
    _model.Level = index;
    DispatchEvent(Events::LoadLevel);
}

void DebugPanelController::OnWaterColorChanged(std::int32_t index) {
    const auto presets = _environment.GetWaterPresets();
    // With 3 presets, indices 0 to 2 pass, while -1 and 3 return without an event or a haptic. The
    // sign is tested before the cast to an unsigned type.
    if (index < 0 || static_cast<std::size_t>(index) >= presets.size()) return;
    _preset.WaterPreset = presets[static_cast<std::size_t>(index)];
    DispatchEnvironment();
}

void DebugPanelController::OnSkyColorChanged(std::int32_t index) {
    const auto presets = _environment.GetSkyPresets();
    if (index < 0 || static_cast<std::size_t>(index) >= presets.size()) return;
    // Only the sky part changes; the water and path chosen earlier go out with it unchanged.
    _preset.SkyPreset = presets[static_cast<std::size_t>(index)];
    DispatchEnvironment();
}

void DebugPanelController::OnPathColorChanged(std::int32_t index) {
    const auto presets = _environment.GetPathPresets();
    if (index < 0 || static_cast<std::size_t>(index) >= presets.size()) return;
    // The path preset is copied into _preset, so the current choice does not depend on the local
    // list.
    _preset.PathPreset = presets[static_cast<std::size_t>(index)];
    DispatchEnvironment();
}

void DebugPanelController::DispatchEnvironment() {
    // Listeners get a complete preset whichever of the three parts was changed.
    DispatchEvent(Events::EnvironmentChanged, _preset);
    Heavy();
}

void DebugPanelController::OnCameraChanged(Platform::Vector3 offset) {
    // The z part arrives already negated by the view: a slider at 8 gives an offset of -8.
    _cameraView.GetCamera(GameCameraType::Running).follow.offset = offset;
}

void DebugPanelController::OnHeroSpeedChanged(float value) { _speedMultiplier->Value = value; }

// No event follows, so the new value counts from the next time the setting is read.
void DebugPanelController::OnWallAffectChanged(float value) { _wallSettings.CustomWallAffect = value; }

void DebugPanelController::OnBossSizeChanged(std::int32_t value) {
    // Stored before the event, so a listener that reads it there gets the new size.
    _model.BossCustomLevel = value;
    DispatchEvent(Events::BossLevelChanged);
}

void DebugPanelController::OnBossKickDelayChanged(float value) { _common.BossCustomAttackDelay = value; }

void DebugPanelController::OnUiVisibilityChanged(bool visible) {
    // The switch speaks of visible UI and the setting of creative mode, hence the negation: On
    // stores false.
    _settings.IsCreativeMode = !visible;
    DispatchEvent(Events::LevelRestart);
    Heavy();
}

void DebugPanelController::OnAdsAvailableChanged(bool available) {
    // Unlike the UI and rage switches, this one leaves the running level alone.
    _settings.DisableAds = !available;
    Heavy();
}

void DebugPanelController::OnRageModeChanged(bool available) {
    // In the opposite order the rage gauge would read the old value at this restart.
    _rageSettings.IsAvailable = available;
    DispatchEvent(Events::LevelRestart);
    Heavy();
}

} // namespace Game::Controllers::Debugging
