/*
 * Checks in which frame each kind of wait lets its coroutine continue, from frame and timer waits
 * to predicates and asynchronous operations. A table gives a routine factory, a time scale, a
 * frame length and the expected frame; one parameterised test starts the routine inside frame 1
 * and advances until it reports back. The remaining checks cover which predicates may be awaited
 * inline and how long a predicate keeps what it owns.
 */
#include "platform/sequences/wait_conditions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/sequences/async_operation.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/time/time.h"
#include "support/loop_fixture.h"

namespace {

using namespace Platform;

constexpr std::int64_t NotResumed = -1;
constexpr std::int64_t StartFrame = 1;
// Must exceed the latest expected frame, 61; cases that never resume run through all 80.
constexpr int FramesWatched = 80;

class OperationDoneFrom final : public AsyncOperation {
public:
    explicit OperationDoneFrom(std::int64_t frame) : _frame(frame) {}
    bool IsDone() const override { return Time::frameCount() >= _frame; }
    float Progress() const override { return IsDone() ? 1.0f : 0.0f; }

private:
    std::int64_t _frame;
};

// Has static storage because the coroutine awaiting it by reference keeps no copy.
const OperationDoneFrom OperationDoneFromFrame3{3};

template <class Wait>
Routine ResumeAfter(Wait wait, std::int64_t& resumedAt) {
    co_await std::move(wait);
    resumedAt = Time::frameCount();
}

Routine ResumeAfterOperation(const AsyncOperation& operation, std::int64_t& resumedAt) {
    co_await operation;
    resumedAt = Time::frameCount();
}

struct WaitCase {
    const char* name;
    float timeScale;
    double frameSeconds;
    std::function<Routine(std::int64_t& resumedAt)> makeRoutine;
    std::int64_t expectedFrame;
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

// Hides the wait's type behind one signature so that differing waits fit the table. std::function
// needs a copyable closure, and each call passes a fresh copy of the wait.
template <class Wait>
std::function<Routine(std::int64_t&)> Awaiting(Wait wait) {
    return [wait](std::int64_t& resumedAt) { return ResumeAfter(wait, resumedAt); };
}

class WaitKinds : public TestSupport::LoopFixture, public ::testing::WithParamInterface<WaitCase> {};
class WaitPredicates : public TestSupport::LoopFixture {};

// Each routine is started in the Update phase of frame 1; the table gives the first frame whose
// sequence phase resumes it (1: it did not suspend at all).
TEST_P(WaitKinds, ResumeInTheFirstSequencePhaseTheirWaitIsOver) {
    const WaitCase& c = GetParam();
    loop.Clock().SetTimeScale(c.timeScale);
    std::int64_t resumedAt = NotResumed;
    SequenceRunner runner;
    auto starter = loop.AddHandler(FramePhase::Update, [&] {
        // Starting in Update leaves the later phases of frame 1 still to come, which the
        // end-of-frame case relies on. The equality starts the routine once, though the handler
        // runs every frame.
        if (Time::frameCount() == StartFrame) runner.Start(c.makeRoutine(resumedAt));
    });
    for (int frame = 0; frame < FramesWatched && resumedAt == NotResumed; ++frame) clock.AdvanceFrame(c.frameSeconds);
    EXPECT_EQ(resumedAt, c.expectedFrame);
}

constexpr double Step = 1.0 / 60;

INSTANTIATE_TEST_SUITE_P(
    Sequences, WaitKinds,
    ::testing::Values(
        WaitCase{"NextFrame", 1, 0.25, Awaiting(NextFrame{}), 2},
        WaitCase{"EndOfFrameIsTheSameFrame", 1, 0.25, Awaiting(WaitForEndOfFrame{}), 1},
        WaitCase{"FixedUpdateIsTheNextFixedStep", 1, 0.25, Awaiting(WaitForFixedUpdate{}), 2},
        WaitCase{"FixedUpdateWaitsForFramesWithFixedSteps", 1, Step / 4, Awaiting(WaitForFixedUpdate{}), 4},
        WaitCase{"FixedUpdateNeverComesAtTimeScaleZero", 0, 0.25, Awaiting(WaitForFixedUpdate{}), NotResumed},
        WaitCase{"SecondsCountFromTheFrameTheWaitStarted", 1, 0.25, Awaiting(WaitForSeconds{1}), 5},
        WaitCase{"SecondsBetweenFrames", 1, 0.25, Awaiting(WaitForSeconds{0.3}), 3},
        WaitCase{"SecondsAtSixtyFramesPerSecond", 1, Step, Awaiting(WaitForSeconds{1}), 61},
        WaitCase{"SecondsInFloatSteps", 1, 0.05, Awaiting(WaitForSeconds{0.1f}), 3},
        WaitCase{"SecondsFollowTheTimeScale", 0.5f, 0.25, Awaiting(WaitForSeconds{1}), 9},
        WaitCase{"SecondsStandStillAtTimeScaleZero", 0, 0.25, Awaiting(WaitForSeconds{1}), NotResumed},
        WaitCase{"ZeroSecondsTakeOneFrame", 1, 0.25, Awaiting(WaitForSeconds{0}), 2},
        WaitCase{"NegativeSecondsTakeOneFrame", 1, 0.25, Awaiting(WaitForSeconds{-1}), 2},
        WaitCase{"NaNSecondsTakeOneFrame", 1, 0.25, Awaiting(WaitForSeconds{std::numeric_limits<double>::quiet_NaN()}), 2},
        WaitCase{"RealtimeIgnoresTheTimeScale", 0.5f, 0.25, Awaiting(WaitForSecondsRealtime{1}), 5},
        WaitCase{"RealtimeRunsAtTimeScaleZero", 0, 0.25, Awaiting(WaitForSecondsRealtime{1}), 5},
        WaitCase{"UntilThePredicateHolds", 1, 0.25, Awaiting(WaitUntil{[] { return Time::frameCount() >= 3; }}), 3},
        WaitCase{"UntilAlreadyTrueDoesNotSuspend", 1, 0.25, Awaiting(WaitUntil{[] { return true; }}), 1},
        WaitCase{"WhileThePredicateHolds", 1, 0.25, Awaiting(WaitWhile{[] { return Time::frameCount() < 4; }}), 4},
        WaitCase{"OperationByReference", 1, 0.25,
                 [](std::int64_t& at) { return ResumeAfterOperation(OperationDoneFromFrame3, at); }, 3},
        WaitCase{"OperationShared", 1, 0.25, Awaiting(std::make_shared<OperationDoneFrom>(4)), 4},
        WaitCase{"OperationAlreadyDoneDoesNotSuspend", 1, 0.25, Awaiting(std::make_shared<OperationDoneFrom>(0)), 1}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// Owning predicates are awaited from named waits; inline they would be destroyed twice by GCC 12
// (the frame would then free a shared_ptr's count twice, which the sanitizer build reports).
static_assert(InlineAwaitablePredicate<decltype([] { return true; })>);
// The lambda is named only inside decltype, so the null pointer is never read. A raw pointer
// capture owns nothing and is accepted.
static_assert(InlineAwaitablePredicate<decltype([counter = static_cast<int*>(nullptr)] { return *counter > 0; })>);
static_assert(!InlineAwaitablePredicate<decltype([owned = std::shared_ptr<int>()] { return *owned > 0; })>);
static_assert(!InlineAwaitablePredicate<std::function<bool()>>);

Routine AwaitOwningPredicates(std::weak_ptr<int>& watched) {
    auto countdown = std::make_shared<int>(2);
    watched = countdown;
    // Checking changes the count. With one check on awaiting and one per frame, it goes 1, 0, -1
    // and this wait ends in frame 2; the next goes 0, 1, 2 and ends in frame 4.
    auto counted = WaitUntil{[countdown] { return --*countdown < 0; }};
    auto whilePositive = WaitWhile{[countdown] { return ++*countdown < 2; }};
    // Leaves the two predicates as the only owners, so the weak pointer shows when the coroutine
    // frame is gone.
    countdown.reset();
    co_await counted;
    co_await whilePositive;
}

TEST_F(WaitPredicates, APredicateOwningStateKeepsItUntilItsSequenceEnds) {
    std::weak_ptr<int> watched;
    SequenceRunner runner;
    runner.Start(AwaitOwningPredicates(watched));
    clock.AdvanceFrames(2, Step);
    ASSERT_FALSE(watched.expired()) << "the awaited copies own the state while the sequence waits";
    EXPECT_EQ(runner.RunningCount(), 1u);

    clock.AdvanceFrames(3, Step);
    EXPECT_EQ(runner.RunningCount(), 0u);
    EXPECT_TRUE(watched.expired());
}

} // namespace
