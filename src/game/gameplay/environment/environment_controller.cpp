/*
 * Keeps the scenery's colours in step with the level and the game mode. Event handlers store the
 * current scheme or start a transition, and the Apply overloads pass the chosen presets to the
 * view. The scheme is remembered separately from what is shown, so gem-rush colours can cover it
 * and give way to it again. A single coroutine handle holds the blend out of rage mode, and
 * handlers that set colours stop it first.
 */
#include "game/gameplay/environment/environment_controller.h"

#include <cmath>

#include "framework/tweens/tweener.h"
#include "game/foundation/constants/events.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Tavix::Signals::BindMethod;

EnvironmentController::EnvironmentController(Views::Gameplay::EnvironmentView& view, Models::GameModel& model,
                                             const Configs::EnvironmentSettings& settings)
    : _view(view), _model(model), _settings(settings), _presets(settings.GetEnvironmentPresets()) {
    AddListener(Events::LevelLoaded, BindMethod<&EnvironmentController::OnLevelLoaded>(this));
    AddListener(Events::LevelRestart, BindMethod<&EnvironmentController::Reset>(this));
    AddListener(Events::EnvironmentChanged, BindMethod<&EnvironmentController::OnEnvironmentChanged>(this));
    AddListener(Events::RageModeEnter, BindMethod<&EnvironmentController::OnRageModeEnter>(this));
    AddListener(Events::RageModeExit, BindMethod<&EnvironmentController::OnRageModeExit>(this));
}

// Floating-point division, as the schemes are counted in whole steps of levels; the step is at
// least 1 (the settings refuse less).
std::size_t EnvironmentController::SchemeIndexOf(std::int32_t level, std::int32_t changePresetLevelStep) {
    // Level 7 with step 3 gives floor(2.33) = 2, and level 14 gives floor(4.67) = 4, which the
    // wrap below turns into 0.
    const auto index = static_cast<std::int64_t>(
        std::floor(static_cast<float>(level) / static_cast<float>(changePresetLevelStep)));
    const auto count = static_cast<std::int64_t>(Configs::EnvironmentSettings::SchemeCount);
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second remainder: index -1 of four becomes 3 rather than an invalid array position.
    return static_cast<std::size_t>(((index % count) + count) % count);
}

void EnvironmentController::OnLevelLoaded() {
    // The scheme is stored on gem-rush levels as well; Reset decides which colours are shown.
    const DataTypes::EnvironmentPreset& scheme = _presets[SchemeIndexOf(_model.Level, _settings.ChangePresetLevelStep)];
    _currentWaterPreset = scheme.WaterPreset;
    _currentSkyPreset = scheme.SkyPreset;
    _currentPathPreset = scheme.PathPreset;
    Reset();
}

void EnvironmentController::OnEnvironmentChanged(DataTypes::EnvironmentPreset preset) {
    _currentWaterPreset = preset.WaterPreset;
    _currentSkyPreset = preset.SkyPreset;
    _currentPathPreset = preset.PathPreset;
    Reset();
}

void EnvironmentController::Reset() {
    // The blend must stop before the colours are applied, or its next frame would overwrite them.
    StopCoroutine(_blend);
    _blend = {};
    if (_model.IsGemRushMode) {
        Apply(_settings.GemRushWaterPreset);
        Apply(_settings.GemRushSkyPreset);
        Apply(_settings.GemRushPathPreset);
        return;
    }
    Apply(_currentWaterPreset);
    Apply(_currentSkyPreset);
    Apply(_currentPathPreset);
}

void EnvironmentController::OnRageModeEnter() {
    if (_model.IsGemRushMode) return;
    // Rage mode can begin again while the previous exit is still blending, and that blend would
    // pull the colours back to the scheme.
    StopCoroutine(_blend);
    Apply(_settings.GemRushSkyPreset);
    Apply(_settings.GemRushWaterPreset);
}

void EnvironmentController::OnRageModeExit() {
    if (_model.IsGemRushMode) return;
    StopCoroutine(_blend);
    // The last frame lands exactly on the scheme (a blend at 1 can miss it by rounding).
    _blend = StartCoroutine(Tavix::Animation::Tweener::TweenUnscaled(_settings.ColorChangeTime, [this](float v) {
        if (v >= 1.0f) {
            Apply(_currentWaterPreset);
            Apply(_currentSkyPreset);
            return;
        }
        _blendWater.LerpPresets(_settings.GemRushWaterPreset, _currentWaterPreset, v);
        _blendSky.LerpPresets(_settings.GemRushSkyPreset, _currentSkyPreset, v);
        Apply(_blendWater);
        Apply(_blendSky);
    }));
}

void EnvironmentController::Apply(const DataTypes::WaterPreset& water) {
    _view.SetWaterColors(water.FirstColor, water.SecondColor);
}

void EnvironmentController::Apply(const DataTypes::SkyPreset& sky) {
    _view.SetSkyHue(sky.Hue);
    _view.SetWaterFogColor(sky.FogColor);
    // These materials are shared, so the fog colour reaches whatever else is drawn with them and
    // lasts until the next write.
    for (const std::string& material : _settings.MaterialsWithFog) _view.SetSharedFogColor(material, sky.FogColor);
}

void EnvironmentController::Apply(const DataTypes::PathPreset& path) {
    _view.SetSharedColor(_settings.BordersMaterial, path.BordersColor);
    _view.SetSharedColor(_settings.FloorMaterial, path.FloorColor);
    // The see-through floor takes the same colour as the solid one, which keeps the two matching.
    _view.SetSharedColor(_settings.TransparentFloorMaterial, path.FloorColor);
}

void EnvironmentController::OnUpdate(float) { _view.SetPosition(_model.CameraPointerPosition); }

void EnvironmentController::OnApplicationQuit() {
    // Without this the colours of the last scheme played would remain in the shared materials.
    Apply(_settings.DefaultWaterPreset);
    Apply(_settings.DefaultSkyPreset);
    Apply(_settings.DefaultPathPreset);
}

} // namespace Game::Controllers::Gameplay
