#pragma once
// The boss's side of the fight. When the hero runs into the boss's trigger volume the boss takes
// his stance and BossReached goes out; once the hero has taken his (StartFighting) the boss
// punches on a timer whose length depends on the fighting mode, strikes back after a few
// received punches, and, once the hero is beaten, finishes him with a fatality and celebrates,
// which fails the level. The hero's finishing blow leaves him limp for the finish track, which
// moves him; from then on his position is copied into GameModel.BossPosition every frame.
//
// Events heard, in this order:
//
//   LevelLoaded        the boss's level and local position of the built level are kept; reset
//   LevelRestart       reset
//   HeroPunch          the attack timer restarts; the punch counts towards the counter-attack
//                      (BossCounterAttack when it reaches the threshold, or when the hero is
//                      beaten); CameraShake(1); the hurt sequence
//   HeroFatality       Flying: the "IsDead" flag, and the position copied from then on
//   StartFighting      Fighting: the timer at -BossHighAttackDelay, a new threshold
//   FastCompleteLevel  the arrival without BossReached (debug)
//   BossLevelChanged   the boss's level again (the debug panel set BossCustomLevel)
//
// The view's signals: TriggerEnter (arrival: trigger volume off, "Attack", BossReached),
// PunchDamage (while Fighting: BossPunch and the punch effect), HurtCompleted (after a
// counter-attack was announced and while Fighting: an attack at once), FatalityDamage (during this
// fight's fatality: the fatality effect, BossFatalityCompleted), Falling (BossFall, CameraShake(BossFallingShakeForce)).
//
// An attack is the fatality when GameModel.IsHeroBeaten is set (the boss goes Idle), otherwise a
// punch ("Punch_Right" first, then alternating). The fatality dispatches BossFatality, plays
// "Fatality", dispatches BossVictory with the boss's transform, then plays "Victory";
// LevelFailed follows LevelFailedDelay seconds after the victory pose begins.
//
// Reset stops every sequence of this controller, the delayed LevelFailed included, so a restart
// during the victory pose fails nothing; it clears IsHeroBeaten, puts the boss back at the
// position it was built at, resets the view and applies the boss's level. A punch or hurt
// sequence that starts stops the boss's previous one of its kind (its end would otherwise reset
// the timer in the middle of the new one), and a fight has at most one fatality.

#include <cstdint>

#include "framework/core/controller.h"
#include "framework/core/tavix_coroutine.h"
#include "game/finale/boss/boss_view.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/constants/fighting_mode.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "platform/math/vector3.h"
#include "platform/scene/object_ref.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Gameplay {

class BossController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(BossController, Tavix::Essence::Controller<>)

public:
    enum class State : std::int32_t { Idle = 0, Fighting = 1, Flying = 2 };

    /// Camera shake of a landed hero punch.
    static constexpr float HurtShakeForce = 1.0f;
    /// In a development build a BossCustomAttackDelay below this replaces the mode's delay.
    static constexpr float CustomAttackDelayLimit = 1.0f;

    /// Everything must outlive the controller (the view may go first when the scene is torn
    /// down).
    BossController(Views::Gameplay::BossView& view, Models::GameModel& model, const Configs::CommonSettings& settings,
                   const Services::CharacterScaleUtil& scaleUtil);

    /// The counter-attack threshold of `mode`: Winner 3 or 2, AlmostLoose 2 or 1, Looser 1, the
    /// higher one while `randomFlag` is set.
    static std::int32_t PunchesForCounterAttack(Constants::FightingMode mode, bool randomFlag);

    State CurrentState() const { return _state; }
    /// Seconds between two timed attacks in the current fighting mode.
    float GetAttackDelay() const;
    /// Seconds since the last exchange.
    float AttackTimer() const { return _attackTimer; }
    /// Hero punches the boss takes before he strikes back.
    std::int32_t PunchesForCounterAttack() const { return _punchesForCounterAttack; }
    std::int32_t ReceivedPunches() const { return _receivedPunches; }
    /// Whether the boss may attack (not when the development switch DisableBossAttack is on).
    static bool IsAttackEnabled();

protected:
    void OnUpdate(float deltaTime) override;
    void OnDispose() override;

private:
    void OnTriggerEnter();
    void OnPunchDamage();
    void OnHurtCompleted();
    void OnFatalityDamage();
    void OnFalling();

    void OnLevelLoaded();
    void OnLevelRestart();
    void OnHeroPunch();
    void OnHeroFatality();
    void OnStartFighting();
    void OnFastCompleteLevel();
    void OnBossLevelChanged();

    void Reset();
    void UpdateBossLevel();
    /// The next threshold from the alternating flag, which it then inverts.
    void CalculatePunchesForCounterAttack();
    /// Stance: the trigger volume off and "Attack".
    void TakeStance();
    void Attack();

    Platform::Routine PunchSequence();
    Platform::Routine HurtSequence();
    Platform::Routine FatalitySequence();

    Views::Gameplay::BossView& _view;
    Platform::ObjectRef<Views::Gameplay::BossView> _viewAlive;
    Models::GameModel& _model;
    const Configs::CommonSettings& _settings;
    const Services::CharacterScaleUtil& _scaleUtil;

    Tavix::Signals::Callback<> _triggerEnter;
    Tavix::Signals::Callback<> _punchDamage;
    Tavix::Signals::Callback<> _hurtCompleted;
    Tavix::Signals::Callback<> _fatalityDamage;
    Tavix::Signals::Callback<> _falling;

    State _state = State::Idle;
    bool _isCounterAttack = false;
    /// Alternates with every threshold computed; never reset, so it carries over between fights.
    bool _randomFlag = false;
    /// Whether this fight's fatality has begun.
    bool _fatalityStarted = false;
    std::int32_t _initialLevel = 0;
    std::int32_t _receivedPunches = 0;
    std::int32_t _punchCounter = 0;
    std::int32_t _punchesForCounterAttack = 0;
    float _attackTimer = 0.0f;
    Platform::Vector3 _initialPosition;
    Tavix::Essence::TavixCoroutine _punch;
    Tavix::Essence::TavixCoroutine _hurt;
};

} // namespace Game::Controllers::Gameplay
