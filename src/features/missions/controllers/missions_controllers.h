#pragma once
// The missions module's controllers (children of the MissionsContext's root, created in this
// order):
// - MissionsController loads the stored progress, builds the model, and adds the points the host
//   reports with MissionUpdated to an active mission that is not complete yet; it saves after
//   every change and sends MissionCompleted once, when the mission reaches its target.
// - MissionsIndicatorController: the indicator is a presentation hook without behaviour.
// - MissionsNotifierController announces a completed mission with its reward, when
//   EnableNotifier is set.
// - MissionsPopupController shows the popup on OpenMissions and runs the claim flow: a completed
//   mission's reward is claimed (the mission goes a level up and another becomes active), a
//   completed sequence's reward likewise (the next sequence begins); the progress is saved at
//   once and the reward goes to the host with RewardClaimed.

#include <cstdint>
#include <string>

#include "features/data/local_data_service.h"
#include "features/missions/data/missions_settings.h"
#include "features/missions/missions_model.h"
#include "features/missions/views/missions_views.h"
#include "framework/core/controller.h"
#include "framework/core/signal.h"
#include "platform/scene/object_ref.h"

namespace Tavix::Hyper::Features::Missions::Controllers {

class MissionsController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(MissionsController, Tavix::Essence::Controller<>)

public:
    MissionsController(MissionsModel& model, Data::MissionsSettings& settings,
                       Hyper::Game::Services::LocalDataService& localData);

protected:
    void OnInitialized() override;

private:
    void OnMissionUpdated(const Data::MissionsStepUpdateData& data);

    MissionsModel& _model;
    Data::MissionsSettings& _settings;
    Hyper::Game::Services::LocalDataService& _localData;
};

class MissionsIndicatorController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(MissionsIndicatorController, Tavix::Essence::Controller<>)

public:
    explicit MissionsIndicatorController(Views::MissionsIndicatorView& view) : _view(view) {}

private:
    [[maybe_unused]] Views::MissionsIndicatorView& _view;
};

class MissionsNotifierController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(MissionsNotifierController, Tavix::Essence::Controller<>)

public:
    MissionsNotifierController(Views::MissionsNotifierView& view, MissionsModel& model,
                               Data::MissionsSettings& settings);

protected:
    void OnInitialized() override;

private:
    void OnMissionCompleted(const std::string& id);

    Views::MissionsNotifierView& _view;
    MissionsModel& _model;
    Data::MissionsSettings& _settings;
};

class MissionsPopupController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(MissionsPopupController, Tavix::Essence::Controller<>)

public:
    MissionsPopupController(Views::MissionsPopupView& view, MissionsModel& model, Data::MissionsSettings& settings,
                            Hyper::Game::Services::LocalDataService& localData);

protected:
    void OnInitialized() override;
    void OnDispose() override;

private:
    void OnStartNewSequence();
    void OnOpenMissions();
    void OnItemClaimClicked(int index);
    void OnSequenceClaimClicked();
    void OnCloseClicked();
    void Refresh();
    void Save();

    Views::MissionsPopupView& _view;
    Platform::ObjectRef<Views::MissionsPopupView> _viewAlive;
    MissionsModel& _model;
    Data::MissionsSettings& _settings;
    Hyper::Game::Services::LocalDataService& _localData;
    Tavix::Signals::Callback<int> _itemClaim;
    Tavix::Signals::Callback<> _sequenceClaim;
    Tavix::Signals::Callback<> _close;
};

} // namespace Tavix::Hyper::Features::Missions::Controllers
