/*
 * Runs the chest room between the host's events, the view's clicks, the model and the stored
 * progress. Opening the room resets the state of a visit; each accepted chest click then spends a
 * key, draws a reward and decides which video button to offer. A watched video comes back later
 * through a callback, which either adds keys or multiplies the total prize. The key balance lives
 * in the model and outlasts a visit, while the open chests, the total and the best reward belong
 * to one visit.
 */
#include "features/chestroom/controllers/chest_room_controller.h"

#include "platform/random.h"

namespace Tavix::Hyper::Features::ChestRoom::Controllers {

using Constants::ChestRoomEvents;
using Hyper::Game::Data::RewardData;
using Hyper::Game::Data::RewardType;

ChestRoomController::ChestRoomController(Views::ChestRoomView& view, ChestRoomModel& model,
                                         Data::ChestRoomSettings& settings,
                                         Hyper::Game::Services::LocalDataService& localData,
                                         Hyper::Game::Services::RewardedVideoService& rewardedVideo)
    : _view(view), _viewAlive(view), _model(model), _settings(settings), _localData(localData),
      _rewardedVideo(rewardedVideo) {}

void ChestRoomController::OnInitialized() {
    // The stored balance is loaded before the listeners are added, so a collected key adds to it
    // and is not overwritten.
    _model.Init(_settings, _localData.LoadData<Data::ChestRoomUserProgress>());
    _itemClicked = _view.ItemClicked.AddListener({this, &ChestRoomController::OnItemClicked});
    _videoClicked = _view.ShowVideoClicked.AddListener({this, &ChestRoomController::OnShowVideoClicked});
    _skipClicked = _view.SkipClicked.AddListener({this, &ChestRoomController::OnSkipClicked});
    AddListener(ChestRoomEvents::KeyCollected, {this, &ChestRoomController::OnKeyCollected});
    AddListener(ChestRoomEvents::OpenChestRoom, {this, &ChestRoomController::OnOpenChestRoom});
}

void ChestRoomController::OnDispose() {
    // Expires the weak pointers held by pending video callbacks, which then do nothing.
    _alive.reset();
    // The view may be destroyed before the controller, so it is reached through the object
    // reference here and not through _view.
    if (Views::ChestRoomView* view = _viewAlive.get()) {
        view->ItemClicked.RemoveListener(_itemClicked);
        view->ShowVideoClicked.RemoveListener(_videoClicked);
        view->SkipClicked.RemoveListener(_skipClicked);
    }
}

void ChestRoomController::OnKeyCollected() {
    ++_model.KeysBalance;
    _view.SetKeysBalance(_model.KeysBalance);
    Save();
}

void ChestRoomController::OnOpenChestRoom() {
    ++_visit;
    _bestRewardData = _model.GetBestReward();
    _bestRewardFound = false;
    _prizeMultiplied = false;
    _view.SetBestReward(_bestRewardData);
    SetTotalPrize(0);
    _openedChests = 0;
    _opened.fill(false);
    _view.SetKeysBalance(_model.KeysBalance);
    _view.Show();
    // Must follow Show, which hides both video buttons.
    if (_model.KeysBalance < 1) _view.ShowMoreKeysButton();
}

void ChestRoomController::OnItemClicked(int index) {
    if (index < 0 || index >= TotalChests || _opened[static_cast<std::size_t>(index)]) return;
    if (_model.KeysBalance < 1) {
        _view.ShakeMoreKeysButton();
        return;
    }
    // The reward is fixed before the chest is marked and shown, so the view, the total and the
    // event all use the same draw.
    const RewardData reward = ChooseReward();
    _opened[static_cast<std::size_t>(index)] = true;
    _view.OpenChest(index, reward);
    if (reward.Type() == RewardType::Cash) {
        SetTotalPrize(_totalPrize + reward.Value());
        DispatchEvent(ChestRoomEvents::PrizeClaimed, reward);
    }
    --_model.KeysBalance;
    _view.SetKeysBalance(_model.KeysBalance);
    Save();
    ++_openedChests;
    // The ninth chest offers the multiplier even when it took the last key; before that, running
    // out of keys offers more keys.
    if (_openedChests >= TotalChests && !_prizeMultiplied) _view.ShowClaimExtraButton();
    else if (_model.KeysBalance == 0 && _openedChests < TotalChests) _view.ShowMoreKeysButton();
}

RewardData ChestRoomController::ChooseReward() {
    // With a probability of 0.1, a draw of 0.05 gives the best reward and 0.4 a regular one. Once
    // the best is found, no number is drawn here.
    if (!_bestRewardFound && Platform::Random::Global().Value() < _settings.BestRewardProbability) {
        _bestRewardFound = true;
        return _bestRewardData;
    }
    return _model.GetRegularReward();
}

void ChestRoomController::OnShowVideoClicked() {
    std::weak_ptr<char> alive = _alive;
    const std::uint32_t visit = _visit;
    // The visit is captured by value, so the answer can be compared with the visit running when it
    // arrives.
    _rewardedVideo.ShowVideo([this, alive, visit] {
        if (!alive.expired()) OnVideoWatched(visit);
    });
}

void ChestRoomController::OnVideoWatched(std::uint32_t visit) {
    // What the video pays is decided when it ends, not when it was clicked. An answer from an
    // earlier visit still pays its keys, but leaves the present visit's buttons alone.
    if (_openedChests != TotalChests || visit != _visit) {
        _model.KeysBalance += _settings.BonusKeysFromAds;
        _view.SetKeysBalance(_model.KeysBalance);
        Save();
        if (visit == _visit) _view.HideVideoButtons();
        return;
    }
    if (_prizeMultiplied) return;
    _prizeMultiplied = true;
    const std::int64_t multiplied = _totalPrize * _settings.ClaimPrizeMultiplier;
    // The chests' cash was already dispatched, so only the difference goes out: a total of 500
    // with multiplier 3 becomes 1500 and dispatches 1000.
    const RewardData extra(RewardType::Cash, multiplied - _totalPrize);
    SetTotalPrize(multiplied);
    _view.HideVideoButtons();
    if (extra.Value() > 0) DispatchEvent(ChestRoomEvents::PrizeClaimed, extra);
}

// Every prize has been handed over as it was won: leaving only closes the room.
void ChestRoomController::OnSkipClicked() { _view.Hide(); }

void ChestRoomController::SetTotalPrize(std::int64_t prize) {
    _totalPrize = prize;
    _view.SetTotalPrize(prize);
}

void ChestRoomController::Save() { _localData.SaveData(_model.UserProgress()); }

} // namespace Tavix::Hyper::Features::ChestRoom::Controllers
