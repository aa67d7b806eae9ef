#pragma once

#include <cstdint>

#include "features/chestroom/data/chest_room_data.h"
#include "features/data/reward_data.h"
#include "framework/values/random_probability_list.h"

namespace Tavix::Hyper::Features::ChestRoom {

/// The key balance and the two weighted reward tables. Draws use the engine's global random
/// source; a draw from an empty table throws (the settings reader refuses empty tables).
class ChestRoomModel {
public:
    void Init(const Data::ChestRoomSettings& settings, const Data::ChestRoomUserProgress& progress);

    Hyper::Game::Data::RewardData GetBestReward() const { return _bestRewards.GetRandomValue(); }
    Hyper::Game::Data::RewardData GetRegularReward() const { return _regularRewards.GetRandomValue(); }
    Data::ChestRoomUserProgress UserProgress() const { return {KeysBalance}; }

    std::int32_t KeysBalance = 0;

private:
    Plugins::Tavix::DataTypes::RandomProbabilityList<Hyper::Game::Data::RewardData> _bestRewards;
    Plugins::Tavix::DataTypes::RandomProbabilityList<Hyper::Game::Data::RewardData> _regularRewards;
};

} // namespace Tavix::Hyper::Features::ChestRoom
