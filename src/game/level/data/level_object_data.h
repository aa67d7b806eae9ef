#pragma once

#include <tuple>

#include "game/foundation/constants/level_types.h"
#include "game/foundation/settings/field.h"
#include "platform/math/vector3.h"

namespace Game::DataTypes {

/// One object on a road, at a grid position counted from the road's start: x = column,
/// y = height step, z = row, in grid cells (never negative). Read-only once made.
class LevelObjectData {
public:
    /// The largest grid coordinate (column, height step or row) of an object.
    static constexpr double MaxGridCoordinate = 1000.0;

    LevelObjectData() = default;
    LevelObjectData(Constants::LevelObjectType type, Platform::Vector3 gridPosition)
        : _type(type), _gridPosition(gridPosition) {}

    /// What stands there.
    Constants::LevelObjectType Type() const { return _type; }
    /// Column, height step and row.
    Platform::Vector3 GridPosition() const { return _gridPosition; }

    bool operator==(const LevelObjectData&) const = default;

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("_type", &LevelObjectData::_type),
                          Field("_gridPosition", &LevelObjectData::_gridPosition).Min(0).Max(MaxGridCoordinate)};
    }

private:
    Constants::LevelObjectType _type = Constants::LevelObjectType::Unknown;
    Platform::Vector3 _gridPosition;
};

} // namespace Game::DataTypes
