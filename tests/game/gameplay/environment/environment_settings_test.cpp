/*
 * Checks that environment settings the scenery cannot use, and asset files that are not there, are
 * refused with an error naming the field. One test edits the shipped JSON as text and parses the
 * result. The other loads the settings once and checks them against the shipped folder, then
 * against an incomplete copy whose gaps are met one after the other.
 */
#include "game/gameplay/environment/environment_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/foundation/settings/settings_error.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/settings/settings_registry.h"
#include "game/gameplay/environment/scenery_assets.h"
#include "game/gameplay/sound/sound_settings.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace {

using Game::Configs::EnvironmentSettings;
using Game::Configs::SettingsError;

// A file that cannot be opened gives an empty string, which the ASSERT on the search text below
// then catches.
std::string ShippedText() {
    std::ifstream file(TestSupport::AssetsFolder() / "settings" / "EnvironmentSettings.json");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(EnvironmentSettingsTest, ValuesTheSceneryCannotUseStopTheLoadNamingTheField) {
    const EnvironmentSettings shipped = Game::Configs::LoadSettings<EnvironmentSettings>(TestSupport::AssetsFolder());
    EXPECT_EQ(shipped.GetWaterPresets().size(), 5u);
    EXPECT_EQ(shipped.GetPathPreset(1), shipped.NavyBluePathPreset);
    // An index past the last preset throws instead of wrapping round to the first.
    EXPECT_THROW(shipped.GetSkyPreset(5), std::out_of_range);

    // Each `from` must match the asset to the character, spaces included, so retuning one of these
    // values means updating the table.
    const struct {
        std::string from, to, message;
    } cases[] = {
        // floor(Level / 0) as an integer is undefined: a step of 0 or less is refused.
        {R"("ChangePresetLevelStep": 5)", R"("ChangePresetLevelStep": 0)", "ChangePresetLevelStep must be >= 1"},
        {R"("ChangePresetLevelStep": 5)", R"("ChangePresetLevelStep": -5)", "ChangePresetLevelStep must be >= 1"},
        {R"("ColorChangeTime": 1.0)", R"("ColorChangeTime": 0)", "ColorChangeTime must be > 0"},
        {R"("FloorMaterial": "Floor")", R"("FloorMaterial": "")", "FloorMaterial must not be empty"},
    };
    for (const auto& test : cases) {
        std::string text = ShippedText();
        const std::size_t at = text.find(test.from);
        // Without this stop, replace() would be called with npos and throw std::out_of_range,
        // hiding the real cause.
        ASSERT_NE(at, std::string::npos) << test.from;
        text.replace(at, test.from.size(), test.to);
        try {
            Game::Configs::ParseSettings<EnvironmentSettings>(text, "EnvironmentSettings.json");
            ADD_FAILURE() << test.message << ": loaded";
        } catch (const SettingsError& error) {
            EXPECT_EQ(std::string(error.what()), "EnvironmentSettings.json: " + test.message);
        }
    }
}

TEST(SceneryAssetsTest, AMissingMaterialOrSoundFileStopsStartUpNamingTheField) {
    const std::filesystem::path shipped = TestSupport::AssetsFolder();
    Game::Configs::SettingsRegistry registry;
    registry.Register<EnvironmentSettings>();
    registry.Register<Game::Configs::SoundSettings>();
    // Loaded once from the complete assets; from here on only the folder being checked changes.
    Game::Configs::SettingsSet settings = registry.LoadAll(shipped);
    // The baseline: the complete folder passes, so the failures below come from what the copy
    // lacks.
    EXPECT_NO_THROW(Game::Services::CheckSceneryAssets(settings, shipped));

    // A copy of the assets without the sky's material and with no sound files.
    TestSupport::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "materials");
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "materials"))
        if (entry.path().stem() != "Sky") std::filesystem::copy(entry.path(), folder / "materials" / entry.path().filename());
    try {
        Game::Services::CheckSceneryAssets(settings, folder.Path());
        ADD_FAILURE() << "the missing material passed";
    } catch (const SettingsError& error) {
        // The copy lacks the sounds as well, so this also fixes that materials are checked first.
        // Index 3, counted from 0, is Sky's place in the shipped list and changes if that list is
        // reordered.
        EXPECT_EQ(error.Field(), "MaterialsWithFog[3]");
        EXPECT_NE(std::string(error.what()).find("Sky.json cannot be read"), std::string::npos) << error.what();
    }
    // Restoring Sky removes the only material fault, so the same check now gets as far as the
    // sounds.
    std::filesystem::copy(shipped / "materials" / "Sky.json", folder / "materials" / "Sky.json");
    try {
        Game::Services::CheckSceneryAssets(settings, folder.Path());
        ADD_FAILURE() << "the missing sounds passed";
    } catch (const SettingsError& error) {
        EXPECT_EQ(error.Field(), "MobCollected.Clip");
        EXPECT_NE(std::string(error.what()).find("Collect.wav"), std::string::npos) << error.what();
    }
}

} // namespace
