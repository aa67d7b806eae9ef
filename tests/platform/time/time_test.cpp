/*
 * Checks which clock the static Time calls read: that of the newest MainLoop alive, the older one
 * again once the newer is destroyed, or one standing still when there is no loop.
 */
#include "platform/time/time.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/loop/main_loop.h"
#include "platform/time/frame_clock.h"

namespace {

using Platform::MainLoop;
using Platform::Time;

TEST(Time, ReadsTheMostRecentLoopStillAlive) {
    MainLoop outer;
    outer.RunFrame(0.5);
    {
        MainLoop inner;
        inner.RunFrame(0.25);
        Time::SetTimeScale(3.0f);
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
        EXPECT_EQ(inner.Clock().timeScale(), 3.0f);
    }
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST(Time, WithoutALoopReadsAClockThatNeverAdvances) {
    // A loop still alive would be read instead, so the test stops here if it finds one.
    ASSERT_EQ(MainLoop::Current(), nullptr);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 1.0f / 60);
    EXPECT_EQ(Time::targetFrameRate(), Platform::FrameClock::DefaultTargetFrameRate);
}

} // namespace
