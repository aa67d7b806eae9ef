/*
 * Checks the rage settings at the point of loading. One test loads the shipped asset as it is and
 * builds its rainbow material; the other puts one bad value at a time into that asset and compares
 * the start of the resulting error with the expected file, field and rule.
 */
#include "game/finale/rage/rage_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/settings/shipped_asset_fault.h"

namespace {

using Game::Configs::RageSettings;

TEST(RageSettingsTest, TheShippedAssetLoadsWithARainbowThatFollowsTheHerosSize) {
    const auto settings = Game::Configs::LoadSettings<RageSettings>(TestSupport::AssetsFolder());
    EXPECT_TRUE(settings.IsAvailable);
    EXPECT_TRUE(settings.RainbowMaterial.HasProperty(RageSettings::ScaleProperty));
    EXPECT_EQ(settings.RainbowMaterial.Build("Rainbow")->shader(), Platform::ShaderKind::LitRainbow);
    // Stricter than the loader, which also accepts equal bounds; the shipped range needs some room
    // between taking an object and starting to pull it.
    EXPECT_LT(settings.MagnetDistance.Min, settings.MagnetDistance.Max);
}

TEST(RageSettingsTest, ValuesThatWouldBreakRageModeNameTheFileAndTheField) {
    struct Case {
        const char* field;
        const char* value;
        const char* message;
    };
    // The values are JSON text, and a message may name a part deeper than the replaced field, as
    // MagnetDistance.Max does. The limits keep rage workable: a gem share of 1.5 would ask for 15
    // of 10 gems, and a lerp share of 1.5 would carry an object 4 units away 2 units past the
    // hero.
    const Case cases[] = {
        {"RageDuration", "0", "RageDuration must be > 0"},
        {"GemsPercentForRage", "0", "GemsPercentForRage must be > 0"},
        {"GemsPercentForRage", "1.5", "GemsPercentForRage must be <= 1"},
        {"ProgressLerpSpeed", "0", "ProgressLerpSpeed must be > 0"},
        {"MinMobsForRageCollect", "-1", "MinMobsForRageCollect must be >= 0"},
        {"SpeedDamping", "0", "SpeedDamping must be > 0"},
        {"MagnetDistance", R"({"Min": 4, "Max": 2})", "MagnetDistance.Max must be >= MagnetDistance.Min"},
        {"MagnetLerpSpeed", R"({"Min": 0.1, "Max": 1.5})", "MagnetLerpSpeed.Max must be <= 1"},
        {"BarGradient", R"({"ColorKeys": [], "AlphaKeys": []})", "BarGradient.ColorKeys must not be empty"},
        {"RainbowMaterial", R"({"Shader": "Glass", "Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "Floats": []})",
         "RainbowMaterial.Shader: unknown shader 'Glass'"},
        {"RainbowMaterial", R"({"Shader": "Lit", "Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "Floats": []})",
         "RainbowMaterial.Shader: the shader Lit has no property '_Scale'"},
        {"RainbowMaterial",
         R"({"Shader": "LitRainbow", "Color": {"r": 1, "g": 1, "b": 1, "a": 1}, "Floats": [{"Name": "_Glow", "Value": 1}]})",
         "RainbowMaterial.Floats[0].Name: the shader LitRainbow has no property '_Glow'"},
    };
    for (const Case& c : cases) {
        const std::string error = TestSupport::ShippedAssetFault<RageSettings>(c.field, c.value);
        const std::string expected = std::string("settings/RageSettings.json: ") + c.message;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. An empty error gives npos and fails too.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << c.field << " = " << c.value << ": " << error;
    }
}

} // namespace
