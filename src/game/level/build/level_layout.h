#pragma once
// The arithmetic of level construction, kept apart from the scene so that it can be checked on
// its own: where a grid cell lies in the world, which colour a mob takes, which obstacle kind a
// platform shows, where the gems of a gem circle go. Level construction and the content checks
// both use it, so the two can never disagree about a level.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/foundation/constants/color_type.h"
#include "game/foundation/constants/level_types.h"
#include "game/foundation/data/gems_circle_pattern.h"
#include "game/level/data/difficulty_data.h"
#include "platform/math/vector3.h"

namespace Game::Controllers::Gameplay::LevelLayout {

/// How road grids map to world space.
struct GridMetrics {
    /// World width of a column, height of a height step, length of a row (before SpeedScale).
    float SizeX = 1.0f;
    float SizeY = 1.0f;
    float SizeZ = 1.0f;
    /// Stretch of every road length along z.
    float SpeedScale = 1.0f;
    /// Number of columns of a road.
    float CellsX = 1.0f;

    /// The x of column 0: the grid is centred on x = 0.
    float OffsetX() const { return (CellsX - 1.0f) * SizeX * 0.5f; }
    /// The local position of grid cell (column, height step, row) on a road whose row 0 lies
    /// at segmentZ.
    Platform::Vector3 ToWorld(Platform::Vector3 grid, float segmentZ) const;
};

/// The colour of a mob of `kind` (MobA, MobB or MobC) on a stretch whose hero colour is
/// `current`: MobA has the current colour, MobB the next in the level's colour order, MobC the
/// one after, wrapping around. `colors` holds the three colours in the level's order.
Constants::ColorType MobColor(std::span<const Constants::ColorType> colors, Constants::ColorType current,
                              Constants::LevelObjectType kind);

/// The colour after `current` in the level's colour order, wrapping around.
Constants::ColorType NextColor(std::span<const Constants::ColorType> colors, Constants::ColorType current);

/// The obstacle kind shown for a segment of kind `segmentKind` on a level of the given rotation
/// iteration: shifted by the iteration, then, from the second iteration on, swapped for its
/// counterpart in the other size list when the hero at this point is big (scale at least
/// `bigSize`) and the kind suits small heroes, or the other way round.
std::int32_t ObstacleKind(std::int32_t segmentKind, std::int32_t iteration, float heroScale, float bigSize,
                          std::span<const std::int32_t> goodForBig, std::span<const std::int32_t> goodForSmall);

/// The kind of the i-th mob on a rotating circle: MobA for odd i, MobB for even i divisible by
/// 3, MobC for the other even i.
Constants::LevelObjectType CircleMobKind(std::int32_t index);

/// Appends the gem positions of `pattern` around `centre` to `positions`: for each ring (radius,
/// count) in order, count gems evenly spaced, the first straight ahead. Square patterns place
/// none.
void AppendGemPositions(const DataTypes::GemsCirclePattern& pattern, Platform::Vector3 centre,
                        std::vector<Platform::Vector3>& positions);

/// The row of the difficulty table for the level shown to players as `levelFromOne`: the last
/// row whose MinLevel is at most that number; none when no row applies.
const DataTypes::DifficultyData* DifficultyRowFor(std::span<const DataTypes::DifficultyData> rows,
                                                  std::int32_t levelFromOne);

/// The number of gem-rush levels reached before the one played after regular level
/// `modelLevel` (from 0), that is the gem-rush level to build.
std::int32_t GemRushLevelNumber(std::int32_t modelLevel, std::int32_t levelsBetweenGemRush);

/// The key under which a mob row at z counts once towards the level budget: z rounded to the
/// nearest integer, halves to even.
std::int32_t RowKey(float z);

} // namespace Game::Controllers::Gameplay::LevelLayout
