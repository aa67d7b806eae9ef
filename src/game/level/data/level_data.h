#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "game/foundation/constants/level_types.h"
#include "game/foundation/settings/field.h"
#include "game/level/data/level_segment_data.h"

namespace Game::DataTypes {

/// One level: its segments from start to finish.
struct LevelData {
    /// The most segments of one level: the level is built in one go when it is loaded.
    static constexpr std::size_t MaxSegments = 256;

    /// Position of the level among all levels; reassigned by LevelsData::Initialize.
    std::int32_t Id = 0;
    Constants::LevelType Type = Constants::LevelType::Regular;
    std::vector<LevelSegmentData> Segments;

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("Id", &LevelData::Id), Field("Type", &LevelData::Type),
                          Field("Segments", &LevelData::Segments).MaxCount(MaxSegments)};
    }
};

} // namespace Game::DataTypes
