#pragma once
// The reward records that settings assets and the feature modules exchange.

#include <cstdint>

#include <nlohmann/json.hpp>

#include "features/data/reward_type.h"

namespace Tavix::Hyper::Game::Data {

class RewardData {
public:
    RewardData() = default;
    RewardData(RewardType type, std::int64_t value) : _type(type), _value(value) {}

    RewardType Type() const { return _type; }
    /// The amount for Cash, the kind's own quantity otherwise.
    std::int64_t Value() const { return _value; }

    friend bool operator==(const RewardData&, const RewardData&) = default;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RewardData, _type, _value)

private:
    RewardType _type = RewardType::Cash;
    std::int64_t _value = 0;
};

/// An entry of a weighted reward table.
class RewardDataWithProbability {
public:
    RewardDataWithProbability() = default;
    RewardDataWithProbability(RewardType type, std::int64_t value, float probability)
        : _type(type), _value(value), _probability(probability) {}

    RewardType Type() const { return _type; }
    std::int64_t Value() const { return _value; }
    /// The entry's weight in a weighted random pick.
    float Probability() const { return _probability; }

    /// The reward without its weight.
    RewardData ToRewardData() const { return RewardData(_type, _value); }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RewardDataWithProbability, _type, _value, _probability)

private:
    RewardType _type = RewardType::Cash;
    std::int64_t _value = 0;
    float _probability = 0.0f;
};

} // namespace Tavix::Hyper::Game::Data
