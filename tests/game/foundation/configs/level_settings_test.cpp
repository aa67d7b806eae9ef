// The settings assets of the level flow and level construction: BuildLevelSettings,
// CommonSettings, GemRushSettings and HeroSettings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/settings/shipped_asset_fault.h"

namespace {

using namespace Game::Configs;

std::filesystem::path Assets() { return TestSupport::AssetsFolder(); }

// Each settings type gets its own instance with the same signature, so the addresses of all of
// them fit one column of the table below.
template <class T>
std::string ErrorWith(const std::string& field, const std::string& value) {
    return TestSupport::ShippedAssetFault<T>(field, value);
}

TEST(LevelSettingsTest, TheShippedAssetsLoadWithPhoneRunnerValues) {
    const auto hero = LoadSettings<HeroSettings>(Assets());
    const auto gemRush = LoadSettings<GemRushSettings>(Assets());
    const auto common = LoadSettings<CommonSettings>(Assets());
    const auto build = LoadSettings<BuildLevelSettings>(Assets());
    EXPECT_EQ(hero.SpeedScale, 1.0f);
    // Half the road's width is the limit, as the offset is taken to either side of the middle: 6
    // columns of width 1 leave less than 3.
    EXPECT_LT(hero.MaxMoveOffsetX, build.GridCellsX * build.GridSizeX / 2) << "the hero stays on the road";
    EXPECT_GE(gemRush.HeroSpeed, 8.0f);
    EXPECT_LE(gemRush.HeroSpeed, 10.0f);
    EXPECT_EQ(gemRush.LevelsBetweenGemRush, 3);
    // The loader accepts 0 here, so this holds the shipped value to a tighter rule than the asset
    // format does.
    EXPECT_GT(common.MinLevelForInterstitial, 0) << "no interstitial after the very first level";
    EXPECT_FALSE(build.GemsCirclesPatterns.empty());
}

TEST(LevelSettingsTest, ValuesThatWouldBreakALevelNameTheFileAndTheField) {
    struct Case {
        // The table mixes four settings types, so each row carries the function that loads its own
        // type.
        std::string (*errorWith)(const std::string& field, const std::string& value);
        const char* field;
        const char* value;
        const char* message;
    };
    // Most values sit on or just past a limit, which tells a strict rule from an inclusive one: 0
    // breaks "> 0", while "<= 1" is tried with 1.5 and ">= 0" with -1. The values are JSON text,
    // so the empty token is written as a pair of quotes, and a fault inside a colour is reported
    // by its channel, as in FlashColor.r.
    const Case cases[] = {
        {&ErrorWith<GemRushSettings>, "LevelsBetweenGemRush", "0",
         "settings/GemRushSettings.json: LevelsBetweenGemRush must be >= 1"},
        {&ErrorWith<GemRushSettings>, "MaxChestPunches", "0", "settings/GemRushSettings.json: MaxChestPunches must be >= 1"},
        {&ErrorWith<GemRushSettings>, "MaxChestPunches", "-3", "settings/GemRushSettings.json: MaxChestPunches must be >= 1"},
        {&ErrorWith<GemRushSettings>, "Timeout", "0", "settings/GemRushSettings.json: Timeout must be > 0"},
        {&ErrorWith<HeroSettings>, "MaxMoveOffsetX", "0", "settings/HeroSettings.json: MaxMoveOffsetX must be > 0"},
        {&ErrorWith<HeroSettings>, "SpeedScale", "-1", "settings/HeroSettings.json: SpeedScale must be > 0"},
        {&ErrorWith<HeroSettings>, "RotationOffsetX", "0", "settings/HeroSettings.json: RotationOffsetX must be > 0"},
        {&ErrorWith<HeroSettings>, "MinBossScaleForWin", "1.5",
         "settings/HeroSettings.json: MinBossScaleForWin must be <= 1"},
        {&ErrorWith<CommonSettings>, "MinLevelForInterstitial", "-1",
         "settings/CommonSettings.json: MinLevelForInterstitial must be >= 0"},
        {&ErrorWith<CommonSettings>, "RotatingCircleCycles", "0",
         "settings/CommonSettings.json: RotatingCircleCycles must be > 0"},
        {&ErrorWith<CommonSettings>, "BossCustomAttackDelay", "0",
         "settings/CommonSettings.json: BossCustomAttackDelay must be > 0"},
        {&ErrorWith<CommonSettings>, "FlashColor", R"({"r": 2, "g": 1, "b": 1, "a": 1})",
         "settings/CommonSettings.json: FlashColor.r must be <= 1"},
        {&ErrorWith<CommonSettings>, "EnergyProgressLerpFactor", "0",
         "settings/CommonSettings.json: EnergyProgressLerpFactor must be > 0"},
        {&ErrorWith<CommonSettings>, "PowerIncreaseStep", "0", "settings/CommonSettings.json: PowerIncreaseStep must be > 0"},
        {&ErrorWith<CommonSettings>, "PowerDecreaseSpeed", "1.5",
         "settings/CommonSettings.json: PowerDecreaseSpeed must be <= 1"},
        {&ErrorWith<CommonSettings>, "AttributionSdkToken", R"("")",
         "settings/CommonSettings.json: AttributionSdkToken must not be empty"},
        {&ErrorWith<BuildLevelSettings>, "GridSizeX", "0", "settings/BuildLevelSettings.json: GridSizeX must be > 0"},
        {&ErrorWith<BuildLevelSettings>, "LastSegmentScale", "0",
         "settings/BuildLevelSettings.json: LastSegmentScale must be > 0"},
        {&ErrorWith<BuildLevelSettings>, "GridCellsX", "7.5",
         "settings/BuildLevelSettings.json: GridCellsX must be a whole number of columns"},
        {&ErrorWith<BuildLevelSettings>, "GemsCirclesPatterns", "[]",
         "settings/BuildLevelSettings.json: GemsCirclesPatterns must not be empty"},
    };
    for (const Case& c : cases) {
        const std::string error = c.errorWith(c.field, c.value);
        // Only the start of the error has to match, so the loader may add details after the rule.
        // A value that loads without complaint gives an empty error, which fails here.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.field << " = " << c.value << ": " << error;
    }
    // The counterpart of the table: zero is a legal value for this field, and an empty error means
    // the asset loaded. It guards against a rule made too strict.
    EXPECT_EQ(ErrorWith<BuildLevelSettings>("RoadStartSize", "0"), "") << "a road may start at its first row";
}

TEST(LevelSettingsTest, AGemRushLevelFollowsEveryRegularLevelNumberedOneBelowAMultiple) {
    // Built directly rather than loaded, so the expected levels do not depend on the shipped
    // interval.
    GemRushSettings settings;
    settings.LevelsBetweenGemRush = 3;
    // With an interval of 3 the levels 2, 5 and 8 qualify, since 2 + 1 = 3, 5 + 1 = 6 and 8 + 1 =
    // 9 are multiples. Level -1 is the trap: -1 + 1 = 0 also divides by 3 without remainder, yet
    // the answer must be false, so a bare remainder test is not enough.
    for (int level = -1; level <= 9; ++level)
        EXPECT_EQ(settings.IsFollowedByGemRush(level), level == 2 || level == 5 || level == 8) << level;
}

} // namespace
