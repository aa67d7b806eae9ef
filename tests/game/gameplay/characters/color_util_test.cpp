/*
 * Checks that ColorUtil maps the three colour types to the three mob colours of its settings, that
 * the shipped colours can be told apart, and that an out-of-range component is refused while
 * parsing. The first test uses made-up colours, the second loads the asset and the third parses
 * inline JSON, so the last two exercise the settings without a ColorUtil.
 */
#include "game/gameplay/characters/color_util.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/foundation/settings/settings_loader.h"
#include "support/engine_fixture.h"

namespace {

using Game::Constants::ColorType;
using Platform::Color;

TEST(ColorUtilTest, EachColourHasItsValueAndAnythingElseIsTransparentBlack) {
    Game::Configs::ColorSettings settings;
    settings.MobColorA = {0.1f, 0.2f, 0.3f, 1.0f};
    settings.MobColorB = {0.4f, 0.5f, 0.6f, 1.0f};
    // The alpha of 0.5 shows that the util hands alpha through and does not force it to 1.
    settings.MobColorC = {0.7f, 0.8f, 0.9f, 0.5f};
    const Game::Services::ColorUtil util(settings);
    struct Case {
        ColorType color;
        Color value;
    };
    // The last two rows cast numbers just past either end of the enum, 3 and -1, to reach the
    // fallback.
    const Case cases[] = {
        {ColorType::First, settings.MobColorA},
        {ColorType::Second, settings.MobColorB},
        {ColorType::Third, settings.MobColorC},
        {static_cast<ColorType>(3), Color::clear()},
        {static_cast<ColorType>(-1), Color::clear()},
    };
    for (const Case& test : cases) {
        const Color value = util.GetColorValue(test.color);
        EXPECT_EQ(value, test.value) << "colour " << static_cast<int>(test.color);
    }
}

TEST(ColorUtilTest, TheShippedColoursAreOpaqueAndDistinct) {
    const auto settings = Game::Configs::LoadSettings<Game::Configs::ColorSettings>(TestSupport::AssetsFolder());
    EXPECT_EQ(settings.MobColorA.a, 1.0f);
    EXPECT_EQ(settings.MobColorB.a, 1.0f);
    EXPECT_EQ(settings.MobColorC.a, 1.0f);
    // Three comparisons are needed: A differing from B and B from C does not rule out A being
    // equal to C.
    EXPECT_NE(settings.MobColorA, settings.MobColorB);
    EXPECT_NE(settings.MobColorB, settings.MobColorC);
    EXPECT_NE(settings.MobColorA, settings.MobColorC);
}

TEST(ColorUtilTest, AComponentOutsideZeroToOneNamesTheField) {
    // MobColorA is valid and comes first, so the error has to name the second colour and its r,
    // the one component above 1.
    const std::string text = R"({"MobColorA": {"r": 0, "g": 0, "b": 0, "a": 1},
                                 "MobColorB": {"r": 1.5, "g": 0, "b": 0, "a": 1},
                                 "MobColorC": {"r": 0, "g": 0, "b": 0, "a": 1}})";
    try {
        Game::Configs::ParseSettings<Game::Configs::ColorSettings>(text, "ColorSettings.json");
        ADD_FAILURE() << "taken";
    } catch (const Game::Configs::SettingsError& error) {
        EXPECT_NE(std::string(error.what()).find("ColorSettings.json: MobColorB.r must be <= 1"), std::string::npos)
            << error.what();
    }
}

} // namespace
