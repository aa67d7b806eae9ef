#pragma once

#include <cstdint>

namespace Game::DataTypes {

/// Where one skin stands for the player. Stored as its integer in the shop record.
enum class SkinShopItemState : std::int32_t {
    Locked = 0,
    /// Offered by the unlock screen but not owned; shown as new in the shop.
    Unlocked = 1,
    /// Owned, not worn.
    Bought = 2,
    /// Owned and worn.
    Equipped = 3,
};

} // namespace Game::DataTypes
