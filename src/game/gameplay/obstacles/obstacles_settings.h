#pragma once
// The tuning of the moving obstacles, designer data in assets/settings/ObstaclesSettings.json:
// tutorial arrows, the camera shake of a hit, the fade around rage mode, how fast each kind
// moves over the level numbers, and which kinds suit a big or a small hero.

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "framework/values/ranges.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"

namespace Game::Configs {

struct ObstaclesSettings {
    /// The number of obstacle kinds (ObstacleView_0 ... ObstacleView_7).
    static constexpr std::size_t TotalObstacles = 8;

    /// Level numbers below this show the tutorial arrows on obstacles.
    std::int32_t TotalTutorialLevels = 0;
    /// Camera shake when the hero hits an obstacle.
    float ObstacleShakeForce = 0.0f;
    /// Seconds of the obstacle fade out and in around rage mode.
    float FadeTime = 0.0f;
    /// Obstacles nearer to the hero than this stay hidden when rage mode ends.
    float MinShowDistance = 0.0f;
    /// Level numbers over which obstacle speed changes: the cycle lengths below are reached at
    /// Min and at Max.
    Plugins::Tavix::DataTypes::IntRange LevelsRange;
    /// Per obstacle kind, the distance the hero runs per motion cycle: at the first level of
    /// LevelsRange (Min) and at the last (Max).
    std::array<Plugins::Tavix::DataTypes::FloatRange, TotalObstacles> ObstacleRanges{};
    /// Hero scale from which obstacles for big heroes are chosen.
    float BigSizeForObstacles = 0.0f;
    /// Paired obstacle kinds: element i of one list stands in for element i of the other.
    std::vector<std::int32_t> GoodForBigSizeTypes;
    std::vector<std::int32_t> GoodForSmallSizeTypes;

    /// The distance per motion cycle of obstacle `kind` on level number `level`: from the kind's
    /// Min at LevelsRange.Min to its Max at LevelsRange.Max, clamped outside. Throws
    /// std::out_of_range for a kind outside 0-7.
    float GetCycleLength(std::int32_t kind, std::int32_t level) const;

    static constexpr auto Fields() {
        constexpr double LastKind = static_cast<double>(TotalObstacles - 1);
        return std::tuple{
            Field("TotalTutorialLevels", &ObstaclesSettings::TotalTutorialLevels).Min(0),
            Field("ObstacleShakeForce", &ObstaclesSettings::ObstacleShakeForce).Min(0.0),
            Field("FadeTime", &ObstaclesSettings::FadeTime).Min(0.0),
            Field("MinShowDistance", &ObstaclesSettings::MinShowDistance).Min(0.0),
            Field("LevelsRange", &ObstaclesSettings::LevelsRange).Min(0),
            Field("ObstacleRanges", &ObstaclesSettings::ObstacleRanges).Above(0.0),
            Field("BigSizeForObstacles", &ObstaclesSettings::BigSizeForObstacles).Above(0.0),
            Field("GoodForBigSizeTypes", &ObstaclesSettings::GoodForBigSizeTypes).Min(0).Max(LastKind).MaxCount(TotalObstacles),
            Field("GoodForSmallSizeTypes", &ObstaclesSettings::GoodForSmallSizeTypes).Min(0).Max(LastKind).MaxCount(TotalObstacles)};
    }
    /// LevelsRange.Max above its Min (the span divides); the paired lists of equal length.
    void Validate(const FieldPath& path) const;
};

} // namespace Game::Configs
