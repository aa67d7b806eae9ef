/*
 * Tests a tween that moves an alpha value over real time, and two helpers that replace only the
 * alpha of a line's start and end colours. Building the tween changes nothing; the value moves
 * once the runner starts it and frames advance. Small probe types stand in for the real targets.
 */
#include "framework/tweens/alpha_extensions.h"

#include <gtest/gtest.h>

#include "platform/math/color.h"
#include "tween_fixture.h"

namespace {

using namespace Tavix::Animation;
using Platform::Color;
using TweenTests::AlphaProbe;

class AlphaExtensionsTest : public TweenTests::TweenFixture {};

TEST_F(AlphaExtensionsTest, TweenAlphaMovesUnclampedOnRealTime) {
    Platform::Time::SetTimeScale(0.0f);
    AlphaProbe image;
    auto tween = AlphaExtensions::TweenAlpha(image, 1.0f, 0.0f, 0.8f);
    EXPECT_EQ(image.alpha, 0.5f);
    const auto handle = StartInFrame(std::move(tween));
    EXPECT_EQ(image.alpha, 0.6875f);  // 1 − 0.25 / 0.8, though game time stands still
    // The step at 0.75 s is still short of 0.8 s, so the fade takes one more and ends on 1 − 1 /
    // 0.8 = −0.25.
    EXPECT_EQ(RunUntilEnded(handle, 6), 5);
    EXPECT_FLOAT_EQ(image.alpha, -0.25f);  // 1 s into a 0.8 s fade: not clamped
}

TEST_F(AlphaExtensionsTest, NoDurationSetsTheEndAlpha) {
    AlphaProbe image;
    // No frame is advanced, so the end value must be set within Start itself.
    runner.Start(AlphaExtensions::TweenAlpha(image, 0.0f, 0.6f, 0.0f));
    EXPECT_EQ(image.alpha, 0.6f);
}

// The colours are returned by value, so a helper has to read one, change its alpha and write it
// back.
struct LineProbe {
    Color start{0.1f, 0.2f, 0.3f, 1.0f};
    Color end{0.4f, 0.5f, 0.6f, 1.0f};
    Color GetStartColor() const { return start; }
    Color GetEndColor() const { return end; }
    void SetStartColor(Color color) { start = color; }
    void SetEndColor(Color color) { end = color; }
};

TEST_F(AlphaExtensionsTest, LineAlphasKeepTheirColour) {
    LineProbe line;
    AlphaExtensions::SetStartAlpha(line, 0.25f);
    AlphaExtensions::SetEndAlpha(line, 0.75f);
    EXPECT_EQ(line.start.r, 0.1f);
    EXPECT_EQ(line.start.g, 0.2f);
    EXPECT_EQ(line.start.b, 0.3f);
    EXPECT_EQ(line.start.a, 0.25f);
    EXPECT_EQ(line.end.b, 0.6f);
    EXPECT_EQ(line.end.a, 0.75f);
}

} // namespace
