/*
 * Builds all profile meshes up front and hands them out by enumeration value.
 */
#include "game/level/path/road_profile_library.h"

#include <stdexcept>
#include <string>

namespace Game::Views::Gameplay {

RoadProfileLibrary::RoadProfileLibrary(const RoadProfileShape& shape) : _shape(shape) {
    // The casts need the enumeration to run from 0 to RightThird without gaps.
    for (int type = 0; type < ProfileCount; ++type)
        _profiles[type] = BuildRoadProfileMeshes(static_cast<Constants::RoadProfileType>(type), shape);
}

const RoadProfileMeshes& RoadProfileLibrary::Get(Constants::RoadProfileType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= ProfileCount)
        throw std::invalid_argument("RoadProfileLibrary: road profile type " + std::to_string(index) +
                                    " has no mesh; the profiles are 0 (Flat) to 6 (RightThird)");
    // A reference into the library, valid only while the library lives.
    return _profiles[index];
}

} // namespace Game::Views::Gameplay
