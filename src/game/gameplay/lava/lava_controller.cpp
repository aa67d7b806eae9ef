/*
 * Volume signals move one counter, and the frame update reads it to set the hero's speed factor
 * and to pace the damage and feedback events. The factor is a shared object that also sits in the
 * model's list, so writing its Value is enough to pass on a new speed. Loading and clearing walk
 * the same list of volumes, so it must still hold them when LevelClear arrives.
 */
#include "game/gameplay/lava/lava_controller.h"

#include "game/foundation/constants/events.h"
#include "platform/time/time.h"

namespace Game::Controllers::Gameplay {

namespace {

constexpr float FullSpeed = 1.0f;

} // namespace

using Constants::Events;
using Plugins::Tavix::DataTypes::FloatValue;
using Tavix::Signals::BindMethod;
using Views::Gameplay::LavaColliderView;

LavaController::LavaController(std::vector<LavaColliderView*>& colliders, const Configs::LavaSettings& settings,
                               Models::GameModel& model)
    : _colliders(colliders), _settings(settings), _model(model), _speedMultiplier(std::make_shared<FloatValue>(FullSpeed)) {
    _model.HeroSpeedMultipliers.push_back(_speedMultiplier);
    AddListener(Events::LevelLoaded, BindMethod<&LavaController::OnLevelLoaded>(this));
    AddListener(Events::LevelRestart, BindMethod<&LavaController::Reset>(this));
    AddListener(Events::LevelClear, BindMethod<&LavaController::OnLevelClear>(this));
}

void LavaController::OnLevelLoaded() {
    for (LavaColliderView* collider : _colliders) {
        collider->TriggerEnter.AddListener(BindMethod<&LavaController::OnVolumeEntered>(this));
        collider->TriggerExit.AddListener(BindMethod<&LavaController::OnVolumeLeft>(this));
    }
    Reset();
}

void LavaController::OnLevelClear() {
    for (LavaColliderView* collider : _colliders) {
        collider->TriggerEnter.RemoveListener(BindMethod<&LavaController::OnVolumeEntered>(this));
        collider->TriggerExit.RemoveListener(BindMethod<&LavaController::OnVolumeLeft>(this));
    }
}

void LavaController::Reset() {
    _lavaCounter = 0;
    _damageTimer = 0.0f;
    _feedbackTimer = 0.0f;
    _speedMultiplier->Value = FullSpeed;
}

void LavaController::OnVolumeEntered() {
    if (_lavaCounter++ == 0) DispatchEvent(Events::LavaEnter);
}

void LavaController::OnVolumeLeft() {
    if (_lavaCounter > 0) --_lavaCounter;
    if (_lavaCounter > 0) return;
    // The feedback timer keeps its value here, so time gathered in one pool counts towards the
    // first feedback in the next.
    _damageTimer = 0.0f;
    DispatchEvent(Events::LavaExit);
}

void LavaController::OnUpdate(float deltaTime) {
    // Rage mode leaves the counter alone, so a hero still inside a volume when it ends is slowed
    // again by the next update.
    const bool inLava = _lavaCounter > 0 && !_model.IsRageMode;
    _speedMultiplier->Value = inLava ? _settings.HeroSpeedMultiplier : FullSpeed;
    if (!inLava) return;
    // With a DamageTime of 1 and steps of 0.25, frame 1 deals damage, frames 2 to 5 count down to
    // 0 and frame 6 deals it again.
    if (_damageTimer <= 0.0f) {
        _damageTimer = _settings.DamageTime;
        DispatchEvent(Events::LavaDamage);
    } else {
        _damageTimer -= deltaTime;
    }
    _feedbackTimer += Platform::Time::unscaledDeltaTime();
    if (_feedbackTimer >= _settings.FeedbackTime) {
        _feedbackTimer = 0.0f;
        DispatchEvent(Events::LavaFeedback);
    }
}

} // namespace Game::Controllers::Gameplay
