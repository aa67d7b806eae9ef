/*
 * Shows and hides the restart button with the course of the run and turns its click into a level
 * restart. OnClicked does not hide the button itself: it dispatches LevelRestart, which this
 * controller also listens to, and OnRunInterrupted does the hiding.
 */
#include "game/hud/restart_button/restart_button_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Controllers::Canvas {

using Constants::Events;
using DataTypes::GameFlags;

RestartButtonController::RestartButtonController(Views::Canvas::RestartButtonView& view)
    : _view(view), _viewAlive(view) {
    _clicked = _view.Clicked.AddListener({this, &RestartButtonController::OnClicked});
    AddListener(Events::StartRunning, {this, &RestartButtonController::OnStartRunning});
    AddListener(Events::BossReached, {this, &RestartButtonController::OnRunInterrupted});
    AddListener(Events::LevelRestart, {this, &RestartButtonController::OnRunInterrupted});
    AddListener(Events::LevelFailed, {this, &RestartButtonController::OnRunInterrupted});
    AddListener(Events::WallSmash, {this, &RestartButtonController::OnWallSmash});
}

void RestartButtonController::OnDispose() {
    if (Views::Canvas::RestartButtonView* view = _viewAlive.get()) view->Clicked.RemoveListener(_clicked);
}

void RestartButtonController::OnClicked() {
    DispatchEvent(Events::ButtonClicked);
    DispatchEvent(Events::LevelRestart);
}

void RestartButtonController::OnStartRunning() {
    // The flags are read at each run start and not cached. A development build in creative mode
    // gives true && !true, so the button stays hidden.
    if (GameFlags::IsDevVersion() && !GameFlags::IsCreativeMode()) _view.Show();
}

void RestartButtonController::OnRunInterrupted() { _view.Hide(); }

// WallSmash carries a float, the z of the wall's front face, so it needs a handler with its own
// signature; the value is not used here.
void RestartButtonController::OnWallSmash(float) { OnRunInterrupted(); }

} // namespace Game::Controllers::Canvas
