#pragma once

#include <cstdint>

#include "platform/math/vector3.h"

namespace Game::DataTypes {

/// A claim of gems for the balance: how many, and where on screen their burst starts.
struct ClaimGemsData {
    /// Gems to add.
    std::int32_t Amount = 0;
    /// World position of the screen point where the gem burst starts.
    Platform::Vector3 Position;

    ClaimGemsData() = default;
    ClaimGemsData(std::int32_t amount, Platform::Vector3 position)
        : Amount(amount), Position(position) {}
};

} // namespace Game::DataTypes
