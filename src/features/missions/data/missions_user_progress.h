#pragma once
// The missions module's stored progress (the local data store keeps it under
// "Tavix.Hyper.Features.Missions.Data.MissionsUserProgress") and the payload of MissionUpdated.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/values/json_record.h"

namespace Tavix::Hyper::Features::Missions::Data {

class MissionProgressData {
public:
    MissionProgressData() = default;
    explicit MissionProgressData(std::string missionId) : _missionId(std::move(missionId)) {}

    bool IsActive() const { return _isActive; }
    const std::string& MissionId() const { return _missionId; }
    std::int32_t Level() const { return _level; }
    std::int64_t Points() const { return _points; }

    void Start() { _isActive = true; }
    /// Points to 0, inactive, one level up.
    void Claim() {
        _points = 0;
        _isActive = false;
        ++_level;
    }
    void AddPoints(std::int64_t points) { _points += points; }
    void ResetProgress() { _points = 0; }

    TAVIX_JSON_RECORD_INTRUSIVE(MissionProgressData, _isActive, _missionId, _level, _points)

private:
    bool _isActive = false;
    std::string _missionId;
    std::int32_t _level = 0;
    std::int64_t _points = 0;
};

struct MissionsUserProgress {
    /// One entry per mission ever seen.
    std::vector<MissionProgressData> missionsProgress;
    std::int32_t CurrentSequence = 0;
    /// Missions claimed so far; never reset.
    std::int32_t CompletedSteps = 0;

    std::vector<MissionProgressData>& MissionsProgress() { return missionsProgress; }
    const std::vector<MissionProgressData>& MissionsProgress() const { return missionsProgress; }
};

TAVIX_JSON_RECORD(MissionsUserProgress, missionsProgress, CurrentSequence, CompletedSteps)

struct MissionsStepUpdateData {
    MissionsStepUpdateData() = default;
    MissionsStepUpdateData(std::string id, std::int64_t points) : Id(std::move(id)), Points(points) {}

    std::string Id;
    std::int64_t Points = 0;
};

} // namespace Tavix::Hyper::Features::Missions::Data
