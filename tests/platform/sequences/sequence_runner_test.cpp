/*
 * Checks how a runner drives coroutines: Start runs a routine up to its first wait, and the main
 * loop then resumes it frame by frame until it ends, throws or is stopped. The small routines
 * leave traces for the tests to compare: step texts with frame numbers, resume counts and counts
 * of freed coroutine frames. Some take a handle by reference, because the routine is created
 * before Start has returned that handle. The fixture supplies the clock and the log, while the
 * last two tests do without it to cover a missing loop and one destroyed early.
 */
#include "platform/sequences/sequence_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"
#include "support/loop_fixture.h"

namespace {

using namespace Platform;

constexpr double Frame = 0.25;

// Counts its destruction, which shows when a coroutine frame is freed.
struct FrameProbe {
    int* freed;
    ~FrameProbe() { ++*freed; }
};

Routine ResumeForever(int& resumes, int& freed) {
    FrameProbe probe{&freed};
    for (;;) {
        co_await NextFrame{};
        ++resumes;
    }
}

// The increment after the await is out of reach while the nested routine is endless. If ending the
// nested one were to resume this one, resumes would rise and the test would notice.
Routine AwaitNested(int& resumes, int& freed) {
    FrameProbe probe{&freed};
    co_await ResumeForever(resumes, freed);
    ++resumes;
}

// name is taken by value because a coroutine keeps its parameters in its frame: a reference would
// dangle after the first wait, when the caller's temporary string is gone. Started in frame 0 with
// frames at 2, it ends in frame 2; with 0 it ends without waiting.
Routine Steps(std::vector<std::string>& steps, std::string name, int frames) {
    steps.push_back(name + " starts");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    steps.push_back(name + " ends in frame " + std::to_string(Time::frameCount()));
}

class SequenceRunnerTest : public TestSupport::LoopFixture {
protected:
    SequenceRunner runner{"HeroView"};
    std::vector<std::string> steps;
};

TEST_F(SequenceRunnerTest, StartRunsUpToTheFirstWaitAndTheLoopResumesTheRest) {
    const SequenceHandle handle = runner.Start(Steps(steps, "blink", 2));
    EXPECT_EQ(steps, std::vector<std::string>{"blink starts"});
    EXPECT_TRUE(runner.IsRunning(handle));
    EXPECT_EQ(runner.RunningCount(), 1u);

    clock.AdvanceFrames(2, Frame);

    EXPECT_EQ(steps, (std::vector<std::string>{"blink starts", "blink ends in frame 2"}));
    EXPECT_TRUE(handle.HasEnded());
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(SequenceRunnerTest, EveryWayOfStoppingFreesTheSequenceAndTheRoutineItAwaits) {
    enum class Ending { Stop, StopAll, DestroyRunner };
    for (Ending ending : {Ending::Stop, Ending::StopAll, Ending::DestroyRunner}) {
        int resumes = 0;
        int freed = 0;
        auto owner = std::make_unique<SequenceRunner>();
        const SequenceHandle handle = owner->Start(AwaitNested(resumes, freed));
        clock.AdvanceFrame(Frame);
        ASSERT_EQ(resumes, 1);

        if (ending == Ending::Stop) owner->Stop(handle);
        if (ending == Ending::StopAll) owner->StopAll();
        if (ending == Ending::DestroyRunner) owner.reset();
        EXPECT_EQ(freed, 2) << "outer and nested frames, ending " << static_cast<int>(ending);
        // The runner may be gone by now, so the handle has to answer without it.
        EXPECT_TRUE(handle.HasEnded());

        clock.AdvanceFrames(2, Frame);
        EXPECT_EQ(resumes, 1) << static_cast<int>(ending);
    }
}

TEST_F(SequenceRunnerTest, StopIgnoresHandlesOfOtherRunners) {
    int resumes = 0;
    int freed = 0;
    SequenceRunner other;
    const SequenceHandle handle = other.Start(ResumeForever(resumes, freed));
    runner.Stop(handle);
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_TRUE(other.IsRunning(handle));
}

// self is a reference because the test assigns the handle only after Start returns, and it is
// first read after NextFrame. A copy would have kept the empty handle.
Routine StopItself(SequenceRunner& runner, const SequenceHandle& self, std::vector<std::string>& steps) {
    co_await NextFrame{};
    // A coroutine cannot be destroyed while it is running, so the sequence counts as stopped at
    // once but goes on to its next co_await, from which it does not return.
    runner.Stop(self);
    steps.push_back(runner.IsRunning(self) ? "still running" : "stopped");
    co_await NextFrame{};
    steps.push_back("resumed after stopping itself");
}

TEST_F(SequenceRunnerTest, ASequenceStoppingItselfRunsOnToItsNextWaitAndNoFurther) {
    SequenceHandle self;
    self = runner.Start(StopItself(runner, self, steps));
    clock.AdvanceFrames(3, Frame);
    EXPECT_EQ(steps, std::vector<std::string>{"stopped"});
    EXPECT_EQ(runner.RunningCount(), 0u);
}

struct View {
    SequenceRunner sequences{"View"};
};

// Resets the pointer that owns the runner of this very sequence. The coroutine frame has to last
// until the next co_await, so the first increment happens and the second does not.
Routine DestroyOwner(std::unique_ptr<View>& view, int& stepsAfter) {
    co_await NextFrame{};
    view.reset();
    ++stepsAfter;
    co_await NextFrame{};
    ++stepsAfter;
}

TEST_F(SequenceRunnerTest, DestroyingTheOwnerFromItsOwnSequenceFreesEverySequenceOfIt) {
    auto view = std::make_unique<View>();
    int stepsAfter = 0;
    int resumes = 0;
    int freed = 0;
    view->sequences.Start(DestroyOwner(view, stepsAfter));
    // Started second, so its turn comes after DestroyOwner's within a frame and is still due when
    // the owner goes.
    view->sequences.Start(ResumeForever(resumes, freed));

    clock.AdvanceFrames(3, Frame);

    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(stepsAfter, 1);
    EXPECT_EQ(resumes, 0) << "the sibling, later in the frame, is destroyed before its turn";
    EXPECT_EQ(freed, 1);
}

Routine StartAndStop(SequenceRunner& runner, std::vector<std::string>& steps, const SequenceHandle& victim) {
    co_await NextFrame{};
    steps.push_back("starting");
    runner.Start(Steps(steps, "child", 1));
    steps.push_back("stopping");
    runner.Stop(victim);
}

TEST_F(SequenceRunnerTest, ASequenceStartsOthersAtOnceAndStopsOnesNotYetResumedThisFrame) {
    SequenceHandle victim;
    runner.Start(StartAndStop(runner, steps, victim));
    // Both sequences are due in frame 1 and this one comes second, so it is stopped just before it
    // would write its end. The child starts during frame 1 and its wait counts from there, which
    // puts its end in frame 2.
    victim = runner.Start(Steps(steps, "victim", 1));

    clock.AdvanceFrames(2, Frame);

    EXPECT_EQ(steps, (std::vector<std::string>{"victim starts", "starting", "child starts", "stopping",
                                               "child ends in frame 2"}));
}

Routine Throw(std::string text) {
    throw std::runtime_error(text);
    // Not reached, but without a co_ keyword the function would be no coroutine and would throw at
    // the call instead of inside the sequence.
    co_return;
}

Routine ThrowAfterAFrame(std::string text) {
    co_await NextFrame{};
    throw std::runtime_error(text);
}

Routine ThrowSomethingElse() {
    co_await NextFrame{};
    // An int has no what() to report, so the log gets a fixed text instead.
    throw 42;
}

// The exception comes out of the co_await, so an ordinary catch handles it. Waiting once more
// afterwards shows that the sequence is still being resumed.
Routine CatchNested(std::vector<std::string>& steps) {
    try {
        co_await ThrowAfterAFrame("caught");
    } catch (const std::runtime_error& error) {
        steps.push_back(error.what());
    }
    co_await NextFrame{};
    steps.push_back("goes on");
}

Routine AwaitThrowingNested() { co_await ThrowAfterAFrame("from nested"); }

Routine AwaitThrowingPredicate() {
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("predicate"); }};
}

Routine AwaitLaterThrowingPredicate() {
    co_await WaitUntil{[]() -> bool {
        if (Time::frameCount() > 1) throw std::runtime_error("late predicate");
        return false;
    }};
}

TEST_F(SequenceRunnerTest, ExceptionsAreLoggedAndEndOnlyTheirSequence) {
    const std::string prefix = "Timed sequence of HeroView stopped by an exception: ";
    struct Case {
        const char* name;
        // Makes the routine only when its case runs: Start takes it by move, which the elements of
        // the const array below would not allow.
        std::function<Routine(std::vector<std::string>&)> make;
        std::vector<std::string> errors;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"before the first wait", [](auto&) { return Throw("early"); }, {prefix + "early"}, {}},
        {"after a wait", [](auto&) { return ThrowAfterAFrame("late"); }, {prefix + "late"}, {}},
        {"not a std::exception", [](auto&) { return ThrowSomethingElse(); },
         {prefix + "an exception that is not a std::exception"}, {}},
        {"from a nested routine, uncaught", [](auto&) { return AwaitThrowingNested(); }, {prefix + "from nested"}, {}},
        {"from a nested routine, caught", [](auto& s) { return CatchNested(s); }, {}, {"caught", "goes on"}},
        {"from a predicate when awaited", [](auto&) { return AwaitThrowingPredicate(); }, {prefix + "predicate"}, {}},
        {"from a predicate when polled", [](auto&) { return AwaitLaterThrowingPredicate(); },
         {prefix + "late predicate"}, {}},
    };
    int resumes = 0;
    int freed = 0;
    const SequenceHandle bystander = runner.Start(ResumeForever(resumes, freed));
    for (const Case& c : cases) {
        log.entries.clear();
        steps.clear();
        const SequenceHandle handle = runner.Start(c.make(steps));
        clock.AdvanceFrames(3, Frame);
        EXPECT_EQ(log.Errors(), c.errors) << c.name;
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_TRUE(handle.HasEnded()) << c.name;
    }
    EXPECT_TRUE(runner.IsRunning(bystander));
    // The bystander resumes in each of the three frames a case takes, whatever the other sequence
    // throws.
    EXPECT_EQ(resumes, 3 * static_cast<int>(std::size(cases)));
}

Routine AwaitHandle(const SequenceHandle& other, std::vector<std::string>& steps) {
    co_await other;
    steps.push_back("waiter goes on in frame " + std::to_string(Time::frameCount()));
}

// The first wait lets the test assign other after this has started. Awaited at once it would still
// be empty, and an empty handle does not wait.
Routine AwaitHandleAfterAFrame(const SequenceHandle& other, std::vector<std::string>& steps) {
    co_await NextFrame{};
    co_await AwaitHandle(other, steps);
}

TEST_F(SequenceRunnerTest, AwaitingAHandleResumesWhenItsSequenceEnds) {
    // Waits are checked in the order the sequences first waited: a waiter checked after the end
    // goes on in the same frame, one checked before it in the next.
    SequenceHandle earlier = runner.Start(Steps(steps, "earlier", 2));
    runner.Start(AwaitHandleAfterAFrame(earlier, steps));
    clock.AdvanceFrames(3, Frame);
    EXPECT_EQ(steps, (std::vector<std::string>{"earlier starts", "earlier ends in frame 2", "waiter goes on in frame 2"}));

    steps.clear();
    SequenceHandle later;
    // The waiter is now first in line, and the clock stands at frame 3. later ends in frame 5
    // after the waiter was checked in that frame, so the waiter goes on in frame 6.
    runner.Start(AwaitHandleAfterAFrame(later, steps));
    later = runner.Start(Steps(steps, "later", 2));
    clock.AdvanceFrames(3, Frame);
    EXPECT_EQ(steps, (std::vector<std::string>{"later starts", "later ends in frame 5", "waiter goes on in frame 6"}));
}

TEST_F(SequenceRunnerTest, AwaitingEndedEmptyOrStoppedHandles) {
    const SequenceHandle finished = runner.Start(Steps(steps, "instant", 0));
    runner.Start(AwaitHandle(finished, steps));
    // A handle of no sequence counts as ended, so the waiter goes on inside Start, still in frame
    // 0.
    runner.Start(AwaitHandle(SequenceHandle{}, steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"instant starts", "instant ends in frame 0", "waiter goes on in frame 0",
                                               "waiter goes on in frame 0"}));

    steps.clear();
    int resumes = 0;
    int freed = 0;
    const SequenceHandle endless = runner.Start(ResumeForever(resumes, freed));
    runner.Start(AwaitHandle(endless, steps));
    clock.AdvanceFrame(Frame);
    // Stop does not resume the waiter itself, which goes on at its own check in the next frame, 2.
    runner.Stop(endless);
    clock.AdvanceFrame(Frame);
    EXPECT_EQ(steps, std::vector<std::string>{"waiter goes on in frame 2"});
}

TEST_F(SequenceRunnerTest, ASequenceAwaitingItsOwnHandleFails) {
    SequenceHandle own;
    // The lambda takes the handle as a parameter instead of capturing it, since captures live in
    // the lambda object, which is gone once this statement ends. The parameter is a reference
    // because own is still empty here; after one frame it names this sequence.
    own = runner.Start([](const SequenceHandle& me) -> Routine {
        co_await NextFrame{};
        co_await me;
    }(own));
    clock.AdvanceFrames(2, Frame);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Timed sequence of HeroView stopped by an exception: A timed "
                                                     "sequence cannot wait for its own handle: it would never resume."});
}

Routine Immediate() { co_return; }

Routine AwaitManyImmediate(int count, int& done) {
    for (int i = 0; i < count; ++i) co_await Immediate();
    done = count;
}

TEST_F(SequenceRunnerTest, NestedRoutinesThatEndAtOnceGoOnInTheSameStepWithoutGrowingTheStack) {
    // Enough awaits to overflow the stack if each finished routine resumed its parent through one
    // more nested call.
    constexpr int ManyAwaits = 200000;
    int done = 0;
    runner.Start(AwaitManyImmediate(ManyAwaits, done));
    EXPECT_EQ(done, ManyAwaits);
}

Routine AwaitSteps(std::vector<std::string>& steps) {
    co_await Steps(steps, "child", 2);
    steps.push_back("parent goes on in frame " + std::to_string(Time::frameCount()));
}

TEST_F(SequenceRunnerTest, ANestedRoutinesWaitsAreTheSequencesAndItsParentGoesOnAtItsEnd) {
    runner.Start(AwaitSteps(steps));
    clock.AdvanceFrames(3, Frame);
    EXPECT_EQ(steps, (std::vector<std::string>{"child starts", "child ends in frame 2", "parent goes on in frame 2"}));
}

TEST_F(SequenceRunnerTest, RejectsAnEmptyRoutine) {
    Routine routine = Steps(steps, "once", 0);
    // Moving takes the coroutine out and leaves routine empty. Creating a routine runs none of its
    // body, so steps stays empty as well.
    Routine moved = std::move(routine);
    EXPECT_THROW(runner.Start(std::move(routine)), std::invalid_argument);
    EXPECT_TRUE(steps.empty());
}

// A plain TEST, so no fixture creates a loop. The error is thrown to the caller of Start and not
// logged like an exception from inside a sequence.
TEST(SequenceRunnerWithoutLoop, StartFailsNamingTheOwner) {
    SequenceRunner runner{"HeroView"};
    try {
        runner.Start([]() -> Routine { co_return; }());
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "SequenceRunner of HeroView: no MainLoop is running; create the main loop before "
                                   "starting timed sequences.");
    }
}

TEST(SequenceRunnerWithoutLoop, ALoopDestroyedFirstFreesTheSequencesOfItsRunners) {
    auto loop = std::make_unique<MainLoop>();
    // The runner outlives the loop here, so the loop's destruction has to free the coroutine frame
    // and leave the runner with nothing running.
    SequenceRunner runner(loop->Sequences());
    int resumes = 0;
    int freed = 0;
    runner.Start(ResumeForever(resumes, freed));
    loop.reset();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

} // namespace
