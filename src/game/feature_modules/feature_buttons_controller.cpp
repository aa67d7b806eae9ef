/*
 * Connects the view's two button signals with the level events: the events decide when the buttons
 * are visible, and the signals become dispatched events that open a module. The view is held
 * twice, as a plain reference for use while running and as an ObjectRef for OnDispose, which must
 * cope with a view that is already gone.
 */
#include "game/feature_modules/feature_buttons_controller.h"

#include "features/missions/constants/missions_events.h"
#include "game/foundation/constants/events.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

FeatureButtonsController::FeatureButtonsController(Views::Canvas::FeatureButtonsView& view,
                                                   Tavix::Hyper::Features::Missions::Data::MissionsSettings& missions,
                                                   Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings& chestRoom)
    : _view(view), _viewAlive(view), _missions(missions), _chestRoom(chestRoom) {
    // The returned callbacks are kept because OnDispose needs them to remove these same listeners.
    _missionsClicked = _view.MissionsClicked.AddListener({this, &FeatureButtonsController::OnMissionsClicked});
    _chestRoomClicked = _view.ChestRoomClicked.AddListener({this, &FeatureButtonsController::OnChestRoomClicked});
    AddListener(Events::LevelLoaded, {this, &FeatureButtonsController::OnShowButtons});
    AddListener(Events::LevelRestart, {this, &FeatureButtonsController::OnShowButtons});
    AddListener(Events::StartRunning, {this, &FeatureButtonsController::OnStartRunning});
}

void FeatureButtonsController::OnDispose() {
    if (Views::Canvas::FeatureButtonsView* view = _viewAlive.get()) {
        view->MissionsClicked.RemoveListener(_missionsClicked);
        view->ChestRoomClicked.RemoveListener(_chestRoomClicked);
    }
}

// Enabled is read at each call, so a changed setting takes effect at the next level load or
// restart.
void FeatureButtonsController::OnShowButtons() { _view.SetVisible(_missions.Enabled, _chestRoom.Enabled); }

void FeatureButtonsController::OnStartRunning() { _view.SetVisible(false, false); }

void FeatureButtonsController::OnMissionsClicked() {
    DispatchEvent(Events::ButtonClicked);
    DispatchEvent(Tavix::Hyper::Features::Missions::Constants::MissionsEvents::OpenMissions);
}

void FeatureButtonsController::OnChestRoomClicked() {
    DispatchEvent(Events::ButtonClicked);
    DispatchEvent(Tavix::Hyper::Features::ChestRoom::Constants::ChestRoomEvents::OpenChestRoom);
}

} // namespace Game::Controllers::Canvas
