#pragma once
// A headless main loop driven by hand, with the log recorded (and its echo silenced).
//
//     class HeroTest : public TestSupport::LoopFixture {};
//     TEST_F(HeroTest, Runs) { clock.AdvanceFrames(3, 0.25); ... }

#include <gtest/gtest.h>

#include "platform/loop/main_loop.h"
#include "platform/loop/manual_clock.h"
#include "support/log_recorder.h"

namespace TestSupport {

class LoopFixture : public ::testing::Test {
protected:
    LogRecorder log;
    Platform::MainLoop loop;
    Platform::ManualClock clock{loop};
};

} // namespace TestSupport
