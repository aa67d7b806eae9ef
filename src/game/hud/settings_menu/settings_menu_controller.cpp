/*
 * Ties the settings menu to the model's sound and vibration flags and to the game's events. The
 * constructor subscribes to the view's click signals and to the load, restart and run events. A
 * click on a switch flips the flag in the model and then pushes the new value to the view, so the
 * model decides what the menu shows; OnPlayerStateLoaded makes the same push for both flags
 * without flipping them.
 */
#include "game/hud/settings_menu/settings_menu_controller.h"

#include "game/foundation/constants/events.h"
#include "game/hud/settings_menu/privacy_choices.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

SettingsMenuController::SettingsMenuController(Views::Canvas::SettingsMenuView& view, Models::GameModel& model)
    : _view(view), _model(model), _viewAlive(view) {
    _settingsClicked = _view.SettingsClicked.AddListener({this, &SettingsMenuController::OnSettingsClicked});
    _closeClicked = _view.CloseClicked.AddListener({this, &SettingsMenuController::OnCloseClicked});
    _vibroClicked = _view.VibroClicked.AddListener({this, &SettingsMenuController::OnVibroClicked});
    _soundClicked = _view.SoundClicked.AddListener({this, &SettingsMenuController::OnSoundClicked});
    _gdprClicked = _view.GdprClicked.AddListener({this, &SettingsMenuController::OnGdprClicked});
    AddListener(Events::PlayerStateLoaded, {this, &SettingsMenuController::OnPlayerStateLoaded});
    AddListener(Events::LevelLoaded, {this, &SettingsMenuController::OnLevelShown});
    AddListener(Events::LevelRestart, {this, &SettingsMenuController::OnLevelShown});
    AddListener(Events::StartRunning, {this, &SettingsMenuController::OnStartRunning});
}

void SettingsMenuController::OnDispose() {
    Views::Canvas::SettingsMenuView* view = _viewAlive.get();
    // With the view gone there are no signals left to unsubscribe from.
    if (!view) return;
    view->SettingsClicked.RemoveListener(_settingsClicked);
    view->CloseClicked.RemoveListener(_closeClicked);
    view->VibroClicked.RemoveListener(_vibroClicked);
    view->SoundClicked.RemoveListener(_soundClicked);
    view->GdprClicked.RemoveListener(_gdprClicked);
}

void SettingsMenuController::OnPlayerStateLoaded() {
    // Both flags are stated in the negative, here and in the view's setters: true means switched
    // off, so they are passed on without inversion.
    _view.SetSoundsDisabled(_model.IsSoundDisabled);
    _view.SetVibroDisabled(_model.IsVibroDisabled);
}

void SettingsMenuController::OnLevelShown() { _view.ShowButton(); }

// Only the button is hidden; this does not close the popup.
void SettingsMenuController::OnStartRunning() { _view.HideButton(); }

void SettingsMenuController::OnSettingsClicked() {
    DispatchEvent(Events::ButtonClicked);
    _view.ShowPopup();
}

void SettingsMenuController::OnCloseClicked() {
    DispatchEvent(Events::ButtonClicked);
    _view.HidePopup();
}

void SettingsMenuController::OnSoundClicked() {
    // ButtonClicked goes out before the flag flips here, but after it in OnVibroClicked. A
    // listener that reads the flags at once would see the old sound flag here and the new
    // vibration flag there.
    DispatchEvent(Events::ButtonClicked);
    _model.IsSoundDisabled = !_model.IsSoundDisabled;
    // Reads the flag back after the flip: from false, the first click stores true and the view is
    // told true.
    _view.SetSoundsDisabled(_model.IsSoundDisabled);
}

void SettingsMenuController::OnVibroClicked() {
    _model.IsVibroDisabled = !_model.IsVibroDisabled;
    _view.SetVibroDisabled(_model.IsVibroDisabled);
    DispatchEvent(Events::ButtonClicked);
}

void SettingsMenuController::OnGdprClicked() {
    DispatchEvent(Events::ButtonClicked);
    Services::PrivacyChoices::OpenEditor();
}

} // namespace Game::Controllers::Canvas
