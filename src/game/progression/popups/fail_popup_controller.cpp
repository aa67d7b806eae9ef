#include "game/progression/popups/fail_popup_controller.h"

#include "game/foundation/constants/events.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

FailPopupController::FailPopupController(Views::Canvas::FailPopupView& view, Services::SpriteLibrary& sprites)
    : _view(view), _viewAlive(view), _sprites(sprites) {
    _continue = _view.ContinuePressed.AddListener([this] { OnContinuePressed(); });
    AddListener(Events::LevelRestart, [this] {
        _isShown = false;
        _view.Hide();
    });
    // A level left another way (the bot moving on after a second failure) takes the popup along.
    AddListener(Events::LevelLoaded, [this] {
        _isShown = false;
        _view.Hide();
    });
    AddListener(Events::LevelFailed, [this] {
        _isShown = true;
        _view.SetEmojiSprite(_sprites.Find(EmojiSprite));
        _view.Show();
    });
}

void FailPopupController::OnDispose() {
    if (Views::Canvas::FailPopupView* view = _viewAlive.get()) view->ContinuePressed.RemoveListener(_continue);
}

void FailPopupController::OnContinuePressed() {
    if (!_isShown) return;
    _isShown = false;
    DispatchEvent(Events::ButtonClicked);
    DispatchEvent(Events::LevelRestart);
    _view.Hide();
}

} // namespace Game::Controllers::Canvas
