#pragma once
// The hero's side of the boss fight: the player only taps. While the boss still stands a tap is
// a punch, left and right in turn (left first after every load and restart); once the health
// bars report the boss beaten (GameModel.IsBossBeaten) the next tap is the finishing blow. The
// controller also plays the hero's reactions to the boss: hit, locked out while a counter-attack
// comes, and the fall when the boss finishes him.
//
// Events heard, in this order:
//
//   LevelLoaded, LevelRestart  every sequence stops; IsBossBeaten false; the next punch is left
//   TouchBegan                 only in Attack: the finishing blow when IsBossBeaten, else a punch
//                              (Punch, "Punch_Left" / "Punch_Right")
//   BossPunch                  Hurt, CameraShake(1), "Hurt"
//   BossCounterAttack          CounterAttacked: taps are dropped until the boss's punch lands
//   BossFatality               Locked, the "IsDead" flag, the queued punch triggers cleared
//   BossFatalityCompleted      "Fall"
//
// The hero view's signals, heard while the controller is switched on (hero_finale_controller.h
// has the punch and its hit, shared with the gem rush): PunchDamage (unless Hurt or Locked:
// HeroPunch and the punch effect), PunchCompleted (Attack, unless CounterAttacked),
// HurtCompleted (Attack), FatalityDamage (the fatality effect, HeroFatalityCompleted), Falling
// (HeroFall, CameraShake(FallingShakeForce)).
//
// The finishing blow: Fatality, HeroFatality, "Fatality" played to its end, then "Attack"; in
// parallel, over FatalityCameraMoveTime seconds of real time, the camera pointer moves from where
// it is to the boss and HeroHeadPosition follows the hero's crown anchor.
//
// Fatality and Locked are final for the fight: no reaction of the boss nor the end of a punch or
// hurt animation takes the hero out of them, so a hero being finished cannot tap, and a fight has
// at most one fatality, his or the boss's. The view's signals count only while the hero is
// neither Idle nor Running: an animation event of the fight before a restart, raised in the frame
// the reset takes effect, reaches nothing of the new run.

#include "game/finale/fighting/hero_finale_controller.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/hero_view.h"
#include "platform/math/vector3.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Gameplay {

class HeroFightingController : public HeroFinaleController {
    TAVIX_BASE(HeroFightingController, HeroFinaleController)

public:
    /// Real seconds the camera pointer takes to reach the boss on the finishing blow.
    static constexpr float FatalityCameraMoveTime = 1.0f;
    /// Camera shake of a landed boss punch.
    static constexpr float HurtShakeForce = 1.0f;

    /// Everything must outlive the controller.
    HeroFightingController(Views::Gameplay::HeroView& view, Models::GameModel& model,
                           const Configs::HeroSettings& settings);

private:
    void OnClear();
    void OnTouchBegan(const Platform::Vector3& screenPosition);
    void OnBossPunch();
    void OnBossCounterAttack();
    void OnBossFatality();
    void OnBossFatalityCompleted();

    void OnPunchCompleted();
    void OnHurtCompleted();
    void OnFatalityDamage();
    void OnFalling();

    /// Fatality or Locked: the fight is over for the hero.
    bool IsOutOfFight() const;
    void FinishingBlow();

    Platform::Routine MoveCameraToBoss();
    Platform::Routine FatalitySequence();

    const Configs::HeroSettings& _settings;
};

} // namespace Game::Controllers::Gameplay
