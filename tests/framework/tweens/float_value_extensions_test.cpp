/*
 * Checks tweens that write into a shared FloatValue, stepped by a manual clock. A tween is made
 * first and writes nothing until the runner starts it; from then on a frame moves the value by its
 * share of the duration. The value starts at -5, outside the tweened ranges, so a write can be
 * told from no write.
 */
#include "framework/tweens/float_value_extensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/core/tavix_exception.h"
#include "framework/tweens/easing.h"
#include "tween_fixture.h"

namespace {

using namespace Tavix::Animation;
using Plugins::Tavix::DataTypes::FloatValue;

class FloatValueExtensionsTest : public TweenTests::TweenFixture {
protected:
    std::shared_ptr<FloatValue> value = std::make_shared<FloatValue>(-5.0f);
};

// Three frames of 0.34 s end a 1 s tween at 1.02 s.
constexpr double OvershootingFrame = 0.34;

TEST_F(FloatValueExtensionsTest, UnclampedTweenEndsPastTheEndValue) {
    auto tween = FloatValueExtensions::TweenValue(value, 0.0f, 10.0f, 1.0f);
    EXPECT_EQ(value->Value, -5.0f) << "nothing may happen before the tween is started";
    const auto handle = StartInFrame(std::move(tween), OvershootingFrame);
    EXPECT_NEAR(value->Value, 3.4f, 1e-5f);
    // The third step reaches 1.02 s and writes 1.02 × 10 = 10.2; the routine then ends on its next
    // resume, in frame 4.
    EXPECT_EQ(RunUntilEnded(handle, 5, OvershootingFrame), 4);
    EXPECT_NEAR(value->Value, 10.2f, 1e-5f);
}

TEST_F(FloatValueExtensionsTest, ClampedTweenEndsAtTheCurveEnd) {
    RunUntilEnded(StartInFrame(FloatValueExtensions::TweenValueClamped(value, 0.0f, 10.0f, 1.0f),
                               OvershootingFrame),
                  5, OvershootingFrame);
    EXPECT_EQ(value->Value, 10.0f);

    const auto handle = StartInFrame(
        FloatValueExtensions::TweenValueClamped(value, 2.0f, 4.0f, 1.0f, Easing::QuadIn), Frame);
    EXPECT_EQ(value->Value, 2.125f);  // 2 + 0.25² × 2
    RunUntilEnded(handle, 6);
    EXPECT_EQ(value->Value, 4.0f);
}

TEST_F(FloatValueExtensionsTest, NoDurationAppliesTheEndValue) {
    // Start applies the end value before it returns, with no frame advanced. The value is put back
    // to -5 so that the second pass proves its own write.
    for (float time : {0.0f, -0.5f}) {
        value->Value = -5.0f;
        runner.Start(FloatValueExtensions::TweenValue(value, 1.0f, 3.0f, time));
        EXPECT_EQ(value->Value, 3.0f) << time;
    }
    runner.Start(FloatValueExtensions::TweenValueClamped(value, 1.0f, 3.0f, 0.0f, Easing::SlowBackOut));
    EXPECT_EQ(value->Value, 3.0f);
}

TEST_F(FloatValueExtensionsTest, MissingValueIsRefusedWhenTheTweenIsMade) {
    EXPECT_THROW(FloatValueExtensions::TweenValue(nullptr, 0.0f, 1.0f, 1.0f), Tavix::TavixException);
}

} // namespace
