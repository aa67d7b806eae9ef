#pragma once

#include <cstdint>
#include <tuple>

#include "game/foundation/data/player_state_data.h"
#include "game/foundation/settings/field.h"

namespace Game::DataTypes {

/// One row of the difficulty table: from which level on it applies, and what it sets.
class DifficultyData {
public:
    /// The largest boss level delta either way, and the fastest run, in world units a second.
    static constexpr double MaxBossLevelDelta = 1000.0;
    static constexpr double MaxHeroSpeed = 100.0;

    DifficultyData() = default;
    DifficultyData(std::int32_t minLevel, std::int32_t bossLevelDelta, float heroSpeed)
        : _minLevel(minLevel), _bossLevelDelta(bossLevelDelta), _heroSpeed(heroSpeed) {}

    /// First level, counted from 1, to which the row applies.
    std::int32_t MinLevel() const { return _minLevel; }
    /// How many levels weaker than the hero's reachable maximum the boss is made.
    std::int32_t BossLevelDelta() const { return _bossLevelDelta; }
    /// Forward speed of the hero on regular levels.
    float HeroSpeed() const { return _heroSpeed; }

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("_minLevel", &DifficultyData::_minLevel).Min(1).Max(PlayerStateData::MaxLevel + 1),
                          Field("_bossLevelDelta", &DifficultyData::_bossLevelDelta).Min(-MaxBossLevelDelta).Max(MaxBossLevelDelta),
                          Field("_heroSpeed", &DifficultyData::_heroSpeed).Above(0).Max(MaxHeroSpeed)};
    }

private:
    std::int32_t _minLevel = 1;
    std::int32_t _bossLevelDelta = 0;
    float _heroSpeed = 0.0f;
};

} // namespace Game::DataTypes
