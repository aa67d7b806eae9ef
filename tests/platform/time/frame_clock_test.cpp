/*
 * Runs a main loop through frames of chosen length and checks the times its FrameClock reports.
 * The fixture's `clock` advances the frames, `loop.Clock()` is the object under test, and `log`
 * collects the errors it reports.
 */
#include "platform/time/frame_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/loop_fixture.h"

namespace {

using Platform::FrameClock;

class FrameClockTest : public TestSupport::LoopFixture {};

TEST_F(FrameClockTest, GameTimeIsUnscaledTimeTimesTheScaleFromTheNextFrame) {
    const FrameClock& time = loop.Clock();
    clock.AdvanceFrame(0.25);
    loop.Clock().SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.25f) << "a new scale waits for the next frame";
    clock.AdvanceFrame(0.5);

    EXPECT_EQ(time.frameCount(), 2);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(time.unscaledTime(), 0.75);
    // The first frame counts in full and the second at half speed: 0.25 × 1 + 0.5 × 0.5 = 0.5.
    EXPECT_DOUBLE_EQ(time.time(), 0.5);
}

TEST_F(FrameClockTest, OutOfRangeTimeScaleIsLoggedAndIgnored) {
    // NaN compares false with everything, so a test for "below 0 or above the maximum" alone would
    // let it through.
    const float rejected[] = {-0.5f, FrameClock::MaxTimeScale * 2, std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()};
    // Starting from 2 rather than the default 1 shows that a rejected value neither applies nor
    // resets the scale.
    loop.Clock().SetTimeScale(2.0f);
    for (float scale : rejected) {
        loop.Clock().SetTimeScale(scale);
        EXPECT_EQ(loop.Clock().timeScale(), 2.0f) << scale;
    }
    ASSERT_EQ(log.Errors().size(), std::size(rejected));
    EXPECT_NE(log.Errors()[0].find("must lie between 0 and 100"), std::string::npos) << log.Errors()[0];
}

TEST_F(FrameClockTest, DeltaTimeIsTheFixedStepInsideFixedStepHandlers) {
    float fixedDelta = -1;
    bool inFixedStep = false;
    auto fixed = loop.AddHandler(Platform::FramePhase::FixedStep, [&] {
        fixedDelta = loop.Clock().deltaTime();
        inFixedStep = loop.Clock().inFixedTimeStep();
    });
    clock.AdvanceFrame(0.05);
    EXPECT_FLOAT_EQ(fixedDelta, 1.0f / 60);
    EXPECT_TRUE(inFixedStep);
    EXPECT_FLOAT_EQ(loop.Clock().deltaTime(), 0.05f);
    EXPECT_FALSE(loop.Clock().inFixedTimeStep());
}

TEST(HasReached, ForgivesSinglePrecisionRoundingOnly) {
    // 0.1f is slightly more than the double 0.1, so a plain >= would say no here.
    EXPECT_TRUE(Platform::HasReached(0.05 + 0.05, 0.1f));
    EXPECT_TRUE(Platform::HasReached(1.0, 1.0));
    EXPECT_FALSE(Platform::HasReached(0.999, 1.0));
    EXPECT_FALSE(Platform::HasReached(0.0, 1e-6));
}

} // namespace
