// One row per kind of bad designer value: start-up refuses each with one message that names the
// file, the field and the limit, so none of them can crash, hang or play on broken.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/composition/startup.h"
#include "game/foundation/data/game_flags.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/engine/engine.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

struct BadValue {
    const char* label;
    /// The file under assets/, and what is done to its JSON (or, for text, the new text).
    const char* file;
    std::function<void(Json&)> change;
    /// Every part the message must hold, the file's name first.
    std::vector<std::string> expected;
    /// Text to write in place of the changed JSON, for faults JSON values cannot hold.
    std::optional<std::string> text = std::nullopt;
};

// Sets the value at a JSON pointer ("/WallCols", "/_levels/0/Segments").
std::function<void(Json&)> Set(const char* pointer, Json value) {
    return [pointer = std::string(pointer), value = std::move(value)](Json& json) {
        json[Json::json_pointer(pointer)] = value;
    };
}

Json ManyOf(const Json& element, std::size_t count) {
    Json list = Json::array();
    for (std::size_t i = 0; i < count; ++i) list.push_back(element);
    return list;
}

class BadDesignerDataTest : public ::testing::TestWithParam<BadValue> {
protected:
    ~BadDesignerDataTest() override { Game::DataTypes::GameFlags::Configure(Game::DataTypes::Host::Device); }
};

TEST_P(BadDesignerDataTest, StopsStartUpWithOneMessageNamingTheFileTheFieldAndTheLimit) {
    const BadValue& bad = GetParam();
    const TestSupport::TemporaryFolder folder(std::string("bad-data-") + bad.label);
    const fs::path assets = folder / "assets";
    fs::copy(TestSupport::AssetsFolder(), assets, fs::copy_options::recursive);
    Json json;
    {
        std::ifstream stream(assets / bad.file);
        json = Json::parse(stream);
    }
    bad.change(json);
    std::ofstream(assets / bad.file) << bad.text.value_or(json.dump(1));

    Platform::Engine engine({assets});
    Platform::ScriptedAdsSdk ads(engine.Loop(), Platform::ScriptedAdsResult::Success);
    try {
        Game::RegisterGameScenes(engine, {Game::DataTypes::Host::Device, &ads, {}});
        FAIL() << "start-up went on";
    } catch (const Game::StartupError& error) {
        const std::string message = error.what();
        for (const std::string& part : bad.expected)
            EXPECT_NE(message.find(part), std::string::npos) << "'" << part << "' missing from: " << message;
        EXPECT_LT(message.size(), 600u) << "the message echoes the data: " << message;
    }
}

const Json Segment = {{"_type", 4}, {"_value", 0}};
const Json Component = {{"type", "MeshFilter"}, {"fields", {{"mesh", "Box"}}}};

INSTANTIATE_TEST_SUITE_P(
    Startup, BadDesignerDataTest,
    ::testing::Values(
        // Counts without an upper bound would run out of memory.
        BadValue{"wall_cols", "settings/WallSettings.json", Set("/WallCols", 2147483647),
                 {"WallSettings.json", "WallCols must be <= 32"}},
        BadValue{"wall_size", "settings/WallSettings.json", Set("/MaxWallSize", 99999),
                 {"WallSettings.json", "MaxWallSize must be <= 64"}},
        BadValue{"circle_mobs", "settings/BuildLevelSettings.json", Set("/CircleMobsAmount", 2147483647),
                 {"BuildLevelSettings.json", "CircleMobsAmount must be <= 64"}},
        BadValue{"segments", "levels/LevelsData.json", Set("/_levels/0/Segments", ManyOf(Segment, 20000)),
                 {"LevelsData.json", "_levels[0].Segments has 20000 elements; at most 256 are allowed"}},
        BadValue{"components", "templates/ArenaView.json", Set("/components", ManyOf(Component, 20000)),
                 {"ArenaView.json", "components", "has 20000 entries; at most 64 are allowed"}},
        // Huge or non-finite floats would break physics or overflow conversions to integers.
        BadValue{"damping", "settings/WallSettings.json", Set("/BreakWallDamping", 3e38),
                 {"WallSettings.json", "BreakWallDamping must be <= 1"}},
        BadValue{"grid_row", "settings/BuildLevelSettings.json", Set("/GridSizeZ", 3e38),
                 {"BuildLevelSettings.json", "GridSizeZ must be <= 10"}},
        BadValue{"hero_length", "settings/BuildLevelSettings.json", Set("/HeroLength", 3e38),
                 {"BuildLevelSettings.json", "HeroLength must be <= 10"}},
        BadValue{"max_scale", "settings/ScaleSettings.json", Set("/MaxScale", 1e12),
                 {"ScaleSettings.json", "MaxScale must be <= 10"}},
        BadValue{"arena", "settings/BuildLevelSettings.json", Set("/ArenaSize", 99999),
                 {"BuildLevelSettings.json", "ArenaSize must be <= 100"}},
        BadValue{"debug_level", "settings/DebugSettings.json", Set("/Level", 2147483647),
                 {"DebugSettings.json", "Level must be <= 1000000"}},
        BadValue{"unbounded_number", "settings/CommonSettings.json", Set("/FlashTime", 1e30),
                 {"CommonSettings.json", "FlashTime must be a finite number from -1e+06 to 1e+06"}},
        // What a level build needs is checked before anything runs.
        BadValue{"lava_everywhere", "levels/LevelsData.json",
                 [](Json& json) {
                     for (Json& road : json["_roads"]) road["HasLava"] = true;
                 },
                 {"LevelsData.json", "HasLava: the road's lava mesh cannot be used", "lava_mesh_"}},
        BadValue{"brick_without_collider", "templates/BrickView.json",
                 [](Json& json) { json["components"].erase(0); },
                 {"WallSettings.json", "BrickPrefab", "has no BoxCollider"}},
        BadValue{"no_difficulty", "levels/LevelsData.json", Set("/_difficultyData", Json::array()),
                 {"LevelsData.json", "_difficultyData must not be empty"}},
        BadValue{"difficulty_late", "levels/LevelsData.json", Set("/_difficultyData/0/_minLevel", 5),
                 {"LevelsData.json", "_difficultyData[0]._minLevel must be 1"}},
        BadValue{"hero_tag_empty", "templates/HeroView.json", Set("/tag", ""),
                 {"Main.json", "HeroView", "must have the tag \"Hero\"", "not \"\""}},
        BadValue{"hero_tag_unknown", "templates/HeroView.json", Set("/tag", "Heroine"),
                 {"Main.json", "must have the tag \"Hero\"", "not \"Heroine\""}},
        BadValue{"mob_tag", "templates/MobView.json", Set("/tag", "Untagged"),
                 {"PrefabsSettings.json", "MobPrefab", "must have the tag \"Mob\""}},
        BadValue{"hud_anchor", "ui/Hud.json", Set("/children/0/anchorMax", Json::array({1.5, 1})),
                 {"Hud.json", "anchorMax", "must lie within 0 … 1"}},
        BadValue{"hud_button_without_graphic", "ui/Hud.json", [](Json& json) { json["children"][0].erase("widgets"); },
                 {"Hud.json", "ScreenButton", "takes presses but has no graphic"}},
        BadValue{"unused_effect", "particles/FlightWind.json", Set("/maxParticles", -3),
                 {"particles/FlightWind.json", "maxParticles"}},
        // Messages show a huge value by its size, not whole.
        BadValue{"huge_array_in_a_template", "templates/GemView.json", Set("/position", ManyOf(1.0, 20000)),
                 {"GemView.json", "position", "an array of 20000 elements"}},
        // A key given twice is a fault in every designer file, not only in the settings.
        BadValue{"duplicate_key", "templates/GemView.json", [](Json&) {}, {"GemView.json: name is given twice"},
                 R"({"name": "Gem", "name": "Gem2", "components": [{"type": "GemView"}]})"}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.label); });

} // namespace
