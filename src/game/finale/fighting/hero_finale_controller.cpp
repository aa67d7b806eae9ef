/*
 * Holds the punch and the view subscriptions that the hero's finales share. Derived constructors
 * fill a list of signal and callback pairs; enabling adds them to the view, disabling or disposing
 * removes them. Punch advances a counter that picks the side, and LandPunch answers the
 * animation's hit.
 */
#include "game/finale/fighting/hero_finale_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/constants/triggers.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Constants::HeroState;
using Constants::Triggers;

HeroFinaleController::HeroFinaleController(Views::Gameplay::HeroView& view, Models::GameModel& model)
    : _view(view), _model(model), _viewAlive(view) {}

// A pair named while the controller is already on is also attached at once, since the enabling
// pass has gone by.
void HeroFinaleController::ListenToViewWhileOn(ViewSignal signal, Tavix::Signals::Callback<> callback) {
    _viewListeners.emplace_back(signal, callback);
    if (_listening)
        if (Views::Gameplay::HeroView* view = _viewAlive.get()) (view->*signal).AddListener(callback);
}

void HeroFinaleController::OnEnabled() { ListenToView(true); }

void HeroFinaleController::OnDisabled() { ListenToView(false); }

void HeroFinaleController::OnDispose() { ListenToView(false); }

// The view may be gone first when the scene is torn down.
void HeroFinaleController::ListenToView(bool listen) {
    // Comparing with _listening keeps disposal after disabling from removing twice and a second
    // enable from adding the callbacks again.
    Views::Gameplay::HeroView* view = _viewAlive.get();
    if (!view || listen == _listening) return;
    _listening = listen;
    for (const auto& [signal, callback] : _viewListeners) {
        if (listen) (view->*signal).AddListener(callback);
        else (view->*signal).RemoveListener(callback);
    }
}

bool HeroFinaleController::IsInFight() const {
    return _model.HeroState != HeroState::Idle && _model.HeroState != HeroState::Running;
}

void HeroFinaleController::Punch() {
    _model.HeroState = HeroState::Punch;
    _view.PlayAnimation(_punchCounter % 2 == 0 ? Triggers::PunchLeft : Triggers::PunchRight);
    _punchCounter += 1;
}

void HeroFinaleController::LandPunch() {
    if (!IsInFight() || _model.HeroState == HeroState::Hurt || _model.HeroState == HeroState::Locked) return;
    DispatchEvent(Events::HeroPunch);
    _view.PlayPunchFX();
}

} // namespace Game::Controllers::Gameplay
