/*
 * Checks the wall settings from the shipped asset to the damage computed from them. The asset must
 * load and be consistent, a bad value must be refused with a message naming the file and the
 * field, and the damage must round and scale as expected on each host.
 */
#include "game/level/walls/wall_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/foundation/data/game_flags.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/settings/settings_writer.h"
#include "support/engine_fixture.h"

namespace {

using Game::Configs::ParseSettings;
using Game::Configs::SettingsError;
using Game::Configs::WallSettings;

TEST(WallSettingsTest, TheShippedAssetLoads) {
    const auto settings = Game::Configs::LoadSettings<WallSettings>(TestSupport::AssetsFolder());
    EXPECT_EQ(settings.BrickMesh, WallSettings::BoxBrickMesh);
    EXPECT_LT(settings.MinWallSize, settings.MaxWallSize);
}

TEST(WallSettingsTest, BadValuesNameTheField) {
    // Loading the asset and writing it out again gives a complete, valid JSON object, so each case
    // below fails for the one field it replaces.
    const auto shipped = nlohmann::json::parse(Game::Configs::WriteSettingsText(
        Game::Configs::LoadSettings<WallSettings>(TestSupport::AssetsFolder())));
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* message;
    };
    // Only y is too small in the BrickSize case, so the message must name the part and not just
    // the field. The MaxWallSize case relies on the shipped MinWallSize being above 1.
    const Case cases[] = {
        {"BrickSize", {{"x", 0.8}, {"y", 0.0}, {"z", 0.4}}, "WallSettings.json: BrickSize.y must be >= 0.05"},
        {"WallCols", 0, "WallSettings.json: WallCols must be >= 1"},
        {"MaxWallSize", 1, "WallSettings.json: MaxWallSize must be >= MinWallSize"},
        {"BrickMesh", "Sphere", "WallSettings.json: BrickMesh must name a brick mesh"},
    };
    for (const Case& test : cases) {
        nlohmann::json text = shipped;
        text[test.field] = test.value;
        try {
            ParseSettings<WallSettings>(text.dump(), "WallSettings.json");
            ADD_FAILURE() << test.field << " was taken";
        } catch (const SettingsError& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
}

// With 0.25, 10 gives 2.5 and rounds to 2, 14 gives 3.5 and rounds to 4, and -6 gives -1.5 and
// rounds to -2. The custom factor of 0.5 is set throughout but changes the result only under the
// Editor host.
TEST(WallSettingsTest, DamageRoundsHalvesToEvenAndTheDebugFactorCountsOnlyInDevelopment) {
    using Game::DataTypes::GameFlags;
    using Game::DataTypes::Host;
    WallSettings settings;
    settings.WallAffectPercent = 0.25f;
    settings.CustomWallAffect = 0.5f;
    GameFlags::Configure(Host::Device);
    EXPECT_EQ(settings.GetWallDamage(10), 2);
    EXPECT_EQ(settings.GetWallDamage(14), 4);
    EXPECT_EQ(settings.GetWallDamage(-6), -2);
    GameFlags::Configure(Host::Editor);
    EXPECT_EQ(settings.GetWallDamage(14), 2) << "0.5 x 0.25 x 14 = 1.75";
    // The host is global state, so it is put back for the tests that run after this one in the
    // same process.
    GameFlags::Configure(Host::Device);
}

} // namespace
