#pragma once
// The chest room: each key opens one of nine chests; the cash found adds up to the total prize;
// a watched video adds keys while chests remain, or multiplies the total prize once all nine are
// open.
//
// A chest holds the best reward drawn when the room opened, with BestRewardProbability until it
// has been found in this visit, and otherwise a regular reward: every chest yields a reward. A
// chest opens once per visit: a click on an open chest spends nothing. The multiplier applies
// once per visit. Every cash prize goes to the host at once with PrizeClaimed (a chest's cash
// when it opens, the multiplied part when the video is watched), so leaving the room never loses
// a prize. The key balance is saved after every change: a collected key, an opened chest, keys
// from a video.

#include <array>
#include <cstdint>
#include <memory>

#include "features/chestroom/chest_room_model.h"
#include "features/chestroom/data/chest_room_data.h"
#include "features/chestroom/views/chest_room_views.h"
#include "features/data/local_data_service.h"
#include "features/data/rewarded_video_service.h"
#include "framework/core/controller.h"
#include "framework/core/signal.h"
#include "platform/scene/object_ref.h"

namespace Tavix::Hyper::Features::ChestRoom::Controllers {

class ChestRoomController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(ChestRoomController, Tavix::Essence::Controller<>)

public:
    static constexpr int TotalChests = 9;

    ChestRoomController(Views::ChestRoomView& view, ChestRoomModel& model, Data::ChestRoomSettings& settings,
                        Hyper::Game::Services::LocalDataService& localData,
                        Hyper::Game::Services::RewardedVideoService& rewardedVideo);

    std::int64_t TotalPrize() const { return _totalPrize; }
    int OpenedChests() const { return _openedChests; }

protected:
    void OnInitialized() override;
    void OnDispose() override;

private:
    void OnKeyCollected();
    void OnOpenChestRoom();
    void OnItemClicked(int index);
    void OnShowVideoClicked();
    void OnSkipClicked();
    void OnVideoWatched(std::uint32_t visit);
    Hyper::Game::Data::RewardData ChooseReward();
    void SetTotalPrize(std::int64_t prize);
    void Save();

    Views::ChestRoomView& _view;
    Platform::ObjectRef<Views::ChestRoomView> _viewAlive;
    ChestRoomModel& _model;
    Data::ChestRoomSettings& _settings;
    Hyper::Game::Services::LocalDataService& _localData;
    Hyper::Game::Services::RewardedVideoService& _rewardedVideo;
    Hyper::Game::Data::RewardData _bestRewardData;
    int _openedChests = 0;
    std::int64_t _totalPrize = 0;
    std::array<bool, TotalChests> _opened{};
    bool _bestRewardFound = false;
    bool _prizeMultiplied = false;
    /// Counts the room's openings, so a video answered after the visit ended multiplies nothing.
    std::uint32_t _visit = 0;
    /// Video answers that come after the controller is gone find this expired.
    std::shared_ptr<char> _alive = std::make_shared<char>();
    Tavix::Signals::Callback<int> _itemClicked;
    Tavix::Signals::Callback<> _videoClicked;
    Tavix::Signals::Callback<> _skipClicked;
};

} // namespace Tavix::Hyper::Features::ChestRoom::Controllers
