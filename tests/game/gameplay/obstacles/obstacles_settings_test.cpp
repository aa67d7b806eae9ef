/*
 * Checks the obstacle and lava settings from three sides: the shipped assets load with sensible
 * values, bad values are refused with a message naming the field, and the cycle length is
 * interpolated by level. The refusal checks start from the shipped settings turned back into JSON
 * and replace one field, so the rest of the text stays valid and the error can be pinned to that
 * field.
 */
#include "game/gameplay/obstacles/obstacles_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/settings/settings_writer.h"
#include "game/gameplay/obstacles/lava_settings.h"
#include "support/engine_fixture.h"

namespace {

using Game::Configs::LavaSettings;
using Game::Configs::ObstaclesSettings;
using Game::Configs::ParseSettings;
using Game::Configs::SettingsError;

template <class Settings>
nlohmann::json Shipped() {
    return nlohmann::json::parse(
        Game::Configs::WriteSettingsText(Game::Configs::LoadSettings<Settings>(TestSupport::AssetsFolder())));
}

// Matches `message` as a substring of the error text, so a caller may give the whole sentence or
// just its telling part. An exception of another type is not caught here and fails the test.
template <class Settings>
void ExpectRefused(const char* file, const char* field, const nlohmann::json& value, const char* message) {
    nlohmann::json text = Shipped<Settings>();
    text[field] = value;
    try {
        ParseSettings<Settings>(text.dump(), file);
        ADD_FAILURE() << field << " = " << value.dump() << " was taken";
    } catch (const SettingsError& error) {
        EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
}

TEST(ObstaclesSettingsTest, TheShippedAssetsPairEveryKindAndGiveEachKindACycle) {
    const auto obstacles = Game::Configs::LoadSettings<ObstaclesSettings>(TestSupport::AssetsFolder());
    EXPECT_EQ(obstacles.GoodForBigSizeTypes.size(), obstacles.GoodForSmallSizeTypes.size());
    EXPECT_LT(obstacles.LevelsRange.Min, obstacles.LevelsRange.Max);
    const auto lava = Game::Configs::LoadSettings<LavaSettings>(TestSupport::AssetsFolder());
    EXPECT_LT(lava.HeroSpeedMultiplier, 1.0f) << "lava slows the hero";
}

TEST(ObstaclesSettingsTest, BadValuesNameTheField) {
    using Json = nlohmann::json;
    // Equal bounds are refused too: the range needs Max strictly above Min.
    ExpectRefused<ObstaclesSettings>("ObstaclesSettings.json", "LevelsRange", Json{{"Min", 10}, {"Max", 10}},
                                     "ObstaclesSettings.json: LevelsRange.Max must be > LevelsRange.Min (10), not 10");
    Json ranges = Shipped<ObstaclesSettings>()["ObstacleRanges"];
    ranges[3]["Max"] = 0;
    ExpectRefused<ObstaclesSettings>("ObstaclesSettings.json", "ObstacleRanges", ranges,
                                     "ObstacleRanges[3].Max must be > 0");
    ranges.erase(7);
    ExpectRefused<ObstaclesSettings>("ObstaclesSettings.json", "ObstacleRanges", ranges, "ObstacleRanges");
    // Kinds run from 0 to 7, so the 8 at index 1 is the first value out of range, and the message
    // carries that index.
    ExpectRefused<ObstaclesSettings>("ObstaclesSettings.json", "GoodForBigSizeTypes", Json::array({0, 8}),
                                     "GoodForBigSizeTypes[1] must be <= 7");
    ExpectRefused<ObstaclesSettings>("ObstaclesSettings.json", "GoodForSmallSizeTypes", Json::array({1}),
                                     "GoodForSmallSizeTypes must have as many elements as GoodForBigSizeTypes");
    ExpectRefused<LavaSettings>("LavaSettings.json", "DamageTime", 0, "LavaSettings.json: DamageTime must be > 0");
    ExpectRefused<LavaSettings>("LavaSettings.json", "HeroSpeedMultiplier", 1.5, "HeroSpeedMultiplier must be <= 1");
}

TEST(ObstaclesSettingsTest, TheCycleLengthMovesFromTheFirstToTheLastLevelOfTheRange) {
    ObstaclesSettings settings;
    settings.LevelsRange = {10, 30};
    settings.ObstacleRanges[2] = {12.0f, 8.0f};
    struct Case {
        std::int32_t level;
        float length;
    };
    // Between the bounds the length is linear: level 20 is (20 - 10) / (30 - 10) = 0.5 of the way,
    // giving 12 + 0.5 * (8 - 12) = 10. Levels outside 10 to 30 are clamped to the nearer end.
    const Case cases[] = {{0, 12.0f}, {10, 12.0f}, {20, 10.0f}, {25, 9.0f}, {30, 8.0f}, {99, 8.0f}};
    for (const Case& test : cases) EXPECT_FLOAT_EQ(settings.GetCycleLength(2, test.level), test.length) << test.level;
    EXPECT_THROW(settings.GetCycleLength(8, 10), std::out_of_range);
    EXPECT_THROW(settings.GetCycleLength(-1, 10), std::out_of_range);
}

} // namespace
