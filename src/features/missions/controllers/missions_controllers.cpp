/*
 * Connects the missions model with the stored progress, the host's events and the views. Reported
 * points go into the model and are saved, and the update that reaches a target raises
 * MissionCompleted, which the notifier turns into an animation. A claim in the popup changes the
 * model, saves, sends RewardClaimed and then redraws the rows. MissionsController fills the model
 * from the stored record when it is initialised, so the handlers of the other controllers rely on
 * that having happened first.
 */
#include "features/missions/controllers/missions_controllers.h"

#include <algorithm>

#include "features/missions/constants/missions_events.h"

namespace Tavix::Hyper::Features::Missions::Controllers {

using Constants::MissionsEvents;
using Hyper::Game::Data::RewardData;

MissionsController::MissionsController(MissionsModel& model, Data::MissionsSettings& settings,
                                       Hyper::Game::Services::LocalDataService& localData)
    : _model(model), _settings(settings), _localData(localData) {}

void MissionsController::OnInitialized() {
    _model.Init(_settings, _localData.LoadData<Data::MissionsUserProgress>());
    AddListener(MissionsEvents::MissionUpdated, {this, &MissionsController::OnMissionUpdated});
}

void MissionsController::OnMissionUpdated(const Data::MissionsStepUpdateData& data) {
    // Turning away missions that are already complete means that a completion seen after the
    // points are added is a new one.
    if (!_model.IsMissionActive(data.Id) || _model.IsMissionCompleted(data.Id)) return;
    _model.AddMissionPoints(data.Id, data.Points);
    // Saved before the event goes out, so the progress is stored by the time listeners react.
    _localData.SaveData(_model.UserProgress());
    if (_model.IsMissionCompleted(data.Id)) DispatchEvent(MissionsEvents::MissionCompleted, data.Id);
}

MissionsNotifierController::MissionsNotifierController(Views::MissionsNotifierView& view, MissionsModel& model,
                                                       Data::MissionsSettings& settings)
    : _view(view), _model(model), _settings(settings) {}

void MissionsNotifierController::OnInitialized() {
    // Lengths are in bytes, which for multi-byte text is at least the number of characters;
    // without missions it stays 0.
    std::size_t longest = 0;
    for (const Data::MissionData& mission : _settings.MissionsData) longest = std::max(longest, mission.Description.size());
    _view.ReserveDescription(longest);
    AddListener(MissionsEvents::MissionCompleted, {this, &MissionsNotifierController::OnMissionCompleted});
}

void MissionsNotifierController::OnMissionCompleted(const std::string& id) {
    // Checked at each completion, so the listener is added even while the setting is off.
    if (!_settings.EnableNotifier) return;
    _view.PlayCompleteAnimation(_model.GetMissionDescription(id), _model.GetMissionReward(id));
}

MissionsPopupController::MissionsPopupController(Views::MissionsPopupView& view, MissionsModel& model,
                                                 Data::MissionsSettings& settings,
                                                 Hyper::Game::Services::LocalDataService& localData)
    : _view(view), _viewAlive(view), _model(model), _settings(settings), _localData(localData) {}

void MissionsPopupController::OnInitialized() {
    AddListener(MissionsEvents::StartNewSequence, {this, &MissionsPopupController::OnStartNewSequence});
    AddListener(MissionsEvents::OpenMissions, {this, &MissionsPopupController::OnOpenMissions});
    _itemClaim = _view.ItemClaimClicked.AddListener({this, &MissionsPopupController::OnItemClaimClicked});
    _sequenceClaim = _view.SequenceClaimClicked.AddListener({this, &MissionsPopupController::OnSequenceClaimClicked});
    _close = _view.CloseClicked.AddListener({this, &MissionsPopupController::OnCloseClicked});
}

void MissionsPopupController::OnDispose() {
    // The view can be gone before this controller, and then there is nothing left to unsubscribe
    // from; _view alone could not tell.
    if (Views::MissionsPopupView* view = _viewAlive.get()) {
        view->ItemClaimClicked.RemoveListener(_itemClaim);
        view->SequenceClaimClicked.RemoveListener(_sequenceClaim);
        view->CloseClicked.RemoveListener(_close);
    }
}

// A new sequence needs nothing here: the popup shows the current one whenever it opens.
void MissionsPopupController::OnStartNewSequence() {}

void MissionsPopupController::OnOpenMissions() {
    Refresh();
    _view.Show();
}

void MissionsPopupController::OnCloseClicked() { _view.Hide(); }

void MissionsPopupController::OnItemClaimClicked(int index) {
    const std::vector<std::string>& active = _model.ActiveMissions();
    if (index < 0 || static_cast<std::size_t>(index) >= active.size()) return;
    // A copy, because `active` refers to the model's own list, which the claim below can change.
    const std::string id = active[static_cast<std::size_t>(index)];
    if (!_model.IsMissionCompleted(id)) return;
    // Read before ClaimMission, which raises the level that the reward depends on.
    const RewardData reward(MissionsModel::MissionRewardType, _model.GetMissionReward(id));
    _model.ClaimMission(id);
    _model.GetNextActiveMission();
    // Saved before the reward is sent, so that a restart right after the payment does not offer
    // the same claim again.
    Save();
    DispatchEvent(MissionsEvents::RewardClaimed, reward);
    Refresh();
}

void MissionsPopupController::OnSequenceClaimClicked() {
    if (!_model.CanClaimSequenceReward()) return;
    // Taken before StartNextSequence, after which the model's current sequence is another one.
    const RewardData reward(_model.CurrentSequenceRewardType(), _model.CurrentSequenceReward());
    _model.StartNextSequence();
    Save();
    DispatchEvent(MissionsEvents::RewardClaimed, reward);
    Refresh();
}

void MissionsPopupController::Save() { _localData.SaveData(_model.UserProgress()); }

void MissionsPopupController::Refresh() {
    const std::vector<std::string>& active = _model.ActiveMissions();
    const auto& items = _view.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Views::MissionItemView& item = *items[i];
        // Row i shows active mission i, the same index by which OnItemClaimClicked finds the
        // mission; spare rows are hidden.
        item.SetVisible(i < active.size());
        if (i >= active.size()) continue;
        const std::string& id = active[i];
        const float progress = _model.GetMissionProgress(id);
        item.SetDescription(_model.GetMissionDescription(id));
        item.SetProgress(progress);
        // Rounds to the nearest percent: 0.625 gives 63%. 0.996 already reads 100%, so whether a
        // claim is possible comes from the model and not from this figure.
        item.SetProgressText(std::to_string(static_cast<int>(progress * 100.0f + 0.5f)) + "%");
        item.SetReward(_model.GetMissionReward(id));
        item.SetClaimable(_model.IsMissionCompleted(id));
    }
    const std::int32_t total = _model.TotalSequenceSteps();
    // The step count runs on across sequences and can pass the total: 9 claims against a total of
    // 8 show as 8 / 8.
    const std::int32_t done = std::min(_model.CompletedSequenceSteps(), total);
    // A total of 0 gives a full bar instead of a division by zero.
    const float progress = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f;
    _view.SetSequence("MISSIONS CLAIMED " + std::to_string(done) + " / " + std::to_string(total), progress,
                      _model.CurrentSequenceReward(), _model.CanClaimSequenceReward());
}

} // namespace Tavix::Hyper::Features::Missions::Controllers
