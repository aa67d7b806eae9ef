#pragma once
// The chest room's designer data (assets/settings/ChestRoomSettings.json), its stored progress
// (the local data store keeps it under "Tavix.Hyper.Features.ChestRoom.Data.ChestRoomUserProgress")
// and its events.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/data/reward_data.h"
#include "framework/values/json_record.h"
#include "framework/core/tavix_event.h"

namespace Tavix::Hyper::Features::ChestRoom::Data {

/// An entry of a weighted cash table.
struct ChestRoomRewardData {
    std::int64_t CashAmount = 0;
    float Probability = 0.0f;

    Hyper::Game::Data::RewardData ToRewardData() const {
        return Hyper::Game::Data::RewardData(Hyper::Game::Data::RewardType::Cash, CashAmount);
    }
};

struct ChestRoomSettings {
    /// The start screen shows the chest-room button, and the module runs, only when set.
    bool Enabled = false;
    /// Keys a watched video adds while chests remain (1 … 3).
    std::int32_t BonusKeysFromAds = 3;
    /// The factor a watched video applies to the total prize once every chest is open (2 … 5).
    std::int32_t ClaimPrizeMultiplier = 2;
    /// The chance that a chest holds the best reward drawn when the room opened (0 … 1); once
    /// found, the other chests hold regular rewards.
    float BestRewardProbability = 0.1f;
    /// The chance of a skin reward (0 … 1): read by nothing until the game has skins to give.
    float SkinRewardProbability = 0.1f;
    /// Seconds before the skip button shows (0 … 5).
    float SkipButtonDelay = 1.0f;
    std::vector<ChestRoomRewardData> BestRewards;
    std::vector<ChestRoomRewardData> RegularRewards;
};

struct ChestRoomUserProgress {
    std::int32_t KeysBalance = 0;
};

TAVIX_JSON_RECORD(ChestRoomUserProgress, KeysBalance)

} // namespace Tavix::Hyper::Features::ChestRoom::Data

namespace Tavix::Hyper::Features::ChestRoom::Constants {

/// The chest room's events, crossing contexts so that a host in another context reaches it.
struct ChestRoomEvents {
    ChestRoomEvents() = delete;

    template <class... T>
    using Event = Tavix::Essence::TavixEvent<T...>;

    /// Host → module: the player earned a key.
    inline static const Event<> KeyCollected = Event<>().CrossContext();
    /// Host → module: show the room.
    inline static const Event<> OpenChestRoom = Event<>().CrossContext();
    /// Module → host: a prize the player won (a chest's cash, the multiplied part of the total);
    /// the host pays it.
    inline static const Event<Hyper::Game::Data::RewardData> PrizeClaimed =
        Event<Hyper::Game::Data::RewardData>().CrossContext();
};

} // namespace Tavix::Hyper::Features::ChestRoom::Constants
