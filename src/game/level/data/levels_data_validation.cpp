// The load-time content checks of the level data; each fault names the stored place.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "framework/values/enum_extensions.h"
#include "game/level/data/levels_data.h"

namespace Game::Configs {

using Constants::LevelSegmentType;
using Constants::LevelType;

namespace {

// Builds the place of one list entry as faults name it, counted from 0: list "_roads" and index 3
// give "_roads[3]". Calls nest for inner lists.
std::string At(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// Gives an enum value as its underlying number, so a fault shows a number rather than a name.
template <class E>
std::string ValueText(E value) {
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace

// Reads only the stored records, none of the lists or indexes that Initialize builds, so it does
// not depend on Initialize having run. The road pass has to come before the level pass, which
// looks road ids up in the map filled here.
void LevelsData::Validate(const FieldPath& path) const {
    std::unordered_map<std::int32_t, std::size_t> roadPositionById;
    for (std::size_t i = 0; i < _roads.size(); ++i) {
        // emplace leaves an id that is already present untouched, so on a duplicate `existing`
        // still holds the position of the first road with that id, and the message can name both
        // places.
        const auto [existing, added] = roadPositionById.emplace(_roads[i]->Id(), i);
        if (!added)
            path.RejectAt(At("_roads", i) + "._id", "road id " + std::to_string(_roads[i]->Id()) +
                                                        " is used twice (also by " +
                                                        At("_roads", existing->second) + ")");
    }

    std::unordered_map<std::int32_t, std::size_t> profilePositionByType;
    for (std::size_t i = 0; i < _roadProfiles.size(); ++i) {
        // Keyed by the number, since the same map serves the search for absent types below.
        const std::int32_t type = static_cast<std::int32_t>(_roadProfiles[i].Type());
        const auto [existing, added] = profilePositionByType.emplace(type, i);
        if (!added)
            path.RejectAt(At("_roadProfiles", i) + "._type",
                          "road profile type " + std::to_string(type) +
                              " is listed twice (also at " + At("_roadProfiles", existing->second) +
                              ")");
    }
    // The reverse of the duplicate check: walks the enum's values instead of the table, because
    // GetRoadProfile throws for a type without an entry.
    for (Constants::RoadProfileType type :
         Plugins::Tavix::Extensions::EnumExtensions::GetEnumList<Constants::RoadProfileType>())
        if (!profilePositionByType.contains(static_cast<std::int32_t>(type)))
            path.RejectAt("_roadProfiles", "no entry for road profile type " + ValueText(type) +
                                               "; every profile type needs one");

    for (std::size_t l = 0; l < _levels.size(); ++l) {
        const std::vector<DataTypes::LevelSegmentData>& segments = _levels[l]->Segments;
        for (std::size_t s = 0; s < segments.size(); ++s) {
            // Composed from the outside in: level 2, segment 5 gives
            // "_levels[2].Segments[5]._value".
            const std::string value = At(At("_levels", l) + ".Segments", s) + "._value";
            const DataTypes::LevelSegmentData& segment = segments[s];
            // The value is a road id only on Road segments; on other types it means something else
            // or nothing, so it is not looked up.
            if (segment.Type() == LevelSegmentType::Road &&
                !roadPositionById.contains(segment.Value()))
                path.RejectAt(value, "no road with id " + std::to_string(segment.Value()));
            // With ObstacleKinds at 8, kinds 0 to 7 pass, while -1 and 8 are faults.
            if (segment.Type() == LevelSegmentType::Obstacle &&
                (segment.Value() < 0 ||
                 segment.Value() >= DataTypes::LevelSegmentData::ObstacleKinds))
                path.FailAt(value,
                            "must be an obstacle kind from 0 to " +
                                std::to_string(DataTypes::LevelSegmentData::ObstacleKinds - 1));
        }
    }

    const auto countOf = [&](LevelType type) {
        return std::count_if(_levels.begin(), _levels.end(),
                             [&](const auto& level) { return level->Type == type; });
    };
    const auto regular = countOf(LevelType::Regular);
    // With RandomizeFromLevel at 3 the minimum is 4. Three regular levels would leave the rotation
    // empty, and its length is the divisor when a level is picked from it.
    if (regular < MinRegularLevels)
        path.RejectAt("_levels", "holds " + std::to_string(regular) + " regular levels; at least " +
                                     std::to_string(MinRegularLevels) + " are needed (the first " +
                                     std::to_string(RandomizeFromLevel) +
                                     " stay out of the endless rotation)");
    // Gem-rush selection loops over its own list, so regular levels cannot make up for an empty
    // one.
    const auto gemRush = countOf(LevelType::GemRush);
    if (gemRush < MinGemRushLevels)
        path.RejectAt("_levels", "holds " + std::to_string(gemRush) +
                                     " gem-rush levels; at least " +
                                     std::to_string(MinGemRushLevels) + " is needed");

    // Every level needs a row, so the table starts at the first level.
    if (!_difficultyData.empty() && _difficultyData.front().MinLevel() != FirstDifficultyLevel)
        path.FailAt(At("_difficultyData", 0) + "._minLevel",
                    "must be " + std::to_string(FirstDifficultyLevel) + ", so that every level from the first on has a row, not " +
                        std::to_string(_difficultyData.front().MinLevel()));
    // Starts at 1 because each row is compared with the one before it; a table of one row has
    // nothing to compare.
    for (std::size_t i = 1; i < _difficultyData.size(); ++i) {
        const std::int32_t previous = _difficultyData[i - 1].MinLevel();
        // Equal values are faults too: rows starting at 1, 5, 5 fail at index 2.
        if (_difficultyData[i].MinLevel() <= previous)
            path.FailAt(At("_difficultyData", i) + "._minLevel",
                        "must be > " + std::to_string(previous) +
                            " (the rows are in ascending order of _minLevel)");
    }
}

} // namespace Game::Configs
