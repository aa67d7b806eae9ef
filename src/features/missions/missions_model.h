#pragma once
// The missions module's state, shared by its controllers: the catalogue by ID, the stored
// progress (mutated in place; the caller saves it), the active missions and the current
// sequence.
//
// Entries that cannot be used are skipped, never a failure: a stored entry whose mission has
// left the catalogue stays in the record unchanged (it comes back if the mission does) but is
// never active, selected or reset; of entries sharing an ID, in the catalogue, the reward tables
// or the stored list, the first counts and the others are ignored (the stored ones are kept).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "features/missions/data/missions_settings.h"
#include "features/missions/data/missions_user_progress.h"

namespace Tavix::Hyper::Features::Missions {

class MissionsModel {
public:
    void Init(const Data::MissionsSettings& settings, Data::MissionsUserProgress progress);

    Data::MissionsUserProgress& UserProgress() { return _userProgress; }
    const Data::MissionsUserProgress& UserProgress() const { return _userProgress; }

    std::int32_t CompletedSequenceSteps() const { return _userProgress.CompletedSteps; }
    std::int32_t TotalSequenceSteps() const;
    bool IsSequenceCompleted() const;
    std::int64_t CurrentSequenceReward() const;
    Hyper::Game::Data::RewardType CurrentSequenceRewardType() const;
    /// The current sequence's index, as players count it from 0 (the last one past the end).
    std::int32_t CurrentSequenceIndex() const;
    /// The current sequence is completed and its reward not yet taken (after the last
    /// sequence's reward there is none to take).
    bool CanClaimSequenceReward() const;

    /// Activates one more mission and returns its ID; none when no mission can be activated.
    std::optional<std::string> GetNextActiveMission();
    /// The active missions, in the order they became active.
    const std::vector<std::string>& ActiveMissions() const { return _activeMissions; }
    bool IsMissionActive(std::string_view id) const;
    bool IsMissionCompleted(std::string_view id) const;
    void AddMissionPoints(std::string_view id, std::int64_t points);
    /// The mission's description; "" for an ID that is not in the catalogue.
    const std::string& GetMissionDescription(std::string_view id) const;
    /// Points over the target of the mission's level, within 0 … 1. A target of 0 gives 0
    /// without points and 1 with any, never a NaN. 0 for an unknown ID.
    float GetMissionProgress(std::string_view id) const;
    /// The reward at the mission's level from its difficulty's table; 0 for an unknown ID or a
    /// difficulty without a table.
    std::int64_t GetMissionReward(std::string_view id) const;
    /// The kind of reward missions pay (that of the reward tables: cash).
    static constexpr Hyper::Game::Data::RewardType MissionRewardType = Hyper::Game::Data::RewardType::Cash;

    /// The entry goes up a level, inactive with 0 points; CompletedSteps + 1. Pays nothing,
    /// activates nothing, saves nothing.
    void ClaimMission(std::string_view id);
    /// CurrentSequence + 1; the sequence used is clamped to the last.
    void StartNextSequence();
    void ResetProgressByStartLevel();
    void ResetProgressByStartTournament();

private:
    const Data::MissionData* FindMission(std::string_view id) const;
    Data::MissionProgressData* FindProgress(std::string_view id);
    const Data::MissionProgressData* FindProgress(std::string_view id) const;
    void SelectCurrentSequence();
    void ResetProgress(Constants::MissionProgressType type);

    const Data::MissionsSettings* _settings = nullptr;
    Data::MissionsUserProgress _userProgress;
    const Data::MissionsSequenceData* _currentSequence = nullptr;
    std::vector<std::string> _activeMissions;
    std::unordered_map<std::string, const Data::MissionData*> _missionsData;
    /// Catalogue IDs in catalogue order (the map above does not keep it).
    std::vector<std::string> _catalogueOrder;
    /// Index into missionsProgress of the first entry of each ID.
    std::unordered_map<std::string, std::size_t> _progressData;
    std::vector<std::size_t> _progressOrder;
    std::unordered_map<Constants::MissionDifficulty, const Data::MissionsRewardsData*> _rewardsData;
};

} // namespace Tavix::Hyper::Features::Missions
