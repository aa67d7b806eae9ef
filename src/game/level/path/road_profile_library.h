#pragma once
// The meshes of every road profile, made once for the level's road shape and shared by all road
// pieces of that profile (each piece stretches its own copy).

#include <array>

#include "game/level/path/path_meshes.h"

namespace Game::Views::Gameplay {

class RoadProfileLibrary {
public:
    /// Makes the meshes of all seven profiles; throws as BuildRoadProfileMeshes for a bad shape.
    explicit RoadProfileLibrary(const RoadProfileShape& shape = {});

    /// The meshes of a profile. Throws std::invalid_argument for a value outside the enumeration.
    const RoadProfileMeshes& Get(Constants::RoadProfileType type) const;
    /// The shape the meshes were made for.
    const RoadProfileShape& Shape() const { return _shape; }

private:
    static constexpr int ProfileCount = static_cast<int>(Constants::RoadProfileType::RightThird) + 1;

    RoadProfileShape _shape;
    std::array<RoadProfileMeshes, ProfileCount> _profiles;
};

} // namespace Game::Views::Gameplay
