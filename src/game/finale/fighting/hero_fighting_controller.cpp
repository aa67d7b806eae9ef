/*
 * Turns taps into punches or the finishing blow and answers the boss's moves, with HeroState as
 * the shared gate. A tap counts only in Attack, and a punch or a hit leaves that state until the
 * animation's completion signal brings it back. Fatality and Locked end the exchange: the boss's
 * punch and counter-attack and the completion signals test for them before they touch the state.
 */
#include "game/finale/fighting/hero_fighting_controller.h"

#include "framework/tweens/tweener.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/constants/flags.h"
#include "game/foundation/constants/triggers.h"

namespace Game::Controllers::Gameplay {

namespace {

using Constants::Events;
using Constants::HeroState;
using Constants::Triggers;
using Platform::Vector3;
using Tavix::Signals::BindMethod;
namespace Tweener = Tavix::Animation::Tweener;

} // namespace

HeroFightingController::HeroFightingController(Views::Gameplay::HeroView& view, Models::GameModel& model,
                                               const Configs::HeroSettings& settings)
    : HeroFinaleController(view, model), _settings(settings) {
    AddListener(Events::LevelLoaded, BindMethod<&HeroFightingController::OnClear>(this));
    AddListener(Events::LevelRestart, BindMethod<&HeroFightingController::OnClear>(this));
    AddListener(Events::TouchBegan, BindMethod<&HeroFightingController::OnTouchBegan>(this));
    AddListener(Events::BossPunch, BindMethod<&HeroFightingController::OnBossPunch>(this));
    AddListener(Events::BossCounterAttack, BindMethod<&HeroFightingController::OnBossCounterAttack>(this));
    AddListener(Events::BossFatality, BindMethod<&HeroFightingController::OnBossFatality>(this));
    AddListener(Events::BossFatalityCompleted, BindMethod<&HeroFightingController::OnBossFatalityCompleted>(this));
    using Views::Gameplay::CharacterBaseView;
    ListenToViewWhileOn(&CharacterBaseView::PunchCompleted, BindMethod<&HeroFightingController::OnPunchCompleted>(this));
    ListenToViewWhileOn(&CharacterBaseView::PunchDamage, BindMethod<&HeroFightingController::LandPunch>(this));
    ListenToViewWhileOn(&CharacterBaseView::HurtCompleted, BindMethod<&HeroFightingController::OnHurtCompleted>(this));
    ListenToViewWhileOn(&CharacterBaseView::FatalityDamage, BindMethod<&HeroFightingController::OnFatalityDamage>(this));
    ListenToViewWhileOn(&CharacterBaseView::Falling, BindMethod<&HeroFightingController::OnFalling>(this));
}

// The sequences stop first so that a running camera move or fatality cannot write into the new
// run. A leftover IsBossBeaten would turn its first punch into a finishing blow.
void HeroFightingController::OnClear() {
    StopAllCoroutines();
    Model().IsBossBeaten = false;
    ResetPunchCounter();
}

bool HeroFightingController::IsOutOfFight() const {
    return Model().HeroState == HeroState::Fatality || Model().HeroState == HeroState::Locked;
}

void HeroFightingController::OnTouchBegan(const Vector3&) {
    if (Model().HeroState != HeroState::Attack) return;
    if (Model().IsBossBeaten) FinishingBlow();
    else Punch();
}

// A counter-attack may begin while the punch still plays. CounterAttacked then has to outlast the
// punch's end, or the player could tap again before the boss's blow lands.
void HeroFightingController::OnPunchCompleted() {
    if (!IsInFight() || Model().HeroState == HeroState::CounterAttacked || IsOutOfFight()) return;
    Model().HeroState = HeroState::Attack;
}

void HeroFightingController::OnBossCounterAttack() {
    if (IsOutOfFight()) return;
    Model().HeroState = HeroState::CounterAttacked;
}

void HeroFightingController::OnBossPunch() {
    if (IsOutOfFight()) return;
    Model().HeroState = HeroState::Hurt;
    DispatchEvent(Events::CameraShake, HurtShakeForce);
    View().PlayAnimation(Triggers::Hurt);
}

// Ends the hold of a counter-attack too: the boss's punch replaced CounterAttacked by Hurt, and
// this gives Attack back.
void HeroFightingController::OnHurtCompleted() {
    if (!IsInFight() || IsOutOfFight()) return;
    Model().HeroState = HeroState::Attack;
}

// Triggers set by earlier taps could still be pending; clearing both keeps a punch from playing
// once the hero is dead.
void HeroFightingController::OnBossFatality() {
    Model().HeroState = HeroState::Locked;
    View().SetAnimationFlag(Constants::Flags::IsDead, true);
    View().ResetAnimationTrigger(Triggers::PunchLeft);
    View().ResetAnimationTrigger(Triggers::PunchRight);
}

void HeroFightingController::OnBossFatalityCompleted() { View().PlayAnimation(Triggers::Fall); }

void HeroFightingController::OnFalling() {
    if (!IsInFight()) return;
    DispatchEvent(Events::HeroFall);
    DispatchEvent(Events::CameraShake, _settings.FallingShakeForce);
}

void HeroFightingController::FinishingBlow() {
    StartCoroutine(MoveCameraToBoss());
    StartCoroutine(FatalitySequence());
}

Platform::Routine HeroFightingController::MoveCameraToBoss() {
    // The start is captured once by value, while BossPosition is read at each step, so the move
    // ends on the boss even if that position changes. Progress 0.25 puts the pointer a quarter of
    // the way.
    const Vector3 from = Model().CameraPointerPosition;
    co_await Tweener::TweenUnscaled(FatalityCameraMoveTime, [this, from](float progress) {
        Model().CameraPointerPosition = Vector3::LerpUnclamped(from, Model().BossPosition, progress);
        Model().HeroHeadPosition = View().CrownPosition();
    });
}

Platform::Routine HeroFightingController::FatalitySequence() {
    // Leaving Attack makes OnTouchBegan drop further taps, so the finishing blow is not started
    // twice.
    Model().HeroState = HeroState::Fatality;
    DispatchEvent(Events::HeroFatality);
    co_await View().PlayAnimationAndWaitForEnd(Triggers::Fatality);
    View().PlayAnimation(Triggers::Attack);
}

void HeroFightingController::OnFatalityDamage() {
    if (!IsInFight()) return;
    View().PlayFatalityFX();
    DispatchEvent(Events::HeroFatalityCompleted);
}

} // namespace Game::Controllers::Gameplay
