/*
 * Checks the debug settings in two ways: the shipped asset goes through the registry, and bad
 * values go straight to the parser as text. The first test needs the RUNNER_ASSETS environment
 * variable, the second touches no files. Its input is a complete, valid document with one field
 * replaced, so a rejection can be traced to that field.
 */
#include "game/foundation/configs/debug_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/foundation/configs/foundation_settings.h"
#include "game/foundation/settings/settings_loader.h"

namespace {

using Game::Configs::DebugSettings;
using Game::Configs::SettingsError;

// Serves as the source name in error messages; the parser receives the JSON text itself.
constexpr const char* File = "assets/settings/DebugSettings.json";

std::string WithField(const std::string& field, const std::string& value) {
    nlohmann::json json = nlohmann::json::parse(R"({"IsCreativeMode": false, "DisableAds": false,
        "DisableBossAttack": false, "Level": 0, "HeroLevel": 0, "BossLevel": 0,
        "MultiplierLevel": 0, "KickLevel": 0, "GemsBalance": 0, "UnlockedSkins": 0,
        "BoughtSkins": 0, "UnlockSkinProgress": 0})");
    // The value is parsed as JSON, so "true" becomes a boolean and "1.5" a number, not strings.
    json[field] = nlohmann::json::parse(value);
    return json.dump();
}

TEST(DebugSettingsTest, TheShippedAssetIsRegisteredAndLoadsWithDevelopmentSafeValues) {
    const char* assets = std::getenv("RUNNER_ASSETS");
    // Stops the test here, because a null pointer must not be turned into a path below.
    ASSERT_NE(assets, nullptr) << "RUNNER_ASSETS is not set: run the tests through ctest";
    Game::Configs::SettingsRegistry registry;
    Game::Configs::RegisterFoundationSettings(registry);

    const Game::Configs::SettingsSet set = registry.LoadAll(assets);
    // Holds only if RegisterFoundationSettings has added this type, since the registry starts
    // empty.
    ASSERT_TRUE(set.Contains<DebugSettings>());
    const DebugSettings& settings = set.Get<DebugSettings>();
    EXPECT_FALSE(settings.IsCreativeMode);
    EXPECT_FALSE(settings.DisableBossAttack);
    EXPECT_EQ(settings.HeroLevel, 0);
    EXPECT_EQ(settings.BossLevel, 0);
}

TEST(DebugSettingsTest, ValuesOutOfRangeNameTheField) {
    struct Case {
        const char* field;
        const char* value;
        std::string message;
    };
    // The messages are prefixes. The last one stops before the expected type, which leaves that
    // wording open.
    const Case cases[] = {
        {"Level", "-1", "Level must be >= 0"},
        {"KickLevel", "-2", "KickLevel must be >= 0"},
        {"UnlockSkinProgress", "1.5", "UnlockSkinProgress must be <= 1"},
        {"GemsBalance", "true", "GemsBalance must be"},
    };
    for (const Case& test : cases) {
        try {
            Game::Configs::ParseSettings<DebugSettings>(WithField(test.field, test.value), File);
            ADD_FAILURE() << test.field << " " << test.value << " was accepted";
        } catch (const SettingsError& error) {
            EXPECT_EQ(error.Field(), test.field);
            // Searching backwards from position 0 can match only at the start, so the text must
            // begin with file and field, as in "assets/settings/DebugSettings.json: Level must be
            // >= 0".
            EXPECT_EQ(std::string(error.what()).rfind(std::string(File) + ": " + test.message, 0),
                      0u)
                << error.what();
        }
    }
}

} // namespace
