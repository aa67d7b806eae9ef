#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "game/foundation/constants/level_types.h"
#include "game/foundation/settings/field.h"
#include "game/level/data/level_object_data.h"

namespace Game::DataTypes {

/// One road: its kind, surface shape, length and the objects placed on it.
class RoadData {
public:
    /// The most objects on one road, the longest road in rows and the highest road id.
    static constexpr std::size_t MaxObjects = 1024;
    static constexpr double MaxSteps = 1000.0;
    static constexpr double MaxRoadId = 100000.0;

    RoadData() = default;
    /// An empty road with the id `id`.
    explicit RoadData(std::int32_t id) : _id(id) {}

    /// Unique road id (never negative).
    std::int32_t Id() const { return _id; }
    /// Kind, for road variation.
    Constants::RoadType Type() const { return _type; }
    /// Surface shape.
    Constants::RoadProfileType ProfileType() const { return _profileType; }
    /// Everything placed on the road, in stored order; the editor rewrites it when saving.
    const std::vector<LevelObjectData>& Objects() const { return _objects; }
    std::vector<LevelObjectData>& Objects() { return _objects; }

    void SetType(Constants::RoadType type) { _type = type; }
    void SetProfileType(Constants::RoadProfileType type) { _profileType = type; }

    /// Length of the road in grid rows, as edited.
    std::int32_t Steps = 0;
    /// The road has a lava pool, whose mesh is the resource "Meshes/lava_mesh_<id>".
    bool HasLava = false;

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("_id", &RoadData::_id).Min(0).Max(MaxRoadId),
                          Field("_type", &RoadData::_type),
                          Field("_profileType", &RoadData::_profileType),
                          Field("_objects", &RoadData::_objects).MaxCount(MaxObjects),
                          Field("Steps", &RoadData::Steps).Min(1).Max(MaxSteps),
                          Field("HasLava", &RoadData::HasLava)};
    }

private:
    std::int32_t _id = 0;
    Constants::RoadType _type = Constants::RoadType::Unknown;
    Constants::RoadProfileType _profileType = Constants::RoadProfileType::Flat;
    std::vector<LevelObjectData> _objects;
};

/// The kind the editor gives a road when it saves it, from what stands on it; the first rule
/// that applies wins:
/// - edited while the editor's level number was below TutorialLevels on a regular level:
///   `Tutorial` (a gem-rush level builds only `GemRush` roads, so its roads never are);
/// - a `MobA` on the road: by the column of the `MobA` with the smallest row (the first listed
///   among equal rows): below LeftColumnsEnd `Left`, below CenterColumnsEnd `Center`, else
///   `Right`;
/// - a `Gem` on the road: `GemRush` on a gem-rush level, else `Bonus`;
/// - otherwise `Unknown`.
struct RoadTypeRule {
    static constexpr std::int32_t TutorialLevels = 3;
    static constexpr float LeftColumnsEnd = 3.0f;
    static constexpr float CenterColumnsEnd = 6.0f;

    static Constants::RoadType Classify(const std::vector<LevelObjectData>& objects,
                                        std::int32_t editorLevelNumber,
                                        Constants::LevelType levelType);
};

} // namespace Game::DataTypes
