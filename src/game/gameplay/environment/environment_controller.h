#pragma once
// The scenery's colours and travel. Events heard, in this order:
//
//   LevelLoaded         the scheme of the level: index floor(Level / ChangePresetLevelStep), looped
//                       over the four schemes; then reset
//   LevelRestart        reset
//   EnvironmentChanged  the scheme becomes the preset's three parts (the debug panel); reset
//   RageModeEnter       (not on gem-rush levels) the gem-rush sky and water; the path keeps its colours
//   RageModeExit        (not on gem-rush levels) the sky and water blend from the gem-rush
//                       colours back to the scheme's over ColorChangeTime seconds of real time
//
// Reset stops the blend and applies the gem-rush presets on a gem-rush level, else the scheme.
// Applying a sky sets the sky's hue and the fog colour of the water and of every material of
// MaterialsWithFog; a path sets the floor, see-through floor and border colours. Every frame the
// sky and water move to GameModel.CameraPointerPosition. When the application quits the Default
// presets go back onto the shared materials, which are assets.

#include <array>

#include "framework/core/controller.h"
#include "framework/core/tavix_coroutine.h"
#include "game/foundation/data/environment_preset.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/environment/environment_settings.h"
#include "game/gameplay/environment/environment_view.h"

namespace Game::Controllers::Gameplay {

class EnvironmentController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EnvironmentController, Tavix::Essence::Controller<>)

public:
    /// The view, model and settings must outlive the controller.
    EnvironmentController(Views::Gameplay::EnvironmentView& view, Models::GameModel& model,
                          const Configs::EnvironmentSettings& settings);

    /// The scheme remembered for regular levels.
    const DataTypes::WaterPreset& CurrentWaterPreset() const { return _currentWaterPreset; }
    const DataTypes::SkyPreset& CurrentSkyPreset() const { return _currentSkyPreset; }
    const DataTypes::PathPreset& CurrentPathPreset() const { return _currentPathPreset; }

    /// The index of the scheme of `level` among the four.
    static std::size_t SchemeIndexOf(std::int32_t level, std::int32_t changePresetLevelStep);

protected:
    void OnUpdate(float deltaTime) override;
    void OnApplicationQuit() override;

private:
    void OnLevelLoaded();
    void OnEnvironmentChanged(DataTypes::EnvironmentPreset preset);
    void OnRageModeEnter();
    void OnRageModeExit();
    void Reset();
    void Apply(const DataTypes::WaterPreset& water);
    void Apply(const DataTypes::SkyPreset& sky);
    void Apply(const DataTypes::PathPreset& path);

    Views::Gameplay::EnvironmentView& _view;
    Models::GameModel& _model;
    const Configs::EnvironmentSettings& _settings;
    std::array<DataTypes::EnvironmentPreset, Configs::EnvironmentSettings::SchemeCount> _presets;
    DataTypes::WaterPreset _currentWaterPreset;
    DataTypes::SkyPreset _currentSkyPreset;
    DataTypes::PathPreset _currentPathPreset;
    // The blend's working values, kept so its frames allocate nothing.
    DataTypes::WaterPreset _blendWater;
    DataTypes::SkyPreset _blendSky;
    Tavix::Essence::TavixCoroutine _blend;
};

} // namespace Game::Controllers::Gameplay
