#pragma once

#include <cstdint>
#include <tuple>

#include "game/foundation/constants/level_types.h"
#include "game/foundation/settings/field.h"

namespace Game::DataTypes {

/// One segment of a level. Read-only once made.
class LevelSegmentData {
public:
    /// Obstacle kinds are 0 ... ObstacleKinds - 1.
    static constexpr std::int32_t ObstacleKinds = 8;

    LevelSegmentData() = default;
    LevelSegmentData(Constants::LevelSegmentType type, std::int32_t value)
        : _type(type), _value(value) {}

    /// What the segment builds.
    Constants::LevelSegmentType Type() const { return _type; }
    /// `Road`: the id of a road; `Obstacle`: the obstacle kind; other types: not used.
    std::int32_t Value() const { return _value; }

    bool operator==(const LevelSegmentData&) const = default;

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("_type", &LevelSegmentData::_type),
                          Field("_value", &LevelSegmentData::_value)};
    }

private:
    Constants::LevelSegmentType _type = Constants::LevelSegmentType::Unknown;
    std::int32_t _value = 0;
};

} // namespace Game::DataTypes
