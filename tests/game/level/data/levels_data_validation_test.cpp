/*
 * Spoils one valid set of levels in many ways and expects parsing to stop with a SettingsError
 * whose text names the exact place, then takes the shipped level data through load, write, parse
 * and write again. ValidContent is the base, and each BadContent row changes a fresh copy of it.
 * Messages are compared whole, so rewording one in the loader means changing its row here. The
 * shipped data is found through the RUNNER_ASSETS environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/settings/settings_writer.h"
#include "levels_content.h"

namespace {

using namespace LevelsTest;
using Game::Configs::LevelsData;
using Game::Configs::SettingsError;
using Json = nlohmann::json;

// Only a label: the parser gets its text from memory and puts this name before the message.
constexpr const char* FileName = "assets/levels/LevelsData.json";

// Holds the fewest levels that load, four regular and one gem-rush, so removing or retyping one is
// enough to break a count. Obstacle kind 7 is the top of the range 0 to 7, and the road ids 5 and
// 6 differ from the indexes 0 and 1, which shows whether a message mixes them up.
Json ValidContent() {
    const Level regular{LevelType::Regular,
                        {{LevelSegmentType::Road, 5}, {LevelSegmentType::Obstacle, 7}}};
    Json json = StoredLevels(
        {regular, regular, regular, regular, {LevelType::GemRush, {{LevelSegmentType::Road, 6}}}},
        {{5, RoadType::Center}, {6, RoadType::GemRush}});
    // Gives the case with a negative row an object to change.
    json["_roads"][0]["_objects"].push_back(
        {{"_type", 1}, {"_gridPosition", {{"x", 4}, {"y", 0}, {"z", 2}}}});
    return json;
}

struct BadContent {
    const char* name;
    std::function<void(Json&)> change;
    // The message without the file name and the colon that go before it.
    std::string detail;
};

TEST(LevelsDataValidationTest, BadContentStopsLoadingNamingTheLevelSegmentOrRoad) {
    const std::vector<BadContent> cases = {
        {"unknown road", [](Json& j) { j["_levels"][3]["Segments"][0]["_value"] = 17; },
         "_levels[3].Segments[0]._value: no road with id 17"},
        {"obstacle kind too big", [](Json& j) { j["_levels"][2]["Segments"][1]["_value"] = 8; },
         "_levels[2].Segments[1]._value must be an obstacle kind from 0 to 7"},
        {"negative obstacle kind", [](Json& j) { j["_levels"][0]["Segments"][1]["_value"] = -1; },
         "_levels[0].Segments[1]._value must be an obstacle kind from 0 to 7"},
        {"unknown segment type", [](Json& j) { j["_levels"][1]["Segments"][0]["_type"] = 9; },
         "_levels[1].Segments[0]._type must be one of 0, 1, 2, 3, 4, 5, 6, 7, not 9"},
        {"road id twice", [](Json& j) { j["_roads"][1]["_id"] = 5; },
         "_roads[1]._id: road id 5 is used twice (also by _roads[0])"},
        {"negative road id", [](Json& j) { j["_roads"][0]["_id"] = -1; },
         "_roads[0]._id must be >= 0"},
        {"road without steps", [](Json& j) { j["_roads"][1]["Steps"] = 0; },
         "_roads[1].Steps must be >= 1"},
        {"object before the road",
         [](Json& j) { j["_roads"][0]["_objects"][0]["_gridPosition"]["z"] = -1; },
         "_roads[0]._objects[0]._gridPosition.z must be >= 0"},
        {"profile twice", [](Json& j) { j["_roadProfiles"][1]["_type"] = 0; },
         "_roadProfiles[1]._type: road profile type 0 is listed twice (also at _roadProfiles[0])"},
        {"profile missing", [](Json& j) { j["_roadProfiles"].erase(6); },
         "_roadProfiles: no entry for road profile type 6; every profile type needs one"},
        {"profile without mesh", [](Json& j) { j["_roadProfiles"][2]["_mesh"] = ""; },
         "_roadProfiles[2]._mesh must not be empty"},
        {"three regular levels", [](Json& j) { j["_levels"].erase(0); },
         "_levels: holds 3 regular levels; at least 4 are needed (the first 3 stay out of the "
         "endless rotation)"},
        {"no gem-rush level", [](Json& j) { j["_levels"][4]["Type"] = 0; },
         "_levels: holds 0 gem-rush levels; at least 1 is needed"},
        {"difficulty out of order",
         [](Json& j) {
             // The rows become 1, 5, 5. The first is valid, so the fault lies at index 2, where 5
             // is not greater than the 5 before it.
             j["_difficultyData"][0]["_minLevel"] = 1;
             j["_difficultyData"].push_back({{"_minLevel", 5}, {"_bossLevelDelta", 1}, {"_heroSpeed", 8}});
             j["_difficultyData"].push_back({{"_minLevel", 5}, {"_bossLevelDelta", 1}, {"_heroSpeed", 8}});
         },
         "_difficultyData[2]._minLevel must be > 5 (the rows are in ascending order of _minLevel)"},
        {"no row for the first level", [](Json& j) { j["_difficultyData"][0]["_minLevel"] = 5; },
         "_difficultyData[0]._minLevel must be 1, so that every level from the first on has a row, not 5"},
        {"no difficulty table", [](Json& j) { j["_difficultyData"] = Json::array(); },
         "_difficultyData must not be empty"},
        {"hero who cannot run", [](Json& j) { j["_difficultyData"][0]["_heroSpeed"] = 0; },
         "_difficultyData[0]._heroSpeed must be > 0"},
    };
    // Without this, a fault in the base itself could be what the cases run into.
    ASSERT_NO_THROW(Game::Configs::ParseSettings<LevelsData>(ValidContent().dump(), FileName));
    for (const BadContent& bad : cases) {
        SCOPED_TRACE(bad.name);
        Json json = ValidContent();
        bad.change(json);
        try {
            Game::Configs::ParseSettings<LevelsData>(json.dump(), FileName);
            // Reached only if parsing did not throw; the failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& error) {
            EXPECT_EQ(error.what(), std::string(FileName) + ": " + bad.detail);
        }
    }
}

TEST(LevelsDataValidationTest, TheShippedLevelDataLoadsAndWritesBackUnchanged) {
    const char* assets = std::getenv("RUNNER_ASSETS");
    ASSERT_NE(assets, nullptr) << "RUNNER_ASSETS names the assets folder";
    LevelsData data = Game::Configs::LoadSettings<LevelsData>(assets);
    data.Initialize();
    EXPECT_GE(data.GetTotalLevels(LevelType::Regular), LevelsData::MinRegularLevels);
    EXPECT_GE(data.GetTotalLevels(LevelType::GemRush), LevelsData::MinGemRushLevels);

    // Two written texts are compared, so the layout of the stored file plays no part. The first
    // comes from initialized data and the second from data only parsed, so Initialize must not
    // alter anything that gets written.
    const std::string text = Game::Configs::WriteSettingsText(data);
    const auto reread = Game::Configs::ParseSettings<LevelsData>(text, FileName);
    EXPECT_EQ(Game::Configs::WriteSettingsText(reread), text);
}

} // namespace
