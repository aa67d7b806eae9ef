#include "game/foundation/data/road_position_data.h"

#include <algorithm>

namespace Game::DataTypes {
namespace {

using Constants::RoadProfileType;

/// Where the dividing line of a third split lies, as a share of the road's half width.
constexpr float ThirdSplitMiddle = 0.34f;

} // namespace

bool RoadPositionData::IsSplit(RoadProfileType type) {
    switch (type) {
    case RoadProfileType::LeftHalf:
    case RoadProfileType::LeftThird:
    case RoadProfileType::RightHalf:
    case RoadProfileType::RightThird:
        return true;
    default:
        return false;
    }
}

float RoadPositionData::DividingLineShare(RoadProfileType type) {
    switch (type) {
    case RoadProfileType::LeftThird:
        return -ThirdSplitMiddle;
    case RoadProfileType::RightThird:
        return ThirdSplitMiddle;
    default:
        return 0.0f;
    }
}

RoadPositionData::RoadPositionData(RoadProfileType profileType, float startZ, float endZ,
                                   float maxOffsetX)
    : StartZ(startZ), EndZ(endZ), HasHeightDifference(IsSplit(profileType)) {
    if (!HasHeightDifference) return;
    _middleX = DividingLineShare(profileType) * maxOffsetX;
    _leftRange = {-maxOffsetX, _middleX};
    _rightRange = {_middleX, maxOffsetX};
}

float RoadPositionData::Clamp(float currentX, float targetX, float scale) const {
    // A big hero's clearance can reach past the road's edge: the edge wins, so the hero is
    // never sent off the road.
    const float gap = scale * OffsetX;
    if (currentX < _middleX) return std::max(std::min(_leftRange.Clamp(targetX), _middleX - gap), _leftRange.Min);
    return std::min(std::max(_rightRange.Clamp(targetX), _middleX + gap), _rightRange.Max);
}

} // namespace Game::DataTypes
