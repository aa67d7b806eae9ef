/*
 * Computes placement and selection results for level building from the arguments alone: no
 * function keeps state, so the order of calls does not matter, and AppendGemPositions is the one
 * that writes to something of the caller's. Both colour functions go through ColorAfter, which
 * finds the current colour with IndexOf and steps on cyclically. ObstacleKind uses PositionIn to
 * pair two lists by index.
 */
#include "game/level/build/level_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "framework/values/rounding.h"
#include "game/level/data/level_segment_data.h"
#include "platform/math/quaternion.h"

namespace Game::Controllers::Gameplay::LevelLayout {

namespace {

constexpr float FullTurnDegrees = 360.0f;
constexpr std::int32_t TotalObstacles = DataTypes::LevelSegmentData::ObstacleKinds;
constexpr std::int32_t ColorOrderStepsForMobC = 2;

// A colour that is not in the list gets index 0, the same as the first colour, so callers cannot
// tell the two apart.
std::size_t IndexOf(std::span<const Constants::ColorType> colors, Constants::ColorType color) {
    const auto found = std::find(colors.begin(), colors.end(), color);
    return found == colors.end() ? 0 : static_cast<std::size_t>(found - colors.begin());
}

Constants::ColorType ColorAfter(std::span<const Constants::ColorType> colors, Constants::ColorType current,
                                std::size_t steps) {
    // Guards the modulo below against a size of zero. With three colours, the last one (index 2)
    // and 2 steps give 4 % 3 = 1, the middle colour.
    if (colors.empty()) return current;
    return colors[(IndexOf(colors, current) + steps) % colors.size()];
}

std::optional<std::size_t> PositionIn(std::span<const std::int32_t> list, std::int32_t kind) {
    const auto found = std::find(list.begin(), list.end(), kind);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

} // namespace

Platform::Vector3 GridMetrics::ToWorld(Platform::Vector3 grid, float segmentZ) const {
    // Only the row is stretched by SpeedScale; segmentZ is added as it is and must already be in
    // world units. With 9 columns of width 0.875 the offset is 3.5, so column 0 lies at x -3.5 and
    // column 8 at 3.5.
    return {SizeX * grid.x - OffsetX(), SizeY * grid.y, segmentZ + SizeZ * SpeedScale * grid.z};
}

Constants::ColorType MobColor(std::span<const Constants::ColorType> colors, Constants::ColorType current,
                              Constants::LevelObjectType kind) {
    switch (kind) {
    case Constants::LevelObjectType::MobB: return ColorAfter(colors, current, 1);
    case Constants::LevelObjectType::MobC: return ColorAfter(colors, current, ColorOrderStepsForMobC);
    default: return current;
    }
}

Constants::ColorType NextColor(std::span<const Constants::ColorType> colors, Constants::ColorType current) {
    return ColorAfter(colors, current, 1);
}

std::int32_t ObstacleKind(std::int32_t segmentKind, std::int32_t iteration, float heroScale, float bigSize,
                          std::span<const std::int32_t> goodForBig, std::span<const std::int32_t> goodForSmall) {
    // Kinds and iterations are never negative in validated data; the double modulo keeps a
    // negative sum in range all the same.
    std::int32_t kind = ((segmentKind + iteration) % TotalObstacles + TotalObstacles) % TotalObstacles;
    if (iteration == 0) return kind;
    const bool isBig = heroScale >= bigSize;
    std::span<const std::int32_t> from = isBig ? goodForSmall : goodForBig;
    std::span<const std::int32_t> to = isBig ? goodForBig : goodForSmall;
    // The lists are paired by index: a kind at position 2 of one becomes the entry at position 2
    // of the other. A kind that is not listed, or whose position the other list is too short for,
    // stays as it is.
    if (const auto position = PositionIn(from, kind); position && *position < to.size()) kind = to[*position];
    return kind;
}

Constants::LevelObjectType CircleMobKind(std::int32_t index) {
    constexpr std::int32_t EveryThird = 3;
    // From index 0 the order is MobB, MobA, MobC, MobA, MobC, MobA, and then it repeats every six.
    if (index % 2 != 0) return Constants::LevelObjectType::MobA;
    return index % EveryThird == 0 ? Constants::LevelObjectType::MobB : Constants::LevelObjectType::MobC;
}

void AppendGemPositions(const DataTypes::GemsCirclePattern& pattern, Platform::Vector3 centre,
                        std::vector<Platform::Vector3>& positions) {
    if (pattern.Type != Constants::GemsCirclePatternType::Circle) return;
    for (const Platform::Vector2& ring : pattern.Circles) {
        // The fraction is cut off, and a count below 1 skips the loop, so the division by count
        // never meets zero. Four gems stand at 0, 90, 180 and 270 degrees, all at the height of
        // the centre.
        const auto count = static_cast<std::int32_t>(ring.y);
        for (std::int32_t b = 0; b < count; ++b) {
            const float degrees = FullTurnDegrees / static_cast<float>(count) * static_cast<float>(b);
            const Platform::Vector3 offset =
                Platform::Quaternion::AngleAxis(degrees, Platform::Vector3{0, 1, 0}) * Platform::Vector3{0, 0, ring.x};
            positions.push_back(centre + offset);
        }
    }
}

const DataTypes::DifficultyData* DifficultyRowFor(std::span<const DataTypes::DifficultyData> rows,
                                                  std::int32_t levelFromOne) {
    // Searching from the back finds the highest applicable MinLevel only if the rows are in
    // ascending order. The returned pointer refers into the caller's table and lives no longer
    // than it.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (row->MinLevel() <= levelFromOne) return &*row;
    return nullptr;
}

std::int32_t GemRushLevelNumber(std::int32_t modelLevel, std::int32_t levelsBetweenGemRush) {
    // With 5 levels between gem rushes, model level 4 gives 0 and 9 gives 1; levels before 4 give
    // -1. The max keeps a setting of 0 from dividing by zero.
    return (modelLevel + 1) / std::max(levelsBetweenGemRush, 1) - 1;
}

std::int32_t RowKey(float z) { return Tavix::Basics::RoundToInt(z); }

} // namespace Game::Controllers::Gameplay::LevelLayout
