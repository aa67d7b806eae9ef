#pragma once
// Drives the settings menu: the switches show the player record's values once it is loaded;
// the gear is there from each level load or restart until the run starts; every press
// dispatches ButtonClicked. A switch press inverts its field of the model (IsSoundDisabled,
// IsVibroDisabled) and updates its icon; the record reaches storage with its next save. The
// haptics switch changes the field before ButtonClicked, so the press's own haptic feedback
// already follows the new setting; the sound switch after it.

#include "framework/core/controller.h"
#include "game/foundation/models/game_model.h"
#include "game/hud/settings_menu/settings_menu_view.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Canvas {

class SettingsMenuController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(SettingsMenuController, Tavix::Essence::Controller<>)
public:
    SettingsMenuController(Views::Canvas::SettingsMenuView& view, Models::GameModel& model);

protected:
    void OnDispose() override;

private:
    void OnPlayerStateLoaded();
    void OnLevelShown();
    void OnStartRunning();
    void OnSettingsClicked();
    void OnCloseClicked();
    void OnSoundClicked();
    void OnVibroClicked();
    void OnGdprClicked();

    Views::Canvas::SettingsMenuView& _view;
    Models::GameModel& _model;
    // The view may go first when the scene is torn down.
    Platform::ObjectRef<Views::Canvas::SettingsMenuView> _viewAlive;
    Tavix::Signals::Callback<> _settingsClicked, _closeClicked, _soundClicked, _vibroClicked, _gdprClicked;
};

} // namespace Game::Controllers::Canvas
