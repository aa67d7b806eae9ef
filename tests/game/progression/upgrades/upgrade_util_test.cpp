/*
 * Pins the upgrade formulas to worked numbers: multipliers by level, the target of a kick, the
 * flying distance, and prices with their rounding and their ceiling. Most tests share one example
 * tuning whose results can be followed by hand. Prices are also compared with a plain loop over
 * the levels, which stands as the definition that the faster calculation has to match. The last
 * test changes the shipped settings one field at a time and expects the parser to refuse values
 * such as zero divisors.
 */
#include "game/progression/upgrades/upgrade_util.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/settings/settings_writer.h"
#include "support/engine_fixture.h"

namespace {

using Game::Configs::UpgradeSettings;
using Game::Services::UpgradeUtil;

/// The example tuning: multipliers from 1 in steps of 0.1, one more step every 3 levels; prices
/// from 100 with factors from 1.5 to 1.1 over 10 levels.
UpgradeSettings ExampleSettings() {
    UpgradeSettings settings;
    settings.KickPriceBase = 100.0f;
    settings.MultiplierPriceBase = 100.0f;
    settings.PriceIncrementStartFactor = 1.5f;
    settings.PriceIncrementEndFactor = 1.1f;
    settings.PriceIncrementSteps = 10;
    settings.MultiplierBase = 1.0f;
    settings.MinMultiplier = 1.0f;
    settings.MultiplierIncrementValue = 0.1f;
    settings.MultiplierIncrementSteps = 3;
    return settings;
}

class UpgradeUtilTest : public ::testing::Test {
protected:
    // Has to stand before util, which is built from it. A later change to this object reaches util
    // too, which the test of the maximum price depends on.
    UpgradeSettings settings = ExampleSettings();
    UpgradeUtil util{settings};
};

TEST_F(UpgradeUtilTest, MultipliersGrowOneStepPerLevelThenTwoThenThree) {
    // Levels 1 to 3 add 0.1 each, levels 4 to 6 add 0.2 and levels 7 and 8 add 0.3: from 1.3 at
    // level 3 it goes to 1.9 at level 6 and 2.5 at level 8.
    const float expected[] = {1.0f, 1.1f, 1.2f, 1.3f, 1.5f, 1.7f, 1.9f, 2.2f, 2.5f};
    for (int level = 0; level < 9; ++level)
        EXPECT_FLOAT_EQ(util.GetMultiplier(level), expected[level]) << "level " << level;
    EXPECT_FLOAT_EQ(util.GetMultiplier(-3), 1.0f) << "a negative level is level 0";
    EXPECT_FLOAT_EQ(util.MultiplierIncrementValue(), 0.1f);
}

TEST_F(UpgradeUtilTest, TheKickTargetScalesTheLevelsMultiplierByThePowerAndRoundsHalvesToEven) {
    // The expected targets run from one step above the minimum, 1.1 at no power, to one step above
    // the level's own multiplier, 2.6 at full power. In between lie 11 + 15 × power steps of 0.1,
    // so a power of 0.6 gives 20 steps, or 2.0.
    struct Case {
        float power;
        float target;
    };
    // Kick level 8 has the multiplier 2.5; 18.5 steps round to the even 18.
    const Case cases[] = {{1.0f, 2.6f}, {0.6f, 2.0f}, {0.5f, 1.8f}, {0.0f, 1.1f}};
    for (const Case& test : cases)
        EXPECT_FLOAT_EQ(util.GetTargetMultiplier(8, test.power), test.target) << "power " << test.power;
}

TEST_F(UpgradeUtilTest, TheFlyingDistanceCountsWholeSegmentsFromTheFirst) {
    struct Case {
        float multiplier;
        float segmentSize;
        float distance;
    };
    // The distance is the number of 0.1 steps above the multiplier 1.0 times the segment size: 2.5
    // is 15 steps, and 15 × 2 = 30; 3.0 is 20 steps, and 20 × 1.5 = 30 as well.
    const Case cases[] = {{1.0f, 3.0f, 0.0f}, {1.1f, 3.0f, 3.0f}, {2.5f, 2.0f, 30.0f}, {3.0f, 1.5f, 30.0f}};
    for (const Case& test : cases)
        EXPECT_FLOAT_EQ(util.GetFlyingDistance(test.multiplier, test.segmentSize), test.distance)
            << test.multiplier << " x " << test.segmentSize;
}

TEST_F(UpgradeUtilTest, PricesFollowTheFactorCurveAndRoundToTheirUnit) {
    // The factor falls from 1.5 towards 1.1 with the square of the level's share of the 10 steps.
    // Level 1 uses 1.5 - 0.4 × 0.01 = 1.496, giving 149.6 and so 150. Level 2 uses 1.484, giving
    // about 222 and so 220. The unrounded price is carried on, so rounding errors do not build up.
    const int expected[] = {100, 150, 220, 325, 465, 650};
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(util.GetKickPrice(level), expected[level]) << "level " << level;
        EXPECT_EQ(util.GetMultiplierPrice(level), expected[level]) << "level " << level;
    }

    // The unit of a price is chosen by the price before rounding; its bounds are exclusive.
    struct Unit {
        float base;
        int price;
    };
    // At level 0 the base is the price, so it tests the rounding alone. 504.9 becomes 500 although
    // units of 5 would give 505; 1026 becomes 1050 in units of 50, 5070 becomes 5100 in units of
    // 100, and 10260 becomes 10500 in units of 500.
    const Unit units[] = {{497.6f, 500}, {500.0f, 500}, {504.9f, 500}, {1004.0f, 1000}, {1026.0f, 1050},
                          {5049.0f, 5000}, {5070.0f, 5100}, {10240.0f, 10000}, {10260.0f, 10500}};
    for (const Unit& unit : units) EXPECT_EQ(util.GetPriceByLevel(0, unit.base), unit.price) << unit.base;
}

TEST_F(UpgradeUtilTest, TheMaxPriceIsTheDearerUpgradeAndHugePricesSaturate) {
    // Doubling one base sets the two prices apart. Kick level 2 costs 220 against 200 for the
    // first multiplier; in the second check the kick costs 100 and the multiplier 200 × 1.496 =
    // 299.2, rounded to 300.
    settings.MultiplierPriceBase = 200.0f;
    EXPECT_EQ(util.GetMaxPrice(2, 0), 220);
    EXPECT_EQ(util.GetMaxPrice(0, 1), 300);
    EXPECT_EQ(util.GetKickPrice(1000), std::numeric_limits<std::int32_t>::max());
}

// The price and multiplier as the plain definition computes them, one level at a time.
float LoopedPrice(const UpgradeSettings& s, int level, float base) {
    float price = base;
    for (int i = 1; i <= level; ++i) {
        // From i = PriceIncrementSteps on, t stays at 1 and the factor at its end value, so with
        // the example tuning each level from 10 upwards multiplies the price by 1.1.
        const float t = i < s.PriceIncrementSteps ? static_cast<float>(i) / static_cast<float>(s.PriceIncrementSteps) : 1.0f;
        price *= s.PriceIncrementStartFactor + (s.PriceIncrementEndFactor - s.PriceIncrementStartFactor) * t * t;
    }
    return price;
}

TEST_F(UpgradeUtilTest, PricesSaturateWhereTheyLeaveTheInt32RangeAndHighLevelsCostNoLoop) {
    // With the example factors the looped price passes the int32 range between 156 and 157.
    ASSERT_LT(LoopedPrice(settings, 156, 100.0f), 2147483648.0f);
    ASSERT_GE(LoopedPrice(settings, 157, 100.0f), 2147483648.0f);
    // Together with the next check this shows that level 156 still gives a real price above a
    // billion, and that the ceiling is not applied too early.
    EXPECT_LT(util.GetKickPrice(156), std::numeric_limits<std::int32_t>::max());
    EXPECT_GT(util.GetKickPrice(156), 1'000'000'000);
    EXPECT_EQ(util.GetKickPrice(157), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(util.GetKickPrice(std::numeric_limits<std::int32_t>::max()), std::numeric_limits<std::int32_t>::max());
    // The closed forms agree with the looped definition where it is cheap to loop.
    for (int level : {10, 11, 25, 80}) {
        const float looped = LoopedPrice(settings, level, 100.0f);
        // The looped price is not rounded to a unit while the util's is, so the tolerance allows
        // 500 on top of one percent.
        EXPECT_NEAR(static_cast<float>(util.GetKickPrice(level)), looped, looped * 0.01f + 500.0f) << level;
    }
    // The highest level answers at once (a loop over two billion levels would not).
    EXPECT_GT(util.GetMultiplier(std::numeric_limits<std::int32_t>::max()), util.GetMultiplier(1000));
    EXPECT_EQ(util.GetMultiplier(-3), util.GetMultiplier(0));
}

TEST(UpgradeSettingsTest, TheShippedAssetLoadsAndZeroDivisorsAreRefused) {
    const auto shipped = Game::Configs::LoadSettings<UpgradeSettings>(TestSupport::AssetsFolder());
    // Writing the loaded settings back out gives a complete and valid document, so each case below
    // fails for its one changed field.
    const auto text = nlohmann::json::parse(Game::Configs::WriteSettingsText(shipped));
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* message;
    };
    const Case cases[] = {
        {"MultiplierIncrementValue", 0, "UpgradeSettings.json: MultiplierIncrementValue must be > 0"},
        {"MultiplierIncrementSteps", 0, "UpgradeSettings.json: MultiplierIncrementSteps must be >= 1"},
        {"PriceIncrementSteps", 0, "UpgradeSettings.json: PriceIncrementSteps must be >= 1"},
        {"MultiplierBase", 0.5, "UpgradeSettings.json: MultiplierBase must be >= 1"},
        {"PriceIncrementSteps", 5000, "UpgradeSettings.json: PriceIncrementSteps must be <= 1000"},
    };
    for (const Case& test : cases) {
        nlohmann::json changed = text;
        changed[test.field] = test.value;
        try {
            Game::Configs::ParseSettings<UpgradeSettings>(changed.dump(), "UpgradeSettings.json");
            // Reached only when the parser accepted the value, since a refusal leaves through the
            // catch block.
            ADD_FAILURE() << test.field << " was taken";
        } catch (const Game::Configs::SettingsError& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
