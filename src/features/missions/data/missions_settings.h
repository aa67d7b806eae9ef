#pragma once
// The missions module's designer data (assets/settings/MissionsSettings.json): the catalogue of
// missions, how many are active at once, the sequences that group claimed missions and the
// reward tables by difficulty. The host's settings reader checks the stored form (ranges,
// non-empty lists, unique IDs) when the asset loads.

#include <cstdint>
#include <string>
#include <vector>

#include "features/data/reward_type.h"
#include "features/missions/constants/missions_constants.h"

namespace Tavix::Hyper::Features::Missions::Data {

/// A sequence of claimed missions with its reward. TotalSteps counts the claims of the whole
/// installation (CompletedSteps is never reset), so the sequences' totals grow from one to the
/// next: 3, 8, 15, ...
struct MissionsSequenceData {
    std::int32_t TotalSteps = 0;
    std::int64_t Reward = 0;
    Hyper::Game::Data::RewardType RewardType = Hyper::Game::Data::RewardType::Cash;
};

struct MissionsRewardsData {
    Constants::MissionDifficulty Difficulty = Constants::MissionDifficulty::Easy;
    std::vector<std::int64_t> RewardsByLevel;

    /// The reward of a mission claimed at `level`, the table's ends holding beyond them.
    std::int64_t GetRewardByLevel(std::int32_t level) const;
};

struct MissionData {
    /// The largest mission level of an endless mission.
    static constexpr std::int32_t EndlessMaxLevel = 2147483647;

    std::string Id;
    std::string Description;
    Constants::MissionDifficulty Difficulty = Constants::MissionDifficulty::Easy;
    Constants::MissionProgressType ProgressType = Constants::MissionProgressType::Cumulative;
    bool IsEndless = false;
    /// Target growth per level beyond the table, for an endless mission.
    std::int64_t EndlessIncrement = 0;
    /// The point target of each mission level (index = level).
    std::vector<std::int64_t> TargetPoints;

    /// EndlessMaxLevel for an endless mission, else the last index of TargetPoints.
    std::int32_t MaxLevel() const;
    /// The target at `level`: the table's entry (the first for a negative level), beyond the
    /// table its last entry plus EndlessIncrement per level past it for an endless mission.
    std::int64_t GetTargetPoints(std::int32_t level) const;
};

struct MissionsSettings {
    /// The start screen shows the missions button, and the module runs, only when set.
    bool Enabled = false;
    /// Announce completed missions through the notifier.
    bool EnableNotifier = false;
    /// Pick among the lowest-level candidates (deterministically) when activating.
    bool RandomizeMissions = false;
    /// Missions kept active at once (3 … 10).
    std::int32_t TotalActiveMissions = 0;
    std::vector<MissionsSequenceData> SequencesData;
    std::vector<MissionData> MissionsData;
    std::vector<MissionsRewardsData> RewardsData;
};

} // namespace Tavix::Hyper::Features::Missions::Data
