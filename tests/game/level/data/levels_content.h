/*
 * Builds small sets of level data for tests in the JSON form that the settings loader reads. Tests
 * describe content as Level and Road values; StoredLevels turns these into a JSON document, and
 * MakeLevels parses its text and initialises the result. Going through the text means test content
 * meets the loader's own checks, and a test can also take the JSON and spoil one field before
 * parsing it.
 */
#pragma once
// Level content for tests, written in the stored form and read through the loader.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/settings/settings_loader.h"
#include "game/level/data/levels_data.h"

namespace LevelsTest {

using Game::Constants::LevelSegmentType;
using Game::Constants::LevelType;
using Game::Constants::RoadProfileType;
using Game::Constants::RoadType;

struct Road {
    std::int32_t id;
    RoadType type = RoadType::Unknown;
    // By default a road has just enough steps to enter the bundle of its kind; one step fewer
    // keeps it out.
    std::int32_t steps = Game::Configs::LevelsData::MinStepsForRandomizer;
    bool hasLava = false;
};

struct Level {
    LevelType type = LevelType::Regular;
    std::vector<std::pair<LevelSegmentType, std::int32_t>> segments = {};
};

/// The fewest levels content may hold, all empty: four regular levels and one gem-rush level.
inline std::vector<Level> FewestLevels() {
    // The first three regular levels stay out of the rotation, so this content gives a rotation of
    // one level.
    return {{LevelType::Regular},
            {LevelType::Regular},
            {LevelType::Regular},
            {LevelType::Regular},
            {LevelType::GemRush}};
}

constexpr std::int32_t ProfileTypes = 7;

inline nlohmann::json StoredLevels(const std::vector<Level>& levels,
                                   const std::vector<Road>& roads) {
    nlohmann::json json;
    json["_difficultyData"] = {{{"_minLevel", 1}, {"_bossLevelDelta", 2}, {"_heroSpeed", 7.5}}};
    json["_levels"] = nlohmann::json::array();
    for (const Level& level : levels) {
        // Made an array up front so that a level without segments is stored as [] and not as null,
        // which an untouched json value would give.
        nlohmann::json segments = nlohmann::json::array();
        for (const auto& [type, value] : level.segments)
            segments.push_back({{"_type", static_cast<int>(type)}, {"_value", value}});
        // Each id is stored as 0; Initialize then numbers the levels by their place in the list.
        json["_levels"].push_back(
            {{"Id", 0}, {"Type", static_cast<int>(level.type)}, {"Segments", segments}});
    }
    json["_roadProfiles"] = nlohmann::json::array();
    // The loader wants an entry for each profile type. The mesh names carry the type number, so a
    // test can tell which entry a lookup returned.
    for (int type = 0; type < ProfileTypes; ++type)
        json["_roadProfiles"].push_back(
            {{"_type", type},
             {"_mesh", "Meshes/road_" + std::to_string(type)},
             {"_colliderMesh", "Meshes/collider_" + std::to_string(type)}});
    json["_roads"] = nlohmann::json::array();
    for (const Road& road : roads)
        json["_roads"].push_back({{"_id", road.id},
                                  {"_type", static_cast<int>(road.type)},
                                  {"_profileType", 0},
                                  {"_objects", nlohmann::json::array()},
                                  {"Steps", road.steps},
                                  {"HasLava", road.hasLava}});
    return json;
}

/// Loaded and initialised level data.
inline Game::Configs::LevelsData MakeLevels(const std::vector<Level>& levels,
                                            const std::vector<Road>& roads) {
    auto data = Game::Configs::ParseSettings<Game::Configs::LevelsData>(
        StoredLevels(levels, roads).dump(), "LevelsData.json");
    data.Initialize();
    return data;
}

} // namespace LevelsTest
