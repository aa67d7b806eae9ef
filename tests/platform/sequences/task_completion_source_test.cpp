/*
 * Checks when a result or exception set from outside reaches the sequence that awaits it. The
 * tests start a collecting sequence, set the source from the main thread or a worker, advance the
 * clock and look at the frame in which the sequence went on. A source takes one outcome only, and
 * one from a worker becomes visible during a later frame, not at the moment it is set.
 */
#include "platform/sequences/task_completion_source.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/sequences/task.h"
#include "platform/time/time.h"
#include "support/loop_fixture.h"

namespace TaskCompletionSourceTestLocal {

using namespace Platform;

constexpr double Frame = 0.25;

// The frame stays -1 until the awaiting sequence has resumed, which tells a missing resume from a
// false result.
struct Arrival {
    bool value = false;
    std::int64_t frame = -1;
    std::thread::id thread;
};

// Puts a task between source and sequence, so a result has to pass through a nested await. Copies
// of the source share one state.
Task<bool> ShowAdvert(TaskCompletionSource<bool> shown) { co_return co_await shown; }

Routine Collect(TaskCompletionSource<bool> shown, Arrival& arrival) {
    arrival.value = co_await ShowAdvert(shown);
    arrival.frame = Time::frameCount();
    arrival.thread = std::this_thread::get_id();
}

class TaskCompletionSourceTest : public TestSupport::LoopFixture {
protected:
    SequenceRunner runner;
    TaskCompletionSource<bool> source;
    Arrival arrival;
};

TEST_F(TaskCompletionSourceTest, AResultSetOnTheMainThreadResumesInTheNextSequencePhase) {
    runner.Start(Collect(source, arrival));
    clock.AdvanceFrame(Frame);
    source.SetResult(true);
    EXPECT_TRUE(source.IsCompleted());
    // Setting the result doesn't run the awaiter inside the call; it goes on in frame 2.
    EXPECT_EQ(arrival.frame, -1);
    clock.AdvanceFrame(Frame);
    EXPECT_TRUE(arrival.value);
    EXPECT_EQ(arrival.frame, 2);
}

TEST_F(TaskCompletionSourceTest, AResultAlreadySetIsTakenWithoutSuspending) {
    source.SetResult(true);
    // Runs to its end inside Start, before the clock has moved, hence frame 0.
    runner.Start(Collect(source, arrival));
    EXPECT_TRUE(arrival.value);
    EXPECT_EQ(arrival.frame, 0);
}

TEST_F(TaskCompletionSourceTest, AResultFromAnotherThreadArrivesAndResumesOnTheMainLoop) {
    runner.Start(Collect(source, arrival));
    clock.AdvanceFrame(Frame);
    // The join ensures that the worker has set the result before the check below, which shows that
    // this alone doesn't complete the source.
    std::thread([copy = source]() mutable { copy.SetResult(true); }).join();
    EXPECT_FALSE(source.IsCompleted()) << "nothing arrives between frames";

    clock.AdvanceFrame(Frame);

    EXPECT_TRUE(source.IsCompleted());
    EXPECT_TRUE(arrival.value);
    EXPECT_EQ(arrival.frame, 2);
    EXPECT_EQ(arrival.thread, std::this_thread::get_id());
}

TEST_F(TaskCompletionSourceTest, CompletesOnceOnly) {
    EXPECT_TRUE(source.TrySetResult(false));
    EXPECT_FALSE(source.TrySetResult(true));
    EXPECT_THROW(source.SetResult(true), std::logic_error);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("late"))), std::logic_error);

    TaskCompletionSource<> fromWorker;
    // Begins as true, so the expectation fails unless the worker wrote to it. The join makes it
    // readable here.
    bool second = true;
    std::thread([&, copy = fromWorker]() mutable {
        copy.SetResult();
        second = copy.TrySetResult();
    }).join();
    EXPECT_FALSE(second) << "claimed at once, though it arrives later";
}

Routine CollectError(TaskCompletionSource<> done, std::vector<std::string>& out) {
    try {
        co_await done;
        out.push_back("done");
    } catch (const std::runtime_error& error) {
        out.push_back(error.what());
    }
}

TEST_F(TaskCompletionSourceTest, AnExceptionSetInsteadIsRethrownToTheAwaiter) {
    TaskCompletionSource<> done;
    std::vector<std::string> out;
    runner.Start(CollectError(done, out));
    // The awaiter is already suspended, so the exception reaches it in the next frame, at its
    // co_await.
    done.SetException(std::make_exception_ptr(std::runtime_error("advert unavailable")));
    clock.AdvanceFrame(Frame);
    EXPECT_EQ(out, std::vector<std::string>{"advert unavailable"});
}

} // namespace TaskCompletionSourceTestLocal
