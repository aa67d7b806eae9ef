/*
 * Runs the boss as a small state machine driven by view signals, game events and the frame update.
 * Fighting advances the attack timer, Flying copies the position to the model, and Idle does
 * neither. Both the timer and the end of a counter-attacked hurt lead to Attack, which chooses
 * between punch and fatality. The coroutines play the animations, and those for punch and hurt
 * also restart the timer when they end. LevelLoaded has to come before a restart, because Reset
 * reads the level and position stored there.
 */
#include "game/finale/boss/boss_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/constants/flags.h"
#include "game/foundation/constants/triggers.h"
#include "game/foundation/data/game_flags.h"
#include "platform/scene/transform.h"

namespace Game::Controllers::Gameplay {

namespace {

using Constants::Events;
using Constants::FightingMode;
using Constants::Triggers;
using DataTypes::GameFlags;
using Tavix::Signals::BindMethod;

} // namespace

BossController::BossController(Views::Gameplay::BossView& view, Models::GameModel& model,
                               const Configs::CommonSettings& settings, const Services::CharacterScaleUtil& scaleUtil)
    : _view(view), _viewAlive(view), _model(model), _settings(settings), _scaleUtil(scaleUtil) {
    // The handles are kept because OnDispose needs them to take exactly these listeners off a view
    // that may outlive the controller.
    _triggerEnter = _view.TriggerEnter.AddListener(BindMethod<&BossController::OnTriggerEnter>(this));
    _punchDamage = _view.PunchDamage.AddListener(BindMethod<&BossController::OnPunchDamage>(this));
    _hurtCompleted = _view.HurtCompleted.AddListener(BindMethod<&BossController::OnHurtCompleted>(this));
    _fatalityDamage = _view.FatalityDamage.AddListener(BindMethod<&BossController::OnFatalityDamage>(this));
    _falling = _view.Falling.AddListener(BindMethod<&BossController::OnFalling>(this));

    AddListener(Events::LevelLoaded, BindMethod<&BossController::OnLevelLoaded>(this));
    AddListener(Events::LevelRestart, BindMethod<&BossController::OnLevelRestart>(this));
    AddListener(Events::HeroPunch, BindMethod<&BossController::OnHeroPunch>(this));
    AddListener(Events::HeroFatality, BindMethod<&BossController::OnHeroFatality>(this));
    AddListener(Events::StartFighting, BindMethod<&BossController::OnStartFighting>(this));
    AddListener(Events::FastCompleteLevel, BindMethod<&BossController::OnFastCompleteLevel>(this));
    AddListener(Events::BossLevelChanged, BindMethod<&BossController::OnBossLevelChanged>(this));
}

void BossController::OnDispose() {
    // When the scene is torn down the view may already be gone, and _view would then dangle, so
    // the view is reached through the object reference here.
    Views::Gameplay::BossView* view = _viewAlive.get();
    if (!view) return;
    view->TriggerEnter.RemoveListener(_triggerEnter);
    view->PunchDamage.RemoveListener(_punchDamage);
    view->HurtCompleted.RemoveListener(_hurtCompleted);
    view->FatalityDamage.RemoveListener(_fatalityDamage);
    view->Falling.RemoveListener(_falling);
}

std::int32_t BossController::PunchesForCounterAttack(FightingMode mode, bool randomFlag) {
    switch (mode) {
    case FightingMode::Winner: return randomFlag ? 3 : 2;
    case FightingMode::AlmostLoose: return randomFlag ? 2 : 1;
    case FightingMode::Looser: break;
    }
    return 1;
}

// Starting with the flag clear, Winner mode yields 2, 3, 2 and so on. The mode is read only here,
// so a change of mode affects the threshold at its next computation. The flag flips in Looser mode
// too, where the result ignores it.
void BossController::CalculatePunchesForCounterAttack() {
    _punchesForCounterAttack = PunchesForCounterAttack(_model.FightingMode, _randomFlag);
    _randomFlag = !_randomFlag;
}

float BossController::GetAttackDelay() const {
    // In a development build a custom delay of 0.4 replaces the mode's delay, while 1.0 or more
    // leaves it in force.
    if (GameFlags::IsDevVersion() && _settings.BossCustomAttackDelay < CustomAttackDelayLimit)
        return _settings.BossCustomAttackDelay;
    switch (_model.FightingMode) {
    case FightingMode::Winner: return _settings.BossHighAttackDelay;
    case FightingMode::AlmostLoose: return _settings.BossMediumAttackDelay;
    case FightingMode::Looser: break;
    }
    return _settings.BossLowAttackDelay;
}

bool BossController::IsAttackEnabled() { return !GameFlags::DisableBossAttack(); }

void BossController::OnLevelLoaded() {
    // Both values must be taken before Reset, which writes the model's BossLevel and moves the
    // view to the stored position.
    _initialLevel = _model.BossLevel;
    _initialPosition = _view.transform().localPosition();
    Reset();
}

void BossController::OnLevelRestart() { Reset(); }

void BossController::Reset() {
    StopAllCoroutines();
    _receivedPunches = 0;
    _punchCounter = 0;
    _punchesForCounterAttack = 0;
    _attackTimer = 0.0f;
    _state = State::Idle;
    _isCounterAttack = false;
    _fatalityStarted = false;
    _model.IsHeroBeaten = false;
    _model.BossPosition = _initialPosition;
    _view.transform().SetLocalPosition(_initialPosition);
    _view.ResetState();
    UpdateBossLevel();
}

void BossController::UpdateBossLevel() {
    // A custom level of 0 means none is set. The built level is kept apart in _initialLevel, so
    // going back to 0 and sending BossLevelChanged restores it.
    const std::int32_t level = _model.BossCustomLevel != 0 ? _model.BossCustomLevel : _initialLevel;
    _model.BossLevel = level;
    _view.SetScale(_scaleUtil.GetScale(level));
}

void BossController::OnBossLevelChanged() { UpdateBossLevel(); }

void BossController::TakeStance() {
    _view.SetColliderEnabled(false);
    _view.PlayAnimation(Triggers::Attack);
}

void BossController::OnTriggerEnter() {
    TakeStance();
    DispatchEvent(Events::BossReached);
}

void BossController::OnFastCompleteLevel() { TakeStance(); }

// The first timed punch comes BossHighAttackDelay plus the mode's delay after the start.
void BossController::OnStartFighting() {
    _state = State::Fighting;
    // With a high delay of 0.8 and a mode delay of 1.2, the timer climbs from -0.8 to 1.2, which
    // takes 2 seconds. A hero punch in the meantime sets it to 0 and so cuts this head start
    // short.
    _attackTimer = -_settings.BossHighAttackDelay;
    CalculatePunchesForCounterAttack();
}

void BossController::OnUpdate(float deltaTime) {
    switch (_state) {
    case State::Fighting:
        _attackTimer += deltaTime;
        // The delay is looked up every frame, so a change of fighting mode applies to the wait
        // already running. While attacks are disabled the timer keeps growing, and the boss
        // strikes on the first update after they are enabled again.
        if (GetAttackDelay() <= _attackTimer) Attack();
        break;
    case State::Flying:
        _model.BossPosition = _view.transform().localPosition();
        break;
    case State::Idle:
        break;
    }
}

void BossController::Attack() {
    // This test comes before IsAttackEnabled, so a beaten hero is finished even with attacks
    // disabled. Going Idle stops the timer from calling Attack again and makes OnPunchDamage
    // ignore a late hit.
    if (_model.IsHeroBeaten) {
        _state = State::Idle;
        if (_fatalityStarted) return;
        _fatalityStarted = true;
        StopCoroutine(_punch);
        // A punch still queued would play before the fatality.
        _view.ResetAnimationTrigger(Triggers::PunchLeft);
        _view.ResetAnimationTrigger(Triggers::PunchRight);
        StartCoroutine(FatalitySequence());
    } else if (IsAttackEnabled()) {
        StopCoroutine(_punch);
        _punch = StartCoroutine(PunchSequence());
    }
}

Platform::Routine BossController::PunchSequence() {
    // Cleared at the start so that the next update does not launch another punch, and again after
    // the animation so that the full delay follows it. The timer still runs during the animation,
    // so one longer than the delay is overtaken by the next punch.
    _attackTimer = 0.0f;
    const std::int32_t trigger = _punchCounter % 2 == 0 ? Triggers::PunchRight : Triggers::PunchLeft;
    _punchCounter += 1;
    co_await _view.PlayAnimationAndWaitForEnd(trigger);
    _attackTimer = 0.0f;
}

void BossController::OnPunchDamage() {
    // A punch animation can still signal its hit after the fight has moved on, for example once
    // HeroFatality has set Flying; such a hit must not count.
    if (_state != State::Fighting) return;
    DispatchEvent(Events::BossPunch);
    _view.PlayPunchFX();
}

void BossController::OnHeroPunch() {
    _attackTimer = 0.0f;
    // With a threshold of 2 and the hero not beaten, the first punch leaves this flag false; the
    // second reaches the threshold, draws a new one, zeroes the count and sets the flag. The
    // attack itself waits for OnHurtCompleted. Once the hero is beaten each punch sets the flag,
    // so the end of the hurt leads to the fatality.
    _isCounterAttack = _model.IsHeroBeaten;
    _receivedPunches += 1;
    if (_receivedPunches >= _punchesForCounterAttack) {
        CalculatePunchesForCounterAttack();
        _receivedPunches = 0;
        _isCounterAttack = true;
        if (IsAttackEnabled()) DispatchEvent(Events::BossCounterAttack);
    } else if (_model.IsHeroBeaten) {
        if (IsAttackEnabled()) DispatchEvent(Events::BossCounterAttack);
    }
    DispatchEvent(Events::CameraShake, HurtShakeForce);
    StopCoroutine(_hurt);
    _hurt = StartCoroutine(HurtSequence());
}

Platform::Routine BossController::HurtSequence() {
    co_await _view.PlayAnimationAndWaitForEnd(Triggers::Hurt);
    // The blow already restarted the timer; doing it again here measures the wait from the boss's
    // recovery.
    _attackTimer = 0.0f;
}

void BossController::OnHurtCompleted() {
    // The flag is read but not cleared here; it holds until the next hero punch or a reset.
    if (_isCounterAttack && _state == State::Fighting) Attack();
}

Platform::Routine BossController::FatalitySequence() {
    DispatchEvent(Events::BossFatality);
    co_await _view.PlayAnimationAndWaitForEnd(Triggers::Fatality);
    DispatchEvent(Events::BossVictory, &_view.transform());
    // Scheduled before the wait on the victory animation, so the animation's length is not added
    // to the delay.
    DelayedCall(_settings.LevelFailedDelay, [this] { DispatchEvent(Events::LevelFailed); });
    co_await _view.PlayAnimationAndWaitForEnd(Triggers::Victory);
}

void BossController::OnFatalityDamage() {
    // The state is already Idle during the fatality, so the flag, not the state, tells whether
    // this signal belongs to it.
    if (!_fatalityStarted) return;
    _view.PlayFatalityFX();
    DispatchEvent(Events::BossFatalityCompleted);
}

void BossController::OnHeroFatality() {
    // Leaving Fighting also ends the timed punches, and a hurt still playing can no longer turn
    // into a counter-attack.
    _state = State::Flying;
    _view.SetAnimationFlag(Constants::Flags::IsDead, true);
}

void BossController::OnFalling() {
    DispatchEvent(Events::BossFall);
    DispatchEvent(Events::CameraShake, _settings.BossFallingShakeForce);
}

} // namespace Game::Controllers::Gameplay
