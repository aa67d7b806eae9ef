#pragma once
// Lava in play: counts the lava volumes the hero is in, slows him and takes one level at regular
// intervals while he is in lava. Events heard, in this order:
//
//   LevelLoaded   every lava volume of the shared list listened to, then reset
//   LevelRestart  reset
//   LevelClear    the volumes no longer listened to
//
// Reset: no volume entered, the damage and feedback timers at 0, the speed factor 1.
//
// A volume entered while the hero was in none dispatches LavaEnter; leaving the last one
// dispatches LavaExit and re-arms the immediate damage. The count never goes below 0: a volume
// left after a restart (the hero is put back at the start, out of the lava he stood in) only
// repeats LavaExit, so the next pool still counts.
//
// Every frame the hero is in lava when he is in a volume and not in rage mode. Then the speed
// factor is HeroSpeedMultiplier (else 1); LavaDamage comes in the first frame and then every
// DamageTime seconds of game time; LavaFeedback every FeedbackTime seconds of real time.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/controller.h"
#include "framework/values/float_value.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/lava/lava_collider_view.h"
#include "game/gameplay/obstacles/lava_settings.h"

namespace Game::Controllers::Gameplay {

class LavaController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(LavaController, Tavix::Essence::Controller<>)

public:
    /// Adds its speed factor to GameModel.HeroSpeedMultipliers. The list, the settings and the
    /// model must outlive the controller.
    LavaController(std::vector<Views::Gameplay::LavaColliderView*>& colliders, const Configs::LavaSettings& settings,
                   Models::GameModel& model);

    /// The hero's speed factor of lava.
    const Plugins::Tavix::DataTypes::FloatValue& SpeedMultiplier() const { return *_speedMultiplier; }
    /// The number of lava volumes the hero is in.
    std::int32_t LavaCounter() const { return _lavaCounter; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelLoaded();
    void OnLevelClear();
    void OnVolumeEntered();
    void OnVolumeLeft();
    void Reset();

    std::vector<Views::Gameplay::LavaColliderView*>& _colliders;
    const Configs::LavaSettings& _settings;
    Models::GameModel& _model;
    std::shared_ptr<Plugins::Tavix::DataTypes::FloatValue> _speedMultiplier;
    std::int32_t _lavaCounter = 0;
    float _damageTimer = 0.0f;
    float _feedbackTimer = 0.0f;
};

} // namespace Game::Controllers::Gameplay
