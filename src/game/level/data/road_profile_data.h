#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "game/foundation/constants/level_types.h"
#include "game/foundation/settings/field.h"

namespace Game::DataTypes {

/// The meshes of one road profile, as mesh resource names. Both are modelled for a road piece
/// of length 40 along z and stretched per piece.
class RoadProfileData {
public:
    RoadProfileData() = default;
    RoadProfileData(Constants::RoadProfileType type, std::string mesh, std::string colliderMesh)
        : _type(type), _mesh(std::move(mesh)), _colliderMesh(std::move(colliderMesh)) {}

    /// Which profile.
    Constants::RoadProfileType Type() const { return _type; }
    /// Resource name of the visible surface.
    const std::string& Mesh() const { return _mesh; }
    /// Resource name of the collision surface.
    const std::string& ColliderMesh() const { return _colliderMesh; }

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("_type", &RoadProfileData::_type),
                          Field("_mesh", &RoadProfileData::_mesh).NonEmpty(),
                          Field("_colliderMesh", &RoadProfileData::_colliderMesh).NonEmpty()};
    }

private:
    Constants::RoadProfileType _type = Constants::RoadProfileType::Flat;
    std::string _mesh;
    std::string _colliderMesh;
};

} // namespace Game::DataTypes
