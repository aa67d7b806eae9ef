/*
 * Looks up rewards and point targets by mission level, holding to a table's ends outside its
 * range, except that endless missions' targets go on past the last entry.
 */
#include "features/missions/data/missions_settings.h"

#include <algorithm>
#include <stdexcept>

namespace Tavix::Hyper::Features::Missions::Data {

std::int64_t MissionsRewardsData::GetRewardByLevel(std::int32_t level) const {
    if (RewardsByLevel.empty())
        throw std::out_of_range("MissionsRewardsData: the reward table of difficulty " +
                                std::to_string(static_cast<int>(Difficulty)) + " is empty");
    const std::int64_t last = static_cast<std::int64_t>(RewardsByLevel.size()) - 1;
    return RewardsByLevel[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 0, last))];
}

// Gives -1 for a mission that is not endless and has no targets.
std::int32_t MissionData::MaxLevel() const {
    if (IsEndless) return EndlessMaxLevel;
    return static_cast<std::int32_t>(TargetPoints.size()) - 1;
}

std::int64_t MissionData::GetTargetPoints(std::int32_t level) const {
    if (TargetPoints.empty()) throw std::out_of_range("MissionData '" + Id + "': TargetPoints is empty");
    const std::int32_t last = static_cast<std::int32_t>(TargetPoints.size()) - 1;
    if (level <= last) return TargetPoints[static_cast<std::size_t>(std::max(level, 0))];
    const std::int64_t top = TargetPoints.back();
    // With targets 10, 20, 30 and an increment of 5, level 4 is two past the last index, 2: 30 + 5
    // * 2 = 40, or 30 if not endless.
    return IsEndless ? top + EndlessIncrement * (static_cast<std::int64_t>(level) - last) : top;
}

} // namespace Tavix::Hyper::Features::Missions::Data
