#pragma once
// The start screen's module buttons: shown on LevelLoaded and LevelRestart for the modules
// enabled in their settings, hidden on StartRunning. A press dispatches ButtonClicked, then
// opens the module (OpenMissions, OpenChestRoom).

#include "features/chestroom/data/chest_room_data.h"
#include "features/missions/data/missions_settings.h"
#include "framework/core/controller.h"
#include "framework/core/signal.h"
#include "game/feature_modules/feature_buttons_view.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Canvas {

class FeatureButtonsController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(FeatureButtonsController, Tavix::Essence::Controller<>)

public:
    FeatureButtonsController(Views::Canvas::FeatureButtonsView& view,
                             Tavix::Hyper::Features::Missions::Data::MissionsSettings& missions,
                             Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings& chestRoom);

protected:
    void OnDispose() override;

private:
    void OnShowButtons();
    void OnStartRunning();
    void OnMissionsClicked();
    void OnChestRoomClicked();

    Views::Canvas::FeatureButtonsView& _view;
    Platform::ObjectRef<Views::Canvas::FeatureButtonsView> _viewAlive;
    Tavix::Hyper::Features::Missions::Data::MissionsSettings& _missions;
    Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings& _chestRoom;
    Tavix::Signals::Callback<> _missionsClicked;
    Tavix::Signals::Callback<> _chestRoomClicked;
};

} // namespace Game::Controllers::Canvas
