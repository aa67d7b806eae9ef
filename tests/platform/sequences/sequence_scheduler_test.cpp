/*
 * Checks how waiting sequences are resumed: without heap allocations in steady play, in a fixed
 * order within a frame, and not at all once they have been stopped. Small coroutines count their
 * resumes or note them in a journal, a SequenceRunner starts them, and the fixture's clock moves
 * the loop on frame by frame. Nothing resumes between those advances, so the frame numbers in the
 * journals are exact.
 */
#include "platform/sequences/sequence_scheduler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/sequences/task.h"
#include "platform/sequences/task_completion_source.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "support/loop_fixture.h"


namespace SequenceSchedulerTestLocal {

using namespace Platform;

constexpr double Frame = 1.0 / 60;

// Awaits the same wait over and over and never ends by itself. The wait is taken by value, so it
// lives in the sequence's own frame.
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
// The flag is read by reference at each check, so the caller's variable has to exist as long as
// the sequence is polled.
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
    // Lets lists and queues grow to their working size first. These 3 frames and the 60 measured
    // ones give the 63 below.
    clock.AdvanceFrames(3, Frame);

    const std::size_t before = TestSupport::AllocationCount();
    clock.AdvanceFrames(60, Frame);
    // Taken before the expectations, whose own allocations must not count.
    const std::size_t allocated = TestSupport::AllocationCount() - before;

    EXPECT_EQ(allocated, 0u);
    // The extra one is the nested task: 51 sequences over 63 frames.
    EXPECT_EQ(resumes, (EachFrameSequences + 1) * 63);
    EXPECT_EQ(otherResumes, 2 * 63);
}

Routine Seconds(double seconds) { co_await WaitForSeconds{seconds}; }
Routine Frames(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
}

// Play that runs twice as many sequences at once as any play before it, after a reserve (a
// level's load), finds their lists and frames ready. Each runner holds the same two sequences
// in each round, so its own list stays the size it was.
TEST_F(SequenceSchedulerTest, AfterAReserveTwiceAsManySequencesAtOnceAllocateNothing) {
    constexpr int FirstRound = 6;
    std::vector<std::unique_ptr<SequenceRunner>> runners;
    for (int i = 0; i < 2 * FirstRound; ++i) runners.push_back(std::make_unique<SequenceRunner>());
    auto playRound = [&](int count) {
        for (int i = 0; i < count; ++i) {
            runners[static_cast<std::size_t>(i)]->Start(Seconds(0.25 + 0.01 * i));
            runners[static_cast<std::size_t>(i)]->Start(Frames(3));
        }
        // The longest timer lasts 0.25 + 0.11 = 0.36 seconds and 30 frames last 0.5, so nothing
        // should be waiting when the round ends.
        clock.AdvanceFrames(30, Frame);
        ASSERT_EQ(loop.Sequences().WaitingCount(), 0u);
    };
    playRound(FirstRound);
    loop.Sequences().ReserveHeadroom();
    {
        TestSupport::AllocationScope allocations;
        loop.Sequences().ReserveHeadroom();
        EXPECT_EQ(allocations.Count(), 0u) << "a second reserve finds the room made";
    }
    TestSupport::AllocationScope allocations;
    playRound(2 * FirstRound);
    EXPECT_EQ(allocations.Count(), 0u);
}

using Journal = std::vector<std::string>;

void Note(Journal& journal, const std::string& name) {
    journal.push_back(name + " " + std::to_string(Time::frameCount()));
}

// Awaits the given waits from left to right and notes the name and frame after each one. Name and
// waits are copies held by the sequence; the journal must outlive it.
template <class... Waits>
Routine Noting(Journal& journal, std::string name, Waits... waits) {
    ((co_await waits, Note(journal, name)), ...);
}

// Stays true from that frame on, so a later check can't miss it.
bool FromFrame(std::int64_t frame) { return Time::frameCount() >= frame; }

// Sequences whose waits end in the same sequence phase resume in the order they first waited
// at that point, whether their waits are polled or timed and whatever their deadlines; one that
// changes the kind of its wait keeps its place, and an endless wait holds back no other.
TEST_F(SequenceSchedulerTest, DueSequencesResumeInTheOrderTheyFirstWaitedWhateverTheirWaits) {
    constexpr double Second = 1;
    Journal journal;
    SequenceRunner runner;
    runner.Start(Noting(journal, "endless", WaitForSeconds{std::numeric_limits<double>::infinity()}));
    runner.Start(Noting(journal, "switcher", NextFrame{}, WaitForSeconds{0.5}, NextFrame{}));
    runner.Start(Noting(journal, "ticker", WaitUntil{[] { return FromFrame(3); }}));
    runner.Start(Noting(journal, "long", WaitForSeconds{0.9}));
    runner.Start(Noting(journal, "polled", WaitUntil{[] { return FromFrame(2); }}, WaitForSeconds{0.1}));
    runner.Start(Noting(journal, "short", WaitForSeconds{0.1}));
    runner.Start(Noting(journal, "real", WaitForSecondsRealtime{0.2}));

    clock.AdvanceFrames(4, Second);

    // With one-second frames the waits of 0.9, 0.1 and 0.2 are all due in frame 1 and resume in
    // starting order. In frame 2 the switcher's half second is over and polled passes its check;
    // in frame 3 switcher, ticker and polled come in starting order again.
    EXPECT_EQ(journal, (Journal{"switcher 1", "long 1", "short 1", "real 1", "switcher 2", "polled 2", "switcher 3",
                                "ticker 3", "polled 3"}));
    EXPECT_EQ(loop.Sequences().WaitingCount(), 1u) << "the endless wait";
}

// Takes the handle by reference because the test assigns it only after starting this sequence; a
// copy would still be the empty handle.
Routine StopAfterAFrame(SequenceRunner& runner, const SequenceHandle& victim) {
    co_await NextFrame{};
    runner.Stop(victim);
}

struct Owner {
    SequenceRunner sequences{"Owner"};
};

// The check of a wait destroys the runner of its own sequence once the frames have begun.
Routine AwaitOwnerDestroyedByCheck(std::unique_ptr<Owner>& owner) {
    co_await WaitUntil{[&owner] {
        // Destroys the sequence whose check is running, so nothing of it may be used after the
        // check returns.
        if (FromFrame(1)) owner.reset();
        return false;
    }};
}

TEST_F(SequenceSchedulerTest, SequencesStoppedDuringAWalkAreNeitherResumedNorTouchedAgain) {
    Journal journal;
    SequenceRunner runner;
    SequenceHandle victim;
    runner.Start(StopAfterAFrame(runner, victim));
    victim = runner.Start(Noting(journal, "due timer", WaitForSeconds{0.1}));
    auto owner = std::make_unique<Owner>();
    int resumes = 0;
    owner->sequences.Start(AwaitOwnerDestroyedByCheck(owner));
    owner->sequences.Start(Every(WaitForSeconds{0}, resumes));

    // A frame of 1/6 second makes the 0.1 second timer due in the same frame as its stop. The
    // stopping sequence started first and so runs first.
    clock.AdvanceFrames(3, Frame * 10);

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(resumes, 0) << "the owner's timer, later in the frame, is destroyed before its turn";
    EXPECT_EQ(loop.Sequences().WaitingCount(), 0u);
}

// Timers stopped from the middle of the deadline queue leave the others' deadlines intact.
TEST_F(SequenceSchedulerTest, StoppingWaitingTimersKeepsTheOthersOnTime) {
    constexpr double Second = 1;
    const std::vector<double> waits{5, 1, 4, 2, 7, 3, 6, 2.5};
    Journal journal;
    SequenceRunner runner;
    std::vector<SequenceHandle> handles;
    for (std::size_t i = 0; i < waits.size(); ++i)
        handles.push_back(runner.Start(Noting(journal, "timer " + std::to_string(i), WaitForSeconds{waits[i]})));
    // Stops the timers of 5, 4, 7 and 6 seconds, leaving those of 1, 2, 3 and 2.5.
    for (std::size_t i = 0; i < handles.size(); i += 2) runner.Stop(handles[i]);

    clock.AdvanceFrames(8, Second);

    // The 2.5 second timer is first due at frame 3, together with the 3 second one, which started
    // earlier and so resumes first. Eight frames outlast the stopped deadlines too, so a timer
    // left behind would show up.
    EXPECT_EQ(journal, (Journal{"timer 1 1", "timer 3 2", "timer 5 3", "timer 7 3"}));
}

} // namespace SequenceSchedulerTestLocal
