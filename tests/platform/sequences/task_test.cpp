/*
 * Checks how a task passes its outcome on, either to a coroutine that awaits it directly or
 * through the handle that Start returns. The tests cover a value, an exception, a stop and the
 * destruction of the owning runner, and advance the clock by quarter-second frames to fix when
 * each arrives. Completed means that the task finished normally; one that failed or was stopped
 * never counts as completed.
 */
#include "platform/sequences/task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"
#include "support/loop_fixture.h"

namespace TaskTestLocal {

using namespace Platform;

constexpr double Frame = 0.25;

Task<int> AddAfterSeconds(int a, int b, double seconds) {
    co_await WaitForSeconds{seconds};
    co_return a + b;
}

// With frames of 0.25 seconds the sum is ready in frame 2 and the extra wait ends in frame 3.
Task<std::string> Describe() {
    const int sum = co_await AddAfterSeconds(2, 3, 0.5);
    co_await NextFrame{};
    co_return "sum " + std::to_string(sum) + " in frame " + std::to_string(Time::frameCount());
}

// Waits a frame before throwing, so that others can await it first. The text is a copy because it
// is needed after the wait.
Task<> Fail(std::string text) {
    co_await NextFrame{};
    throw std::runtime_error(text);
}

Routine CollectDescription(std::vector<std::string>& results) { results.push_back(co_await Describe()); }

class TaskTest : public TestSupport::LoopFixture {
protected:
    SequenceRunner runner{"RewardPopup"};
};

TEST_F(TaskTest, AwaitedTasksRunNestedAndYieldTheirResults) {
    std::vector<std::string> results;
    runner.Start(CollectDescription(results));
    clock.AdvanceFrames(2, Frame);
    EXPECT_TRUE(results.empty());
    clock.AdvanceFrame(Frame);
    EXPECT_EQ(results, std::vector<std::string>{"sum 5 in frame 3"});
}

TEST_F(TaskTest, AStartedTaskHandsItsResultToItsHandleAndToSequencesAwaitingIt) {
    const TaskHandle<int> sum = runner.Start(AddAfterSeconds(20, 22, 0.25));
    std::vector<int> awaited;
    // The lambda captures nothing: it is a temporary gone after this statement, and captures would
    // go with it while the sequence still ran. Its parameters refer to locals of the test instead.
    // The second await shows that the result stays available.
    runner.Start([](const TaskHandle<int>& task, std::vector<int>& out) -> Routine {
        out.push_back(co_await task);
        out.push_back(co_await task);
    }(sum, awaited));
    EXPECT_FALSE(sum.IsCompleted());
    EXPECT_THROW(sum.Result(), std::logic_error);

    clock.AdvanceFrames(2, Frame);

    EXPECT_TRUE(sum.IsCompleted());
    EXPECT_EQ(sum.Result(), 42);
    EXPECT_EQ(awaited, (std::vector<int>{42, 42}));
}

// The stop is caught first, so it is told apart from a failure whatever its base class.
Routine AwaitOutcome(TaskHandle<> task, std::vector<std::string>& out) {
    try {
        co_await task;
        out.push_back("completed");
    } catch (const TaskStoppedError&) {
        out.push_back("stopped");
    } catch (const std::runtime_error& error) {
        out.push_back(std::string("failed: ") + error.what());
    }
}

Task<> WaitForever() {
    for (;;) co_await NextFrame{};
}

TEST_F(TaskTest, AwaitingAFailedOrStoppedTaskRethrowsOrReportsTheStop) {
    std::vector<std::string> outcomes;
    const TaskHandle<> failing = runner.Start(Fail("no advert"));
    const TaskHandle<> stopped = runner.Start(WaitForever());
    runner.Start(AwaitOutcome(failing, outcomes));
    runner.Start(AwaitOutcome(stopped, outcomes));
    clock.AdvanceFrame(Frame);
    runner.Stop(stopped);
    clock.AdvanceFrames(2, Frame);

    // The failure is logged under the runner's name even though an awaiter caught it; the stop
    // logs nothing.
    EXPECT_FALSE(failing.IsCompleted());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed: no advert", "stopped"}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Timed sequence of RewardPopup stopped by an exception: no advert"});
}

struct Popup {
    SequenceRunner sequences{"Popup"};
    int resumes = 0;
};

// Writes to the popup that owns the sequence, so a resume after the popup is gone would touch
// freed memory.
Task<bool> CountWhileWaiting(Popup& popup) {
    for (;;) {
        co_await NextFrame{};
        ++popup.resumes;
    }
    co_return true;
}

TEST_F(TaskTest, ATaskOfADestroyedOwnerIsNeverResumed) {
    auto popup = std::make_unique<Popup>();
    const TaskHandle<bool> task = popup->sequences.Start(CountWhileWaiting(*popup));
    clock.AdvanceFrame(Frame);
    ASSERT_EQ(popup->resumes, 1);
    popup.reset();
    clock.AdvanceFrames(2, Frame);  // ASan reports a resume on the freed popup
    // The handle outlives the runner and still tells that the task ended without a result.
    EXPECT_TRUE(task.HasEnded());
    EXPECT_FALSE(task.IsCompleted());
}

} // namespace TaskTestLocal
