/*
 * Turns game events into the chest's animations and effects, and the view's trigger signal into
 * ChestReached. The constructor subscribes to both sources, and OnDispose takes back the view's
 * listener. Reset returns the chest to its starting state on each level load or restart, so one
 * run's hits and delayed effects do not carry over into the next.
 */
#include "game/finale/chest/chest_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/constants/triggers.h"

namespace Game::Controllers::Gameplay {

namespace {

using Constants::Events;
using Constants::Triggers;
using Tavix::Signals::BindMethod;

} // namespace

ChestController::ChestController(Views::Gameplay::ChestView& view, Models::GameModel& model,
                                 const Configs::GemRushSettings& settings)
    : _view(view), _viewAlive(view), _model(model), _settings(settings) {
    // The callback is kept because OnDispose needs the same one to remove the listener.
    _triggerEnter = _view.TriggerEnter.AddListener(BindMethod<&ChestController::OnTriggerEnter>(this));
    AddListener(Events::LevelLoaded, BindMethod<&ChestController::Reset>(this));
    AddListener(Events::LevelRestart, BindMethod<&ChestController::Reset>(this));
    AddListener(Events::HeroPunch, BindMethod<&ChestController::OnHeroPunch>(this));
    AddListener(Events::HeroKickCompleted, BindMethod<&ChestController::OnHeroKickCompleted>(this));
    AddListener(Events::GemRushCompleted, BindMethod<&ChestController::OnGemRushCompleted>(this));
}

void ChestController::OnDispose() {
    // Goes through the object reference and not _view, since the view may already be destroyed at
    // this point.
    if (Views::Gameplay::ChestView* view = _viewAlive.get()) view->TriggerEnter.RemoveListener(_triggerEnter);
}

void ChestController::Reset() {
    // Comes first so that a PlayOpenFxAgain still waiting from the previous run cannot open the
    // chest after the reset.
    StopAllCoroutines();
    _model.ChestPosition = _view.transform().localPosition();
    _view.SetTriggerEnabled(true);
    _view.PlayAnimation(Triggers::Restart);
    _view.StopShineFx();
}

// The view's signal is heard on regular levels too, where the chest stands hidden.
void ChestController::OnTriggerEnter() {
    if (!IsActive()) return;
    // Switched off before the event goes out, so the volume is already closed while listeners
    // respond.
    _view.SetTriggerEnabled(false);
    DispatchEvent(Events::ChestReached);
}

void ChestController::OnHeroPunch() {
    _view.PlayDamageFx();
    _view.PlayAnimation(Triggers::ChestDamage);
    DispatchEvent(Events::CameraShake, _settings.PunchCameraShake);
    DispatchEvent(Events::ChestDamage);
}

void ChestController::OnHeroKickCompleted() {
    _view.PlayDamageFx();
    _view.PlayShineFx();
    _view.PlayOpenFx();
    _view.PlayAnimation(Triggers::ChestOpen);
    DispatchEvent(Events::ChestOpen);
}

void ChestController::OnGemRushCompleted() {
    _view.PlayCompleteFx();
    // Runs as a delayed call of this controller, which is what lets Reset cancel it.
    DelayedCall(_settings.OpenEffectDelay, BindMethod<&ChestController::PlayOpenFxAgain>(this));
}

void ChestController::PlayOpenFxAgain() { _view.PlayOpenFx(); }

} // namespace Game::Controllers::Gameplay
