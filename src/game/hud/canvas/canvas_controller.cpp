/*
 * Links the start button with the game's events in both directions: the constructor subscribes to
 * the view's press signal and to the run and level events, and each handler makes one call, either
 * dispatching or switching the button.
 */
#include "game/hud/canvas/canvas_controller.h"

#include "game/foundation/constants/events.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

CanvasController::CanvasController(Views::Canvas::CanvasView& view) : _view(view), _viewAlive(view) {
    // The returned callback is kept because OnDispose has to hand the same one to RemoveListener.
    _screenPressed = _view.ScreenPressed.AddListener({this, &CanvasController::OnScreenPressed});
    AddListener(Events::StartRunning, {this, &CanvasController::OnStartRunning});
    AddListener(Events::LoadLevel, {this, &CanvasController::OnLevelShown});
    AddListener(Events::LevelRestart, {this, &CanvasController::OnLevelShown});
}

void CanvasController::OnDispose() {
    if (Views::Canvas::CanvasView* view = _viewAlive.get()) view->ScreenPressed.RemoveListener(_screenPressed);
}

void CanvasController::OnScreenPressed() { DispatchEvent(Events::ScreenClicked); }

void CanvasController::OnStartRunning() { _view.HideScreenButton(); }

void CanvasController::OnLevelShown() { _view.ShowScreenButton(); }

} // namespace Game::Controllers::Canvas
