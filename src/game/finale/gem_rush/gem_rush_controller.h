#pragma once
// The gem rush's multiplier and countdown (a gem-rush controller: the level flow switches it on
// for gem-rush levels only). The level's reward multiplier, GameModel.ActiveMultiplier, starts
// at StartMultiplier and grows by one step for every punch that lands on the chest and one more
// for the kick; the countdown runs from StartFighting for Timeout real seconds, after which the
// next tap is the kick (GameModel.IsChestTimeout).
//
// Events heard, in this order:
//
//   LevelRestart       reset (below); ActiveMultiplier back to StartMultiplier, so the punches
//                      of a run before never add to the next
//   LevelLoaded        the step (MultiplierIncrementStep for the player's MultiplierLevel),
//                      ActiveMultiplier = StartMultiplier, shown; then reset
//   LevelCompleted     the gauge fades out
//   StartFighting      on a gem-rush level: the gauge fades in and the countdown starts: over
//                      Timeout real seconds the bar shows 1 - the share of the time gone
//                      (clamped to 0…1); at its end IsChestTimeout
//   ChestDamage, ChestOpen   ActiveMultiplier += the step; "Pulse"; the new value shown
//
// Reset: on a gem-rush level HeroLevel = HeroLevelInGemRush and HeroLevelChanged (the hero takes
// its size at once); IsChestTimeout false; the gauge hidden at once; the countdown stopped.
// Switched off (a regular level comes), the gauge hides at once.

#include <cstdint>

#include "framework/core/controller.h"
#include "game/finale/gem_rush/gem_rush_view.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/progression/upgrades/upgrade_util.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Gameplay {

class GemRushController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(GemRushController, Tavix::Essence::Controller<>)

public:
    /// Everything must outlive the controller.
    GemRushController(Views::Canvas::GemRushView& view, Models::GameModel& model,
                      const Configs::GemRushSettings& settings, const Services::UpgradeUtil& upgradeUtil);

    /// What one landed punch adds: `step` × round((cap × gemRushMultiplier / maxChestPunches) /
    /// step), rounding halves to even, so that maxChestPunches punches add about cap ×
    /// gemRushMultiplier in whole steps. `step` > 0 and `maxChestPunches` > 0 (the settings
    /// assets refuse anything else).
    static float MultiplierIncrementStep(float step, float cap, float gemRushMultiplier, std::int32_t maxChestPunches);

    /// The amount a punch adds on the loaded level.
    float IncrementStep() const { return _multiplierIncrementStep; }

protected:
    void OnDisabled() override;

private:
    void OnLevelRestart();
    void OnLevelLoaded();
    void OnLevelCompleted();
    void OnStartFighting();
    void AddStep();
    void Reset();

    Platform::Routine Countdown();

    Views::Canvas::GemRushView& _view;
    Models::GameModel& _model;
    const Configs::GemRushSettings& _settings;
    const Services::UpgradeUtil& _upgradeUtil;
    float _multiplierIncrementStep = 0.0f;
};

} // namespace Game::Controllers::Gameplay
