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
    // The emoji is read and set at the first load, so that a failure reads and copies no picture.
    AddListener(Events::LevelLoaded, [this] {
        _isShown = false;
        _view.Hide();
        SetEmoji();
    });
    AddListener(Events::LevelFailed, [this] {
        _isShown = true;
        SetEmoji();
        _view.Show();
    });
}

void FailPopupController::SetEmoji() {
    if (!_isEmojiSet) _isEmojiSet = _view.SetEmojiSprite(_sprites.Find(EmojiSprite));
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
