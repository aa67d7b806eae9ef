/*
 * Holds the missions' working state: it points into the settings and owns the player's progress,
 * which it changes in place. Init must come first; it builds the lookup tables, restores the
 * missions stored as active and fills the free places through GetNextActiveMission.
 * AddMissionPoints then adds to an entry, progress is worked out from its points on request, and
 * ClaimMission takes the mission off the active list and adds a sequence step.
 */
#include "features/missions/missions_model.h"

#include <algorithm>

#include "framework/values/list_ext.h"

namespace Tavix::Hyper::Features::Missions {

using Data::MissionData;
using Data::MissionProgressData;

namespace {

/// The seed of the randomised pick: one candidate list always yields one mission.
constexpr std::int32_t SelectionSeed = 0;

} // namespace

void MissionsModel::Init(const Data::MissionsSettings& settings, Data::MissionsUserProgress progress) {
    // Pointers into the settings are kept here and in the tables below, so the settings must
    // outlive the model and their lists must not change until the next Init.
    _settings = &settings;
    _userProgress = std::move(progress);
    _activeMissions.clear();
    _missionsData.clear();
    _catalogueOrder.clear();
    _progressData.clear();
    _progressOrder.clear();
    _rewardsData.clear();
    SelectCurrentSequence();

    for (const MissionData& mission : settings.MissionsData)
        if (_missionsData.emplace(mission.Id, &mission).second) _catalogueOrder.push_back(mission.Id);
    for (const Data::MissionsRewardsData& rewards : settings.RewardsData) _rewardsData.emplace(rewards.Difficulty, &rewards);

    std::vector<MissionProgressData>& entries = _userProgress.MissionsProgress();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (_progressData.emplace(entries[i].MissionId(), i).second) _progressOrder.push_back(i);
    // A catalogue mission without a stored entry gets a new one at the end of the list. The tables
    // hold indexes, not pointers, because this growth can move the entries in memory.
    for (const std::string& id : _catalogueOrder) {
        if (_progressData.contains(id)) continue;
        entries.emplace_back(id);
        _progressData.emplace(id, entries.size() - 1);
        _progressOrder.push_back(entries.size() - 1);
    }

    for (std::size_t index : _progressOrder) {
        const MissionProgressData& entry = entries[index];
        if (entry.IsActive() && FindMission(entry.MissionId())) _activeMissions.push_back(entry.MissionId());
    }
    // With TotalActiveMissions 3 and two restored missions, one more is activated. Restored
    // missions beyond the total stay active, and the loop ends early when no candidate is left.
    while (static_cast<std::int32_t>(_activeMissions.size()) < settings.TotalActiveMissions)
        if (!GetNextActiveMission()) break;
}

void MissionsModel::SelectCurrentSequence() {
    _currentSequence = nullptr;
    // An empty list must leave here: last would be -1, below the lower bound given to clamp. With
    // three sequences, a stored 5 selects index 2 and a stored -1 selects index 0.
    if (!_settings || _settings->SequencesData.empty()) return;
    const auto last = static_cast<std::int32_t>(_settings->SequencesData.size()) - 1;
    _currentSequence = &_settings->SequencesData[static_cast<std::size_t>(std::clamp(_userProgress.CurrentSequence, 0, last))];
}

std::int32_t MissionsModel::TotalSequenceSteps() const { return _currentSequence ? _currentSequence->TotalSteps : 0; }

bool MissionsModel::IsSequenceCompleted() const {
    return _currentSequence && _userProgress.CompletedSteps >= _currentSequence->TotalSteps;
}

std::int64_t MissionsModel::CurrentSequenceReward() const { return _currentSequence ? _currentSequence->Reward : 0; }

Hyper::Game::Data::RewardType MissionsModel::CurrentSequenceRewardType() const {
    return _currentSequence ? _currentSequence->RewardType : Hyper::Game::Data::RewardType::Cash;
}

std::int32_t MissionsModel::CurrentSequenceIndex() const { return _userProgress.CurrentSequence; }

bool MissionsModel::CanClaimSequenceReward() const {
    // The first test also guards the second: a completed sequence implies that _settings is set.
    // With three sequences and CurrentSequence 3, the last one is still selected, so the index
    // test is what refuses its reward a second time.
    return IsSequenceCompleted() &&
           _userProgress.CurrentSequence < static_cast<std::int32_t>(_settings->SequencesData.size());
}

std::optional<std::string> MissionsModel::GetNextActiveMission() {
    struct Candidate {
        MissionProgressData* entry;
        std::int32_t level;
    };
    std::vector<Candidate> candidates;
    for (std::size_t index : _progressOrder) {
        MissionProgressData& entry = _userProgress.MissionsProgress()[index];
        const MissionData* mission = FindMission(entry.MissionId());
        // A level equal to MaxLevel() still qualifies.
        if (!mission || entry.IsActive() || entry.Level() > mission->MaxLevel()) continue;
        candidates.push_back({&entry, entry.Level()});
    }
    if (candidates.empty()) return std::nullopt;
    // Equal levels keep their stored order. Entries A, B, C, D at levels 2, 0, 1, 0 become B, D,
    // C, A: B is taken, or with RandomizeMissions one of B and D.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.level < b.level; });

    MissionProgressData* selected = candidates.front().entry;
    if (_settings->RandomizeMissions) {
        const std::int32_t lowest = candidates.front().level;
        std::erase_if(candidates, [lowest](const Candidate& c) { return c.level != lowest; });
        selected = Tavix::Basics::Extensions::ListExt::GetRandom(candidates, SelectionSeed).entry;
    }
    selected->Start();
    _activeMissions.push_back(selected->MissionId());
    return selected->MissionId();
}

bool MissionsModel::IsMissionActive(std::string_view id) const {
    return std::find(_activeMissions.begin(), _activeMissions.end(), id) != _activeMissions.end();
}

// The exact comparison works because clamp returns 1.0f itself once the points reach the target:
// 150 points of 120 give 1, 30 give 0.25.
bool MissionsModel::IsMissionCompleted(std::string_view id) const { return GetMissionProgress(id) == 1.0f; }

void MissionsModel::AddMissionPoints(std::string_view id, std::int64_t points) {
    if (!FindMission(id)) return;
    if (MissionProgressData* entry = FindProgress(id)) entry->AddPoints(points);
}

const std::string& MissionsModel::GetMissionDescription(std::string_view id) const {
    static const std::string NoDescription;
    const MissionData* mission = FindMission(id);
    return mission ? mission->Description : NoDescription;
}

float MissionsModel::GetMissionProgress(std::string_view id) const {
    const MissionData* mission = FindMission(id);
    const MissionProgressData* entry = FindProgress(id);
    if (!mission || !entry) return 0.0f;
    const auto points = static_cast<float>(entry->Points());
    const auto target = static_cast<float>(mission->GetTargetPoints(entry->Level()));
    if (target <= 0.0f) return points > 0.0f ? 1.0f : 0.0f;
    return std::clamp(points / target, 0.0f, 1.0f);
}

std::int64_t MissionsModel::GetMissionReward(std::string_view id) const {
    const MissionData* mission = FindMission(id);
    const MissionProgressData* entry = FindProgress(id);
    if (!mission || !entry) return 0;
    const auto table = _rewardsData.find(mission->Difficulty);
    if (table == _rewardsData.end() || table->second->RewardsByLevel.empty()) return 0;
    return table->second->GetRewardByLevel(entry->Level());
}

void MissionsModel::ClaimMission(std::string_view id) {
    MissionProgressData* entry = FindProgress(id);
    if (!entry || !FindMission(id)) return;
    entry->Claim();
    // The ID is copied first because the view may refer to a string in this very list, which the
    // erase moves or destroys.
    std::erase(_activeMissions, std::string(id));
    ++_userProgress.CompletedSteps;
}

void MissionsModel::StartNextSequence() {
    ++_userProgress.CurrentSequence;
    SelectCurrentSequence();
}

void MissionsModel::ResetProgressByStartLevel() { ResetProgress(Constants::MissionProgressType::ResetByStartLevel); }

void MissionsModel::ResetProgressByStartTournament() {
    ResetProgress(Constants::MissionProgressType::ResetByStartTournament);
}

void MissionsModel::ResetProgress(Constants::MissionProgressType type) {
    for (const std::string& id : _activeMissions) {
        const MissionData* mission = FindMission(id);
        // FindProgress needs no null test: IDs enter _activeMissions from indexed progress
        // entries. Missions that are not active keep their points, whatever their type.
        if (mission && mission->ProgressType == type) FindProgress(id)->ResetProgress();
    }
}

const MissionData* MissionsModel::FindMission(std::string_view id) const {
    const auto found = _missionsData.find(std::string(id));
    return found == _missionsData.end() ? nullptr : found->second;
}

MissionProgressData* MissionsModel::FindProgress(std::string_view id) {
    const auto found = _progressData.find(std::string(id));
    // The pointer leads into the stored list and is valid until that list grows, so look it up
    // again rather than keep it.
    return found == _progressData.end() ? nullptr : &_userProgress.MissionsProgress()[found->second];
}

const MissionProgressData* MissionsModel::FindProgress(std::string_view id) const {
    const auto found = _progressData.find(std::string(id));
    return found == _progressData.end() ? nullptr : &_userProgress.MissionsProgress()[found->second];
}

} // namespace Tavix::Hyper::Features::Missions
