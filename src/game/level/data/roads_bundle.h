#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/level/data/road_data.h"

namespace Game::DataTypes {

/// The roads of one kind that may replace each other, in a fixed shuffled order, and the
/// counter of the next pick. Run-time only; the roads belong to the level data.
class RoadsBundle {
public:
    RoadsBundle() = default;
    explicit RoadsBundle(std::vector<RoadData*> roads) : _roads(std::move(roads)) {}

    /// The road at position Index, looped over the list (a negative Index counts back from the
    /// end); none for an empty bundle. Advances Index either way.
    RoadData* GetNextRoad();

    /// The interchangeable roads in their shuffled order.
    const std::vector<RoadData*>& Roads() const { return _roads; }

    /// Counter of the next pick.
    std::int32_t Index = 0;

private:
    std::vector<RoadData*> _roads;
};

} // namespace Game::DataTypes
