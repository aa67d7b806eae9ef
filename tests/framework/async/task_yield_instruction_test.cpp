/*
 * Lets a timed sequence wait for an awaiting method, the reverse of awaiting a routine.
 * AsCoroutine wraps the method's handle, and the await in the sequence then yields the result,
 * rethrows the method's exception or reports that it was stopped. The table drives these three
 * endings through the same sequence.
 */
#include "framework/async/task_yield_instruction.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "async_fixture.h"
#include "framework/async/async_task.h"
#include "framework/core/tavix_exception.h"
#include "platform/sequences/routine.h"

namespace {

using namespace Tavix::Async;
using TaskYieldInstructionExtension::AsCoroutine;

AsyncTask<int> RewardAfterAFrame(bool fail) {
    co_await WaitForNextFrame{};
    if (fail) throw std::runtime_error("advert failed");
    co_return 50;
}

/// A timed sequence that waits for the method and notes how the wait ended.
Platform::Routine WaitFor(AsyncHandle<int> reward, std::string& outcome) {
    try {
        const TaskYieldInstruction<int> finished = co_await AsCoroutine(reward);
        outcome = "result " + std::to_string(finished.Result());
    } catch (const Platform::TaskStoppedError&) {
        outcome = "stopped";
    } catch (const std::runtime_error& error) {
        outcome = error.what();
    }
}

class TaskYieldInstructionTest : public AsyncTests::SceneLoopFixture {
protected:
    // Two runners, so that stopping the method leaves the waiting sequence running to observe it.
    Platform::SequenceRunner methods{"RewardController"};
    Platform::SequenceRunner sequences{"RewardView"};
};

struct EndingCase {
    const char* name;
    bool fail;
    bool stopAfterStart;
    const char* outcome;
};

const EndingCase EndingCases[] = {
    {"the method returns", false, false, "result 50"},
    {"the method throws", true, false, "advert failed"},
    {"the method is stopped before it returns", false, true, "stopped"},
};

TEST_F(TaskYieldInstructionTest, ATimedSequenceWaitsForAnAwaitingMethodAndLearnsHowItEnded) {
    for (const EndingCase& c : EndingCases) {
        SCOPED_TRACE(c.name);
        std::string outcome;
        const AsyncHandle<int> reward = Start(methods, RewardAfterAFrame(c.fail));
        sequences.Start(WaitFor(reward, outcome));
        // No frame has passed yet, so the method is still suspended at its first await and can
        // neither return nor throw.
        if (c.stopAfterStart) methods.Stop(reward.Sequence());
        clock.AdvanceFrames(3, Frame);
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST_F(TaskYieldInstructionTest, AMissingTaskIsRefused) {
    // A default handle refers to no method. The refusal comes from the call itself, before a
    // sequence could wait on it.
    EXPECT_THROW(AsCoroutine(AsyncHandle<>{}), Tavix::TavixException);
}

} // namespace
