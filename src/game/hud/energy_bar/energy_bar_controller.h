#pragma once
// The energy bar (a boss-mode controller, made by the level flow and switched off on gem-rush
// levels). During the run the progress bar eases towards the hero's share of his largest level;
// in the fight it turns into the power meter: taps fill it, every frame drains it, and its value
// is GameModel.HeroPower, which the finishing blow freezes for the finish track.
//
// Events heard, in this order:
//   LevelRestart, NextLevel, LevelLoaded   reset: state Progress, HeroPower 0, both bars and
//                                          both values 0, the bar hidden at once
//   LevelFailed, LevelCompleted, BossFatality, WallSmash, BossSwitchedToRagdoll   fade out
//   StartRunning        fade in (not on gem-rush levels, not in creative mode); the crown
//                       marker to the boss's share of the largest level
//   ScaleChanded, WallBreak   the target becomes HeroLevel / HeroMaxLevel
//   TouchBegan          in the fight: the power rises by PowerIncreaseStep (at most 1)
//   StartFighting       state Power: the progress bar shows the target, the power starts at 0
//   HeroFatality        state Idle: HeroPower keeps its last value
//   FastCompleteLevel   the target shown at once and the bar faded in, then as StartFighting
// Every frame, in Progress: the shown progress closes 3f² − 2f³ of its gap to the target
// (f = EnergyProgressLerpFactor clamped to 0…1); in Power: the power falls by
// PowerDecreaseSpeed (at least 0), the power bar shows progress × power and HeroPower = power.
// Switched off, the bar hides at once.

#include <cstdint>

#include "framework/core/controller.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/hud/energy_bar/energy_bar_view.h"
#include "platform/math/vector3.h"

namespace Game::Controllers::Canvas {

class EnergyBarController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EnergyBarController, Tavix::Essence::Controller<>)

public:
    enum class State : std::int32_t { Progress = 0, Power = 1, Idle = 2 };

    EnergyBarController(Views::Canvas::EnergyBarView& view, Models::GameModel& model,
                        Configs::CommonSettings& settings);

    State CurrentState() const { return _state; }
    /// The shown progress while running, the power while fighting.
    float CurrentProgress() const { return _currentProgress; }
    /// The hero's share of his largest level.
    float TargetProgress() const { return _targetProgress; }

protected:
    void OnDisabled() override;
    void OnUpdate(float deltaTime) override;

private:
    void Reset();
    void FadeOut();
    void OnWallSmash(float wallFront);
    void OnStartRunning();
    void UpdateTarget();
    void OnTouchBegan(const Platform::Vector3& position);
    void OnStartFighting();
    void OnHeroFatality();
    void OnFastCompleteLevel();
    void PlaceCrownMarker();
    void EaseProgress();
    void DrainPower();

    Views::Canvas::EnergyBarView& _view;
    Models::GameModel& _model;
    Configs::CommonSettings& _settings;
    float _currentProgress = 0.0f;
    float _targetProgress = 0.0f;
    State _state = State::Progress;
};

} // namespace Game::Controllers::Canvas
