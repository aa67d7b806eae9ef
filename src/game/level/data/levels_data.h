#pragma once
// All level content: the difficulty table, the levels, the road profiles and the roads, stored
// in assets/levels/LevelsData.json under the field names below. It also decides which level is
// played for a level number: the levels in authoring order first, then an endless rotation
// through a fixed shuffle of the regular levels after the first RandomizeFromLevel, in which
// roads are swapped for other roads of their kind. The same number always gives the same level
// and roads, on every start.
//
// Calling order: Initialize() once the asset is loaded (and again after the editor has added
// levels, to let them join the rotation); then for each level to build: GetTotalLevels,
// GetLevelData, GetRegularLevelIteration, then, when the level number is not below the total,
// UpdateRoadIndices (regular) or UpdateGemRushRoadIndices (gem rush), then each road segment
// through GetRandomRoadData(id) (varied) or GetRoadData(id), in segment order.
//
// The records are owned here and never move: every list and index refers to the same objects,
// so a change made through one is seen through all.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "game/foundation/constants/level_types.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "game/level/data/difficulty_data.h"
#include "game/level/data/level_data.h"
#include "game/level/data/road_data.h"
#include "game/level/data/road_profile_data.h"
#include "game/level/data/roads_bundle.h"

namespace Game::Configs {

class LevelsData {
public:
    /// Leading regular levels kept out of the endless rotation.
    static constexpr std::int32_t RandomizeFromLevel = 3;
    /// A road takes part in road variation only with at least this many steps.
    static constexpr std::int32_t MinStepsForRandomizer = 5;
    /// Seed of the shuffles of the rotation and of the road bundles.
    static constexpr std::int32_t ShuffleSeed = 1;
    /// Fewest levels of each type an asset may hold: the rotation needs one level after the
    /// leading ones, and gem-rush selection needs one level to loop over.
    static constexpr std::int32_t MinRegularLevels = RandomizeFromLevel + 1;
    static constexpr std::int32_t MinGemRushLevels = 1;
    static constexpr std::string_view AssetPath = "levels/LevelsData.json";
    /// The _minLevel of the first difficulty row: the first level, counted from 1.
    static constexpr std::int32_t FirstDifficultyLevel = 1;
    /// The most difficulty rows, levels and roads.
    static constexpr std::size_t MaxDifficultyRows = 1000;
    static constexpr std::size_t MaxLevels = 1000;
    static constexpr std::size_t MaxRoads = 10000;

    using LevelList = std::vector<DataTypes::LevelData*>;

    /// Builds the run-time lists, indexes and road bundles from the stored records; bundle
    /// counters start at 0. std::invalid_argument for a road id or profile type given twice.
    void Initialize();

    /// The difficulty table, ascending by MinLevel.
    const std::vector<Game::DataTypes::DifficultyData>& DifficultyData() const {
        return _difficultyData;
    }
    /// Every level of both types in authoring order.
    const std::vector<std::unique_ptr<DataTypes::LevelData>>& Levels() const { return _levels; }
    /// One profile per road profile type.
    const std::vector<DataTypes::RoadProfileData>& RoadProfiles() const { return _roadProfiles; }
    /// Every road of every level, in stored order, then the roads the editor created.
    const std::vector<std::unique_ptr<DataTypes::RoadData>>& Roads() const { return _roads; }

    /// The regular or gem-rush levels in order; none for any other value.
    const LevelList* GetLevelsList(Constants::LevelType levelType) const;
    /// Number of levels of that type; 0 for any other value.
    std::int32_t GetTotalLevels(Constants::LevelType levelType) const;
    /// The level to play for `levelNumber` (from 0): gem rush loops over the gem-rush levels;
    /// regular levels come in order, then from the rotation at levelNumber modulo its length.
    /// None for any other type. std::out_of_range for a negative regular level number.
    const DataTypes::LevelData* GetLevelData(std::int32_t levelNumber,
                                             Constants::LevelType levelType) const;
    /// The level at exactly that position of its type's list, for editing; std::out_of_range
    /// outside the list.
    DataTypes::LevelData& GetEditorLevelData(std::int32_t levelNumber,
                                             Constants::LevelType levelType);
    /// Appends a new empty level of that type (regular or gem rush; any other value does
    /// nothing). Its Id stays 0 and it joins the rotation at the next Initialize.
    void CreateNewLevel(Constants::LevelType levelType);
    /// How often the rotation has wrapped at `levelNumber`: 0 below the number of regular
    /// levels, otherwise levelNumber / (rotation length), rounded down.
    std::int32_t GetRegularLevelIteration(std::int32_t levelNumber) const;

    /// The profile of that type; std::out_of_range when the table has none.
    const DataTypes::RoadProfileData& GetRoadProfile(Constants::RoadProfileType type) const;

    /// A new empty road under the next free id, added to the roads.
    DataTypes::RoadData& CreateRoadData();
    /// Whether a road with that id exists.
    bool HasRoadData(std::int32_t id) const;
    /// The road with that id; std::out_of_range for an unknown id.
    DataTypes::RoadData& GetRoadData(std::int32_t id);
    const DataTypes::RoadData& GetRoadData(std::int32_t id) const;
    /// The road to build in place of road `id` on a varied level: the road itself when its type
    /// is Unknown or its bundle is empty, otherwise the next road of its type's bundle.
    const DataTypes::RoadData& GetRandomRoadData(std::int32_t id);
    /// The next road of that type's bundle; none when the bundle is empty.
    const DataTypes::RoadData* GetRandomRoadData(Constants::RoadType type);
    /// Positions every bundle counter for the varied regular level `levelNumber`.
    void UpdateRoadIndices(std::int32_t levelNumber);
    /// Positions the GemRush bundle counter for the varied gem-rush level `levelNumber`.
    void UpdateGemRushRoadIndices(std::int32_t levelNumber);

    /// The bundle of that road type.
    const DataTypes::RoadsBundle& GetRoadsBundle(Constants::RoadType type) const;
    /// The rotation: the regular levels after the leading ones, in their fixed shuffled order.
    const LevelList& ShuffledRegularLevels() const { return _shuffledRegularLevels; }

    static constexpr auto Fields() {
        return std::tuple{Field("_difficultyData", &LevelsData::_difficultyData).NonEmpty().MaxCount(MaxDifficultyRows),
                          Field("_levels", &LevelsData::_levels).MaxCount(MaxLevels),
                          Field("_roadProfiles", &LevelsData::_roadProfiles),
                          Field("_roads", &LevelsData::_roads).MaxCount(MaxRoads)};
    }

    /// Load-time content checks: road ids unique and never negative, every profile type listed
    /// once, road segments naming existing roads, obstacle kinds in range, enough levels of
    /// each type, difficulty rows in ascending order.
    void Validate(const FieldPath& path) const;

private:
    void RequireInitialized(std::string_view operation) const;
    void RequireRotation(std::string_view operation) const;
    void InitLevels();
    void InitRoads();
    void InitProfiles();
    DataTypes::RoadsBundle& Bundle(Constants::RoadType type);

    std::vector<Game::DataTypes::DifficultyData> _difficultyData;
    std::vector<std::unique_ptr<DataTypes::LevelData>> _levels;
    std::vector<DataTypes::RoadProfileData> _roadProfiles;
    std::vector<std::unique_ptr<DataTypes::RoadData>> _roads;

    bool _isInitialized = false;
    std::unordered_map<std::int32_t, DataTypes::RoadData*> _roadsById;
    std::map<Constants::RoadProfileType, const DataTypes::RoadProfileData*> _roadProfileDataByType;
    std::map<Constants::RoadType, DataTypes::RoadsBundle> _roadsBundleByType;
    std::int32_t _lastRoadId = 0;
    LevelList _regularLevels;
    LevelList _gemRushLevels;
    LevelList _shuffledRegularLevels;
};

} // namespace Game::Configs
