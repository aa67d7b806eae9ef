#include "game/finale/rage/rage_gauge.h"

#include <gtest/gtest.h>

#include "game/finale/rage/rage_bar_controller.h"

namespace {

using Game::Services::RageGauge;

// Adding 1/n n times in single precision stays under 1 for these n: counted in whole steps the
// gauge is full after exactly n growths, never n + 1.
TEST(RageGaugeTest, TheGaugeIsFullAfterExactlyNGrowths) {
    for (std::int32_t n : {1, 7, 12, 19, 23, 49}) {
        SCOPED_TRACE(n);
        RageGauge gauge;
        gauge.Reset(n, 2.0f);
        for (std::int32_t growth = 1; growth < n; ++growth) ASSERT_FALSE(gauge.Grow()) << growth;
        EXPECT_LT(gauge.Progress(), 1.0f);
        EXPECT_TRUE(gauge.Grow());
        EXPECT_TRUE(gauge.IsFull());
        EXPECT_EQ(gauge.Progress(), 1.0f);
        EXPECT_FALSE(gauge.Grow()) << "a full gauge fills nothing more";
    }
}

TEST(RageGaugeTest, AShrinkTakesItsStepsAndTheFillStaysWithinZeroAndOne) {
    RageGauge gauge;
    gauge.Reset(10, 1.5f);
    for (int growth = 0; growth < 4; ++growth) gauge.Grow();
    gauge.Shrink();
    EXPECT_FLOAT_EQ(gauge.Progress(), 0.25f);
    gauge.Shrink();
    gauge.Shrink();
    EXPECT_EQ(gauge.Progress(), 0.0f) << "clamped at empty";
    gauge.Grow();
    EXPECT_FLOAT_EQ(gauge.Progress(), 0.1f) << "no debt below empty";
    gauge.Empty();
    EXPECT_EQ(gauge.Progress(), 0.0f);
}

TEST(RageGaugeTest, AGaugeOfNoStepsIsNotAvailable) {
    for (std::int32_t n : {0, -4}) {
        RageGauge gauge;
        gauge.Reset(n, 1.0f);
        EXPECT_FALSE(gauge.IsAvailable());
        EXPECT_FALSE(gauge.Grow()) << "no infinite step: a growth never fills it";
        EXPECT_FALSE(gauge.IsFull());
        EXPECT_EQ(gauge.Progress(), 0.0f);
    }
}

TEST(RageGaugeTest, TheStepsComeFromTheMobsOfARegularLevelOrTheGemsOfAGemRush) {
    struct Case {
        bool gemRush;
        float gemsPercent;
        std::int32_t mobs, gems, expected;
    };
    const Case cases[] = {
        {false, 0.3f, 31, 80, 21},  // the gems of a regular level do not count
        {false, 0.3f, 10, 0, 0},    // no more mobs than the ones left out: no rage
        {false, 0.3f, 4, 0, -6},
        {true, 0.3f, 50, 86, 26},   // 25.8 gems, to the nearest
        {true, 0.5f, 0, 5, 2},      // 2.5: halves to even
        {true, 0.5f, 0, 7, 4},      // 3.5: halves to even
        {true, 0.3f, 0, 1, 0},      // 0.3 gems: no rage
    };
    for (const Case& c : cases) {
        Game::Configs::RageSettings settings;
        settings.MinMobsForRageCollect = 10;
        settings.GemsPercentForRage = c.gemsPercent;
        EXPECT_EQ(Game::Controllers::Canvas::RageBarController::StepsToFill(settings, c.gemRush, c.mobs, c.gems),
                  c.expected)
            << c.gemRush << " " << c.mobs << " " << c.gems;
    }
}

} // namespace
