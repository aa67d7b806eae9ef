#include "platform/sequences/sequence_scheduler.h"

#include <gtest/gtest.h>


#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/sequences/task.h"
#include "platform/sequences/task_completion_source.h"
#include "platform/sequences/wait_conditions.h"
#include "support/allocation_counter.h"
#include "support/loop_fixture.h"


namespace {

using namespace Platform;

constexpr double Frame = 1.0 / 60;

template <class Wait>
Routine Every(Wait wait, int& resumes) {
    for (;;) {
        co_await wait;
        ++resumes;
    }
}

Task<> NestedEveryFrame(int& resumes) {
    for (;;) {
        co_await NextFrame{};
        ++resumes;
    }
}

Routine Waiting(int& resumes) {
    co_await NestedEveryFrame(resumes);
}

Routine WaitingForSeconds() { co_await WaitForSeconds{1000}; }
Routine WaitingForRealSeconds() { co_await WaitForSecondsRealtime{1000}; }
Routine WaitingUntil(const bool& flag) { co_await WaitUntil{[&flag] { return flag; }}; }
Routine WaitingFor(SequenceHandle other) { co_await other; }
Routine WaitingFor(TaskCompletionSource<bool> source) { co_await source; }

class SequenceSchedulerTest : public TestSupport::LoopFixture {};

TEST_F(SequenceSchedulerTest, FramesInWhichSequencesWaitAllocateNothing) {
    constexpr int EachFrameSequences = 50;
    SequenceRunner runner;
    int resumes = 0;
    bool never = false;
    TaskCompletionSource<bool> pending;
    int otherResumes = 0;
    for (int i = 0; i < EachFrameSequences; ++i) runner.Start(Every(NextFrame{}, resumes));
    runner.Start(Every(WaitForFixedUpdate{}, otherResumes));
    runner.Start(Every(WaitForEndOfFrame{}, otherResumes));
    const SequenceHandle endless = runner.Start(Waiting(resumes));
    runner.Start(WaitingForSeconds());
    runner.Start(WaitingForRealSeconds());
    runner.Start(WaitingUntil(never));
    runner.Start(WaitingFor(endless));
    runner.Start(WaitingFor(pending));
    auto update = loop.AddHandler(FramePhase::Update, [] {});
    clock.AdvanceFrames(3, Frame);

    const std::size_t before = TestSupport::AllocationCount();
    clock.AdvanceFrames(60, Frame);
    const std::size_t allocated = TestSupport::AllocationCount() - before;

    EXPECT_EQ(allocated, 0u);
    EXPECT_EQ(resumes, (EachFrameSequences + 1) * 63);
    EXPECT_EQ(otherResumes, 2 * 63);
}

} // namespace
