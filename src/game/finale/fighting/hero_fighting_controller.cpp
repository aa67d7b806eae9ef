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
    : _view(view), _model(model), _settings(settings), _viewAlive(view) {
    AddListener(Events::LevelLoaded, BindMethod<&HeroFightingController::OnClear>(this));
    AddListener(Events::LevelRestart, BindMethod<&HeroFightingController::OnClear>(this));
    AddListener(Events::TouchBegan, BindMethod<&HeroFightingController::OnTouchBegan>(this));
    AddListener(Events::BossPunch, BindMethod<&HeroFightingController::OnBossPunch>(this));
    AddListener(Events::BossCounterAttack, BindMethod<&HeroFightingController::OnBossCounterAttack>(this));
    AddListener(Events::BossFatality, BindMethod<&HeroFightingController::OnBossFatality>(this));
    AddListener(Events::BossFatalityCompleted, BindMethod<&HeroFightingController::OnBossFatalityCompleted>(this));
}

void HeroFightingController::OnEnabled() { ListenToView(true); }

void HeroFightingController::OnDisabled() { ListenToView(false); }

void HeroFightingController::OnDispose() { ListenToView(false); }

// The view may be gone first when the scene is torn down.
void HeroFightingController::ListenToView(bool listen) {
    Views::Gameplay::HeroView* view = _viewAlive.get();
    if (!view || listen == _listening) return;
    _listening = listen;
    const auto bind = [view, listen](Tavix::Signals::Signal<>& signal, Tavix::Signals::Callback<> callback) {
        if (listen) signal.AddListener(callback);
        else signal.RemoveListener(callback);
    };
    bind(view->PunchCompleted, BindMethod<&HeroFightingController::OnPunchCompleted>(this));
    bind(view->PunchDamage, BindMethod<&HeroFightingController::OnPunchDamage>(this));
    bind(view->HurtCompleted, BindMethod<&HeroFightingController::OnHurtCompleted>(this));
    bind(view->FatalityDamage, BindMethod<&HeroFightingController::OnFatalityDamage>(this));
    bind(view->Falling, BindMethod<&HeroFightingController::OnFalling>(this));
}

void HeroFightingController::OnClear() {
    StopAllCoroutines();
    _model.IsBossBeaten = false;
    _punchCounter = 0;
}

bool HeroFightingController::IsInFight() const {
    return _model.HeroState != HeroState::Idle && _model.HeroState != HeroState::Running;
}

bool HeroFightingController::IsOutOfFight() const {
    return _model.HeroState == HeroState::Fatality || _model.HeroState == HeroState::Locked;
}

void HeroFightingController::OnTouchBegan(const Vector3&) {
    if (_model.HeroState != HeroState::Attack) return;
    if (_model.IsBossBeaten) FinishingBlow();
    else Punch();
}

void HeroFightingController::Punch() {
    _model.HeroState = HeroState::Punch;
    _view.PlayAnimation(_punchCounter % 2 == 0 ? Triggers::PunchLeft : Triggers::PunchRight);
    _punchCounter += 1;
}

void HeroFightingController::OnPunchDamage() {
    if (!IsInFight() || _model.HeroState == HeroState::Hurt || _model.HeroState == HeroState::Locked) return;
    DispatchEvent(Events::HeroPunch);
    _view.PlayPunchFX();
}

void HeroFightingController::OnPunchCompleted() {
    if (!IsInFight() || _model.HeroState == HeroState::CounterAttacked || IsOutOfFight()) return;
    _model.HeroState = HeroState::Attack;
}

void HeroFightingController::OnBossCounterAttack() {
    if (IsOutOfFight()) return;
    _model.HeroState = HeroState::CounterAttacked;
}

void HeroFightingController::OnBossPunch() {
    if (IsOutOfFight()) return;
    _model.HeroState = HeroState::Hurt;
    DispatchEvent(Events::CameraShake, HurtShakeForce);
    _view.PlayAnimation(Triggers::Hurt);
}

void HeroFightingController::OnHurtCompleted() {
    if (!IsInFight() || IsOutOfFight()) return;
    _model.HeroState = HeroState::Attack;
}

void HeroFightingController::OnBossFatality() {
    _model.HeroState = HeroState::Locked;
    _view.SetAnimationFlag(Constants::Flags::IsDead, true);
    _view.ResetAnimationTrigger(Triggers::PunchLeft);
    _view.ResetAnimationTrigger(Triggers::PunchRight);
}

void HeroFightingController::OnBossFatalityCompleted() { _view.PlayAnimation(Triggers::Fall); }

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
    const Vector3 from = _model.CameraPointerPosition;
    co_await Tweener::TweenUnscaled(FatalityCameraMoveTime, [this, from](float progress) {
        _model.CameraPointerPosition = Vector3::LerpUnclamped(from, _model.BossPosition, progress);
        _model.HeroHeadPosition = _view.CrownPosition();
    });
}

Platform::Routine HeroFightingController::FatalitySequence() {
    _model.HeroState = HeroState::Fatality;
    DispatchEvent(Events::HeroFatality);
    co_await _view.PlayAnimationAndWaitForEnd(Triggers::Fatality);
    _view.PlayAnimation(Triggers::Attack);
}

void HeroFightingController::OnFatalityDamage() {
    if (!IsInFight()) return;
    _view.PlayFatalityFX();
    DispatchEvent(Events::HeroFatalityCompleted);
}

} // namespace Game::Controllers::Gameplay
