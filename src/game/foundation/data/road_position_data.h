#pragma once
// Where the hero may steer on one road piece. A piece with a split profile (two parts of
// different height divided lengthwise) keeps a hero on the part he is on, with a clearance
// from the dividing line that grows with his scale; other pieces limit nothing here.

#include "framework/values/ranges.h"
#include "game/foundation/constants/level_types.h"

namespace Game::DataTypes {

class RoadPositionData {
public:
    /// Clearance from the dividing line per unit of hero scale.
    static constexpr float OffsetX = 0.28f;

    RoadPositionData() = default;
    /// A piece from startZ to endZ of the given profile on a road whose x runs over
    /// [-maxOffsetX, maxOffsetX].
    RoadPositionData(Constants::RoadProfileType profileType, float startZ, float endZ,
                     float maxOffsetX);

    /// The x a hero at currentX of the given scale may go to when steering to targetX: within
    /// the part he is on and at least scale * OffsetX from the dividing line, never beyond the
    /// road's edges (+-maxOffsetX), however big he is. Meant for pieces
    /// with HasHeightDifference.
    float Clamp(float currentX, float targetX, float scale) const;
    /// Whether the profile is one of the split ones (LeftHalf, LeftThird, RightHalf, RightThird).
    static bool IsSplit(Constants::RoadProfileType profileType);
    /// Where a split profile's dividing line lies, as a share of the road's lateral limit
    /// (0 for the halves, -0.34 and 0.34 for the thirds, 0 for the others).
    static float DividingLineShare(Constants::RoadProfileType profileType);

    float StartZ = 0.0f;
    float EndZ = 0.0f;
    /// The piece has one of the split profiles.
    bool HasHeightDifference = false;

private:
    float _middleX = 0.0f;
    Plugins::Tavix::DataTypes::FloatRange _leftRange;
    Plugins::Tavix::DataTypes::FloatRange _rightRange;
};

} // namespace Game::DataTypes
