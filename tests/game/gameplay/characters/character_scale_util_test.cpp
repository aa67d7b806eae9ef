/*
 * Checks how CharacterScaleUtil turns a level into a body scale, and that bad scale settings are
 * refused with the field named. The first two tests build the util from a ScaleSettings and a
 * GameModel: one uses a straight curve whose results can be worked out by hand, the other the
 * shipped asset, where the ends and the steady growth are checked. The last test leaves the util
 * aside and sends altered copies of the shipped JSON through ParseSettings.
 */
#include "game/gameplay/characters/character_scale_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/settings/settings_writer.h"
#include "support/engine_fixture.h"

namespace {

using Game::Configs::ScaleSettings;
using Game::Models::GameModel;
using Game::Services::CharacterScaleUtil;

// A straight curve from (0, 0) to (1, 1): the scale grows linearly and stops at full size.
ScaleSettings LinearSettings() {
    ScaleSettings settings;
    // Both tangents are 1, the slope of the line between the two keys, so the curve stays straight
    // and half the time gives half the value.
    settings.ScaleCurve = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    settings.MaxScale = 3.0f;
    settings.MaxTutorialScale = 2.0f;
    settings.MaxLevel = 10;
    return settings;
}

TEST(CharacterScaleUtilTest, ScaleFollowsTheLevelOnTheRegularAndTheFirstLevel) {
    struct Case {
        int levelNumber;
        int heroTargetLevel;
        int level;
        float scale;
        float bossScale;
    };
    // The boss column keeps the regular rule even on level number 0: 1 + level / MaxLevel *
    // (MaxScale - 1), so level 2 gives 1 + 0.2 * 2 = 1.4. The hero's scale in the same row is 1 +
    // 2 / 4 * (2 - 1) = 1.5.
    const Case cases[] = {
        {3, 7, 0, 1.0f, 1.0f},     // level 0 is scale 1 while the curve starts at 0
        {3, 7, 5, 2.0f, 2.0f},     // half of MaxLevel: half way to MaxScale
        {3, 7, 10, 3.0f, 3.0f},    // full size
        {3, 7, 25, 3.0f, 3.0f},    // beyond full size the curve's value is clamped to 1
        {3, 7, -4, 1.0f, 1.0f},    // below 0 clamped too
        {0, 4, 2, 1.5f, 1.4f},     // first level: measured against its boss, up to MaxTutorialScale
        {0, 4, 4, 2.0f, 1.8f},
        {0, 0, 3, 2.0f, 1.6f},     // target not known yet: a grown character counts as full size
        {0, 0, 0, 1.0f, 1.0f},     // ... and level 0 as none (never 0 / 0)
    };
    const ScaleSettings settings = LinearSettings();
    GameModel model;
    // Built once, before the rows change the model: the util has to read Level and HeroTargetLevel
    // at each call for the expected scales to come out.
    const CharacterScaleUtil util(settings, model);
    for (const Case& test : cases) {
        model.Level = test.levelNumber;
        model.HeroTargetLevel = test.heroTargetLevel;
        SCOPED_TRACE(testing::Message() << "level number " << test.levelNumber << ", target " << test.heroTargetLevel
                                        << ", level " << test.level);
        EXPECT_FLOAT_EQ(util.GetScale(test.level), test.scale);
        EXPECT_FLOAT_EQ(util.GetBossScale(test.level), test.bossScale);
    }
}

TEST(CharacterScaleUtilTest, TheShippedCurveGrowsSteadilyFromOneToMaxScale) {
    const auto settings = Game::Configs::LoadSettings<ScaleSettings>(TestSupport::AssetsFolder());
    GameModel model;
    // A level number other than 0 keeps the first-level rule out, so growth ends at MaxScale.
    model.Level = 1;
    const CharacterScaleUtil util(settings, model);
    EXPECT_FLOAT_EQ(util.GetScale(0), 1.0f);
    EXPECT_FLOAT_EQ(util.GetScale(settings.MaxLevel), settings.MaxScale);
    float previous = util.GetScale(0);
    for (int level = 1; level <= settings.MaxLevel; ++level) {
        const float scale = util.GetScale(level);
        // Stops at the first NaN or infinity, which would otherwise spoil the comparison with the
        // next level too.
        ASSERT_TRUE(std::isfinite(scale));
        EXPECT_GT(scale, previous) << "level " << level;
        previous = scale;
    }
}

TEST(CharacterScaleUtilTest, BadSettingsNameTheField) {
    const auto shipped = nlohmann::json::parse(
        Game::Configs::WriteSettingsText(Game::Configs::LoadSettings<ScaleSettings>(TestSupport::AssetsFolder())));
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* message;
    };
    const Case cases[] = {
        {"MaxLevel", 0, "ScaleSettings.json: MaxLevel must be >= 1"},
        {"MaxScale", 0, "ScaleSettings.json: MaxScale must be > 0"},
        {"ScaleCurve", nlohmann::json::array(), "ScaleSettings.json: ScaleCurve"},
        {"ScaleCurve",
         {{{"Time", 0.5}, {"Value", 0}, {"InTangent", 0}, {"OutTangent", 0}},
          {{"Time", 0.5}, {"Value", 1}, {"InTangent", 0}, {"OutTangent", 0}}},
         "ScaleSettings.json: ScaleCurve[1].Time must be > the time of the key before it"},
    };
    for (const Case& test : cases) {
        // A fresh copy for each row, so the bad value under test is the sole change to settings
        // that load.
        nlohmann::json text = shipped;
        text[test.field] = test.value;
        try {
            Game::Configs::ParseSettings<ScaleSettings>(text.dump(), "ScaleSettings.json");
            // Reached when parsing accepts the bad value; without it such a row would pass
            // unnoticed.
            ADD_FAILURE() << test.field << " = " << test.value << " was taken";
        } catch (const Game::Configs::SettingsError& error) {
            // A substring is enough, since the row with the empty curve gives just the start of
            // its message.
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
