#pragma once

#include <tuple>
#include <vector>

#include "game/foundation/constants/level_types.h"
#include "game/foundation/settings/field.h"
#include "platform/math/vector2.h"

namespace Game::DataTypes {

/// A gem pattern of a gems-circle platform (held by the level construction settings).
struct GemsCirclePattern {
    /// The most rings, and the largest radius and gem count of one (both are kept under it).
    static constexpr std::size_t MaxRings = 16;
    static constexpr double MaxRingValue = 256.0;

    Constants::GemsCirclePatternType Type = Constants::GemsCirclePatternType::Circle;
    /// One ring each: x = radius in world units, y = number of gems on the ring.
    std::vector<Platform::Vector2> Circles;

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("Type", &GemsCirclePattern::Type),
                          Field("Circles", &GemsCirclePattern::Circles).Min(0).Max(MaxRingValue).MaxCount(MaxRings)};
    }
};

} // namespace Game::DataTypes
