#pragma once

#include <cstdint>

namespace Tavix::Hyper::Game::Data {

/// What a reward gives. Stored as its integer value.
enum class RewardType : std::int32_t {
    /// Soft currency; the reward's value is the amount.
    Cash = 0,
    /// A cosmetic item.
    Skin = 1,
    /// Chest-room keys.
    Key = 2,
};

} // namespace Tavix::Hyper::Game::Data
