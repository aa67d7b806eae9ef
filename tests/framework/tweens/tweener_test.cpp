/*
 * Checks the values that tweens hand to their callbacks frame by frame, and the frame in which
 * they end. A test makes a tween, which does nothing until a runner starts it, then advances a
 * manual clock by 0.25 s per frame and compares the recorded values. These frame lengths are exact
 * in binary, so the floats can be compared for equality. Starting from inside a frame lets the
 * first step use that frame's delta.
 */
#include "framework/tweens/tweener.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/tavix_exception.h"
#include "framework/tweens/easing.h"
#include "support/allocation_counter.h"
#include "tween_fixture.h"

namespace {

using namespace Tavix::Animation;
using TweenTests::AlphaProbe;

class TweenerTest : public TweenTests::TweenFixture {};

struct ClockCase {
    const char* name;
    float timeScale;
    bool unscaled;
    std::vector<float> progress;  // at 0.25 s of real time per frame
    int endedInFrame;             // 0: still running after ten frames
};

// A tween of 1 s at full speed gets 0.25 per frame, reaches 1 in frame 4 and is seen ended in
// frame 5. At half speed a frame adds 0.125, so it takes eight frames and ends in the ninth. With
// game time stopped it keeps reporting 0 for the ten frames and goes on running.
const ClockCase ClockCases[] = {
    {"game time", 1.0f, false, {0.25f, 0.5f, 0.75f, 1.0f}, 5},
    {"game time at half speed", 0.5f, false, {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}, 9},
    {"real time at half speed", 0.5f, true, {0.25f, 0.5f, 0.75f, 1.0f}, 5},
    {"game time stopped", 0.0f, false, std::vector<float>(10, 0.0f), 0},
    {"real time while the game is stopped", 0.0f, true, {0.25f, 0.5f, 0.75f, 1.0f}, 5},
};

TEST_F(TweenerTest, ProgressFollowsItsClockFrameByFrame) {
    for (const ClockCase& c : ClockCases) {
        SCOPED_TRACE(c.name);
        recorded.clear();
        Platform::Time::SetTimeScale(c.timeScale);
        clock.AdvanceFrame(Frame);  // the scale applies from the next frame
        auto tween = c.unscaled ? Tweener::TweenUnscaled(1.0f, Recorder()) : Tweener::Tween(1.0f, Recorder());
        EXPECT_TRUE(recorded.empty()) << "a tween must not run before it is started";
        const auto handle = StartInFrame(std::move(tween));
        EXPECT_EQ(RunUntilEnded(handle, 10), c.endedInFrame);
        EXPECT_EQ(recorded, c.progress);
        // The stopped-clock case leaves a tween that has not ended; without this it would go on
        // recording into the next case.
        runner.StopAll();
    }
}

// Any object with such an Evaluate can shape a tween. Its result is passed on unclamped, so the
// last value below is 2.
struct Doubling {
    float Evaluate(float position) const { return 2.0f * position; }
};

TEST_F(TweenerTest, EasingAndCurveShapeTheProgress) {
    RunUntilEnded(StartInFrame(Tweener::Tween(1.0f, Easing::QuadIn, Recorder())), 6);
    // The squares of the linear progress: 0.25 gives 0.0625, 0.5 gives 0.25 and 0.75 gives 0.5625.
    EXPECT_EQ(recorded, (std::vector<float>{0.0625f, 0.25f, 0.5625f, 1.0f}));

    recorded.clear();
    RunUntilEnded(StartInFrame(Tweener::TweenUnscaled(0.5f, Doubling{}, Recorder())), 6);
    EXPECT_EQ(recorded, (std::vector<float>{1.0f, 2.0f}));
}

TEST_F(TweenerTest, NoDurationGivesTheEndAtOnce) {
    for (float totalTime : {0.0f, -1.0f}) {
        recorded.clear();
        // Started outside a frame and without advancing the clock: the end value must arrive, and
        // the sequence must finish, within Start itself.
        const auto handle = runner.Start(Tweener::Tween(totalTime, Easing::QuadOut, Recorder()));
        EXPECT_FALSE(runner.IsRunning(handle));
        EXPECT_EQ(recorded, std::vector<float>{1.0f}) << totalTime;
    }
    AlphaProbe shown;
    AlphaProbe hidden;
    runner.Start(Tweener::TweenAlphaToOne(shown, 0.0f));
    runner.Start(Tweener::TweenAlphaToZeroUnscaled(hidden, 0.0f));
    EXPECT_EQ(shown.alpha, 1.0f);
    EXPECT_EQ(hidden.alpha, 0.0f);
}

TEST_F(TweenerTest, AlphaFadesStartFromTheirEndsNotFromTheCurrentAlpha) {
    AlphaProbe fadingOut;
    AlphaProbe fadingIn;
    fadingOut.alpha = 0.3f;
    fadingIn.alpha = 0.9f;
    StartInFrame(Tweener::TweenAlphaToZero(fadingOut, 1.0f));
    // One frame into a fade from 1 to 0 gives 1 - 0.25 = 0.75. A fade from the current 0.3 would
    // give 0.225.
    EXPECT_EQ(fadingOut.alpha, 0.75f);
    StartInFrame(Tweener::TweenAlphaToOneUnscaled(fadingIn, 1.0f));
    EXPECT_EQ(fadingIn.alpha, 0.25f);
    clock.AdvanceFrames(4, Frame);
    EXPECT_EQ(fadingOut.alpha, 0.0f);
    EXPECT_EQ(fadingIn.alpha, 1.0f);
}

TEST_F(TweenerTest, DelayedCallWaitsRealTimeAndCallsOnce) {
    Platform::Time::SetTimeScale(0.0f);
    int calls = 0;
    const auto handle = StartInFrame(Tweener::DelayedCall(1.0f, [&] { ++calls; }));
    // Counted from the frame it starts in, three more frames make 0.75 s of real time; the fourth
    // completes the 1 s.
    clock.AdvanceFrames(3, Frame);
    EXPECT_EQ(calls, 0);
    clock.AdvanceFrame(Frame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(runner.IsRunning(handle));
}

// An eased update given as itself lives in the tween's frame, however much it captures.
TEST_F(TweenerTest, AnEasedLambdaTweenStartsWithoutAllocating) {
    float last = 0.0f;
    const float from = 2.0f;
    const float to = 4.0f;
    auto play = [&] {
        // The scale of 1 leaves the result alone and just adds to the size of what the lambda
        // captures.
        runner.Start(Tweener::Tween(0.5f, Easing::QuadIn, [&last, from, to, scale = 1.0](float p) {
            last = from + (to - from) * p * static_cast<float>(scale);
        }));
        clock.AdvanceFrames(6, Frame);
    };
    // The first run may allocate storage that is kept for reuse, so the count starts with the
    // second.
    play();
    EXPECT_EQ(last, to);
    TestSupport::AllocationScope allocations;
    play();
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(TweenerTest, EmptyCallbacksAreRefusedWhenTheTweenIsMade) {
    // The tweens here are not started, so the exceptions have to come from the making call and not
    // from a first step.
    EXPECT_THROW(Tweener::Tween(1.0f, Tweener::Update{}), Tavix::TavixException);
    EXPECT_THROW(Tweener::Tween(1.0f, static_cast<Easing::Function>(nullptr), [](float) {}), Tavix::TavixException);
    EXPECT_THROW(Tweener::TweenUnscaled(1.0f, Tweener::EasingFunction{}, Recorder()), Tavix::TavixException);
    EXPECT_THROW(Tweener::DelayedCall(1.0f, {}), Tavix::TavixException);
}

} // namespace
