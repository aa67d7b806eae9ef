/*
 * Turns a level number into an obstacle kind's cycle length by linear interpolation, and checks
 * the rules that span several fields. GetCycleLength relies on Validate having accepted the
 * settings.
 */
#include "game/gameplay/obstacles/obstacles_settings.h"

#include <stdexcept>
#include <string>

#include "game/foundation/settings/record_checks.h"

namespace Game::Configs {

float ObstaclesSettings::GetCycleLength(std::int32_t kind, std::int32_t level) const {
    if (kind < 0 || static_cast<std::size_t>(kind) >= TotalObstacles)
        throw std::out_of_range("ObstaclesSettings.GetCycleLength: obstacle kind " + std::to_string(kind) +
                                " is not one of 0-" + std::to_string(TotalObstacles - 1));
    const float span = static_cast<float>(LevelsRange.Max - LevelsRange.Min);
    // Both operands are floats, so the fraction survives. For levels 0-10 and a range from 20 to
    // 10, level 5 gives 0.5 and a length of 15; level 25 clamps to 10 and gives 10.
    const float progress = static_cast<float>(LevelsRange.Clamp(level) - LevelsRange.Min) / span;
    const auto& range = ObstacleRanges[static_cast<std::size_t>(kind)];
    return range.Min + (range.Max - range.Min) * progress;
}

void ObstaclesSettings::Validate(const FieldPath& path) const {
    if (LevelsRange.Max <= LevelsRange.Min)
        path.FailAt("LevelsRange.Max", "must be > LevelsRange.Min (" + std::to_string(LevelsRange.Min) + "), not " +
                                           std::to_string(LevelsRange.Max));
    // Entries are paired by index, so a longer list would hold kinds without a partner.
    RequireSameLength(path, "GoodForBigSizeTypes", GoodForBigSizeTypes, "GoodForSmallSizeTypes", GoodForSmallSizeTypes);
}

} // namespace Game::Configs
