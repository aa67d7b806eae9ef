/*
 * Advances the manual clock by a number of fixed steps at several time scales and expects that
 * many FixedStep callbacks, then expects a scale of zero to throw.
 */
#include "platform/loop/manual_clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/loop_fixture.h"

namespace {

using Platform::FramePhase;

class ManualClockTest : public TestSupport::LoopFixture {};

TEST_F(ManualClockTest, FixedStepsRunOneStepPerFrameAtAnyTimeScale) {
    int steps = 0;
    auto counter = loop.AddHandler(FramePhase::FixedStep, [&] { ++steps; });
    for (float scale : {1.0f, 0.3f, 2.5f}) {
        loop.Clock().SetTimeScale(scale);
        // The counter starts again for each scale.
        steps = 0;
        clock.AdvanceFixedSteps(4);
        EXPECT_EQ(steps, 4) << scale;
    }
    loop.Clock().SetTimeScale(0);
    EXPECT_THROW(clock.AdvanceFixedSteps(1), std::logic_error);
}

} // namespace
