/*
 * Checks the main loop: the order of work within a frame, how many fixed steps a frame runs, and
 * what happens to handlers that are removed, added or fail. The fixture supplies a loop, a clock
 * that advances it by given seconds, and a log to inspect, so no test waits for real time. A test
 * registers handlers, keeps the returned connections, since dropping one removes its handler, then
 * advances frames and compares what the handlers noted down.
 */
#include "platform/loop/main_loop.h"

#include <gtest/gtest.h>

#include <ostream>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"
#include "support/loop_fixture.h"

namespace {

using Platform::FramePhase;
using Platform::LoopConnection;
using Platform::NextFrame;
using Platform::Routine;

class MainLoopTest : public TestSupport::LoopFixture {
protected:
    std::vector<std::string> calls;

    // The caller must keep the returned connection for as long as the handler should run.
    LoopConnection Record(FramePhase phase, std::string name) {
        return loop.AddHandler(phase, [this, name = std::move(name)] { calls.push_back(name); });
    }
};

// Never finishes by itself: it notes its name each time the wait completes, and nothing before the
// first one. The wait and the name are copied into the coroutine, but calls is a reference and
// must outlive it.
template <class Wait>
Routine RecordEach(Wait wait, std::vector<std::string>& calls, std::string name) {
    for (;;) {
        co_await wait;
        calls.push_back(name);
    }
}

TEST_F(MainLoopTest, RunsThePhasesOfAFrameInTheirFixedOrder) {
    std::vector<LoopConnection> connections;
    // Registered out of order: the phase, not the registration, decides.
    for (FramePhase phase : {FramePhase::UI, FramePhase::Render, FramePhase::LateUpdate, FramePhase::Sequences,
                             FramePhase::Update, FramePhase::FixedStep, FramePhase::Input})
        connections.push_back(Record(phase, std::string(Platform::ToString(phase))));
    Platform::SequenceRunner runner;
    runner.Start(RecordEach(NextFrame{}, calls, "sequence"));
    runner.Start(RecordEach(Platform::WaitForFixedUpdate{}, calls, "after fixed step"));
    runner.Start(RecordEach(Platform::WaitForEndOfFrame{}, calls, "end of frame"));
    // Joined before the frame starts, so the posted action and the log message are both waiting by
    // then, and the order below does not depend on thread timing.
    std::thread([this] {
        loop.Post([this] { calls.push_back("posted"); });
        Platform::Log::Info("from worker");
    }).join();
    // Installed after the worker has logged, yet it still sees the message: a worker's log line is
    // held back and delivered at the start of the frame, before Input.
    auto logged = Platform::ScopedLogHook([this](Platform::LogLevel, std::string_view) { calls.push_back("log"); });

    // Two sixtieths make two fixed steps due, so FixedStep and the sequence waiting on it appear
    // twice below, in turn, and everything else once.
    clock.AdvanceFrame(2.0 / 60);

    EXPECT_EQ(calls, (std::vector<std::string>{"log", "Input", "FixedStep", "after fixed step", "FixedStep",
                                               "after fixed step", "Update", "posted", "sequence", "Sequences",
                                               "LateUpdate", "Render", "UI", "end of frame"}));
}

struct AccumulatorCase {
    const char* name;
    float timeScale;
    // Real seconds per frame, before the time scale. expectedSteps has one entry for each of them.
    std::vector<double> frames;
    std::vector<int> expectedSteps;
    // Seconds of game time per fixed step.
    double fixedStep = 1.0 / 60;
};

// GoogleTest finds this by its name and prints the case's name in failure messages.
void PrintTo(const AccumulatorCase& c, std::ostream* out) { *out << c.name; }

class FixedStepAccumulator : public TestSupport::LoopFixture,
                             public ::testing::WithParamInterface<AccumulatorCase> {};

TEST_P(FixedStepAccumulator, RunsTheStepsDueAndCarriesTheRemainder) {
    const AccumulatorCase& c = GetParam();
    int steps = 0;
    auto counter = loop.AddHandler(FramePhase::FixedStep, [&] { ++steps; });
    loop.Clock().SetTimeScale(c.timeScale);
    // 1/60 is rounded when it becomes a float. The counts still come out exact because the clock
    // takes that float for a true 1/60, which the last test checks.
    loop.Clock().SetFixedDeltaTime(static_cast<float>(c.fixedStep));
    std::vector<int> perFrame;
    for (double frame : c.frames) {
        steps = 0;
        clock.AdvanceFrame(frame);
        perFrame.push_back(steps);
        EXPECT_EQ(loop.FixedStepsLastFrame(), steps);
    }
    EXPECT_EQ(perFrame, c.expectedSteps);
}

constexpr double Step = 1.0 / 60;

INSTANTIATE_TEST_SUITE_P(
    MainLoop, FixedStepAccumulator,
    ::testing::Values(
        AccumulatorCase{"OneStepPerStepLongFrame", 1, {Step, Step, Step}, {1, 1, 1}},
        AccumulatorCase{"HalfStepFramesCarryTheRemainder", 1, {Step / 2, Step / 2, Step / 2, Step / 2}, {0, 1, 0, 1}},
        AccumulatorCase{"FloatFramesAddUp", 1, {1.0f / 120, 1.0f / 120, 1.0f / 30}, {0, 1, 2}},
        AccumulatorCase{"HalfTimeScaleHalvesTheSteps", 0.5f, {Step, Step, Step, Step}, {0, 1, 0, 1}},
        AccumulatorCase{"DoubleTimeScaleDoublesTheSteps", 2, {Step, Step}, {2, 2}},
        AccumulatorCase{"ZeroTimeScaleRunsNoStep", 0, {1.0, 1.0}, {0, 0}},
        AccumulatorCase{"LongFrameIsCappedAndTheExcessDropped", 1, {12 * Step, Step}, {5, 1}},
        AccumulatorCase{"CappedFrameKeepsTheFractionOfAStep", 1, {7.5 * Step, Step / 2}, {5, 1}},
        AccumulatorCase{"FiveStepsAreNotCapped", 1, {5.5 * Step, Step / 2}, {5, 1}},
        // Slow motion with the step scaled alike: as many steps per real second as at full speed.
        AccumulatorCase{"ScaledStepFollowsTheScaledTime", 0.25f, {Step, Step, Step}, {1, 1, 1}, Step / 4},
        AccumulatorCase{"ShorterStepRunsMoreSteps", 1, {Step, Step}, {2, 2}, Step / 2},
        AccumulatorCase{"ShorterStepKeepsTheCatchUpCap", 1, {4 * Step}, {5}, Step / 4}),
    [](const ::testing::TestParamInfo<AccumulatorCase>& info) { return std::string(info.param.name); });

TEST_F(MainLoopTest, HandlersAddedOrRemovedDuringAPhaseTakeEffectAtOnceForRemovalNextFrameForAddition) {
    // Declared ahead of the first handler, which refers to both of them and runs only once they
    // have been assigned.
    LoopConnection second;
    LoopConnection late;
    LoopConnection first = loop.AddHandler(FramePhase::Update, [&] {
        calls.push_back("first");
        second.Disconnect();
        // The handler runs in both frames, and without this test it would replace the connection
        // in the second.
        if (!late.IsConnected()) late = Record(FramePhase::Update, "late");
    });
    second = Record(FramePhase::Update, "second");
    LoopConnection third = Record(FramePhase::Update, "third");
    LoopConnection selfRemoving;
    selfRemoving = loop.AddHandler(FramePhase::Update, [&] {
        calls.push_back("once");
        selfRemoving.Disconnect();
    });

    clock.AdvanceFrames(2, Step);

    // In the first frame second is gone before its turn, and late, though added, does not run yet.
    // In the second, once has removed itself and late runs last, after the handlers registered
    // before it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "once", "first", "third", "late"}));
}

TEST_F(MainLoopTest, DroppedConnectionsStopTheirHandlersAndMayOutliveTheLoop) {
    int calls = 0;
    auto loopGone = std::make_unique<Platform::MainLoop>();
    LoopConnection survivor = loopGone->AddHandler(FramePhase::Update, [&] { ++calls; });
    {
        LoopConnection scoped = loopGone->AddHandler(FramePhase::Update, [&] { calls += 10; });
        loopGone->RunFrame(Step);
    }
    loopGone->RunFrame(Step);
    // The first frame adds 1 and 10; the scoped connection then ends with its block, so the second
    // adds only 1.
    EXPECT_EQ(calls, 12);
    loopGone.reset();
    // The loop is gone, so the connection must notice that by itself, and disconnecting it again
    // must do nothing.
    EXPECT_FALSE(survivor.IsConnected());
    survivor.Disconnect();
}

// Drops another connection when the handler holding it is destroyed.
struct DropsOnDestruction {
    // Not owned. The connection must outlive the handler that holds this struct.
    LoopConnection* other;
    ~DropsOnDestruction() { other->Disconnect(); }
};

TEST_F(MainLoopTest, AHandlerWhoseDestructionDropsAnotherConnectionIsSafeInAndOutOfAWalk) {
    // The two victims are declared before the handlers that point at them, so they are destroyed
    // after them.
    LoopConnection victimOfWalk = Record(FramePhase::LateUpdate, "victim of walk");
    LoopConnection victimOfDisconnect = Record(FramePhase::LateUpdate, "victim of disconnect");
    LoopConnection selfRemoving;
    // Held by a shared pointer so that copying the handler does not run the destructor early; the
    // other connection is dropped once, when the last copy goes.
    selfRemoving = loop.AddHandler(FramePhase::Update, [&, drop = std::make_shared<DropsOnDestruction>(&victimOfWalk)] {
        selfRemoving.Disconnect();
    });
    LoopConnection removedBetweenFrames =
        loop.AddHandler(FramePhase::Update, [drop = std::make_shared<DropsOnDestruction>(&victimOfDisconnect)] {});

    clock.AdvanceFrame(Step);
    removedBetweenFrames.Disconnect();
    clock.AdvanceFrame(Step);

    // The first handler removes itself during Update, which drops its victim before LateUpdate of
    // that same frame. The other victim runs once and is dropped between the frames, so the second
    // frame adds nothing.
    EXPECT_EQ(calls, std::vector<std::string>{"victim of disconnect"});
}

TEST_F(MainLoopTest, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    LoopConnection failing = loop.AddHandler(FramePhase::Update, [] { throw std::runtime_error("boom"); });
    LoopConnection next = Record(FramePhase::Update, "next");
    LoopConnection late = Record(FramePhase::LateUpdate, "late");
    loop.Post([] { throw std::runtime_error("posted boom"); });
    loop.Post([this] { calls.push_back("posted"); });

    clock.AdvanceFrame(Step);

    // Each failure is caught on its own: the handler after the failing one still runs, and so does
    // the action posted after the failing one. Posted actions run between Update and LateUpdate.
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "posted", "late"}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Main loop Update handler failed: boom",
                                                      "Action posted to the main thread failed: posted boom"}));
}

TEST_F(MainLoopTest, FocusPauseAndQuitAreReportedOnChangeOnly) {
    std::vector<std::string> events;
    auto focus = loop.AddFocusListener([&](bool hasFocus) { events.push_back(hasFocus ? "focus" : "blur"); });
    auto pause = loop.AddPauseListener([&](bool paused) { events.push_back(paused ? "pause" : "resume"); });
    auto quit = loop.AddQuitListener([&] { events.push_back("quit"); });

    loop.SetFocus(true);
    loop.SetFocus(false);
    loop.SetFocus(false);
    loop.SetPaused(true);
    loop.SetPaused(false);
    loop.Quit();
    loop.Quit();

    // The loop starts out focused, so the first SetFocus(true) changes nothing. The repeated blur
    // and the repeated quit are not reported either.
    EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
    EXPECT_FALSE(loop.HasFocus());
    EXPECT_TRUE(loop.IsQuitting());
}

TEST_F(MainLoopTest, RejectsNestedFramesAndUnusableFrameTimes) {
    bool nestedRejected = false;
    auto nested = loop.AddHandler(FramePhase::Update, [&] {
        try {
            loop.RunFrame(Step);
        } catch (const std::logic_error&) {
            nestedRejected = true;
        }
    });
    clock.AdvanceFrame(Step);
    EXPECT_TRUE(nestedRejected);
    // The refused inner frame is not counted.
    EXPECT_EQ(loop.Clock().frameCount(), 1);

    for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        clock.AdvanceFrame(bad);
        EXPECT_EQ(loop.Clock().unscaledDeltaTime(), 0.0f) << bad;
    }
    // The three bad frames each count as zero seconds with one warning, so the total is still that
    // of the one good frame.
    EXPECT_DOUBLE_EQ(loop.Clock().unscaledTime(), Step);
    EXPECT_EQ(log.Warnings().size(), 3u);
}

TEST_F(MainLoopTest, TheFixedStepIsSettableAndRefusesStepsThatCannotRun) {
    float stepSeen = 0.0f;
    // Within a fixed step, deltaTime is the length of the step and not of the frame.
    auto probe = loop.AddHandler(FramePhase::FixedStep, [&] { stepSeen = Platform::Time::deltaTime(); });
    loop.Clock().SetFixedDeltaTime(0.01f);
    clock.AdvanceFrame(0.01);
    EXPECT_FLOAT_EQ(stepSeen, 0.01f);
    EXPECT_EQ(loop.FixedStepsLastFrame(), 1);

    // Zero, negative, too long and not a number: each is refused with one error and leaves the
    // earlier 0.01 in place.
    for (float bad : {0.0f, -0.01f, 2.0f, std::numeric_limits<float>::quiet_NaN()}) loop.Clock().SetFixedDeltaTime(bad);
    EXPECT_FLOAT_EQ(loop.Clock().fixedDeltaTime(), 0.01f);
    EXPECT_EQ(log.Errors().size(), 4u);

    // Back to the normal step exactly: one frame of 1/60 s runs one step, not none.
    loop.Clock().SetFixedDeltaTime(1.0f / 60);
    // As a float, 1/60 is slightly larger than the double. Kept as it is, a frame of Step would
    // fall just short of one step.
    EXPECT_DOUBLE_EQ(loop.Clock().fixedDeltaSeconds(), Step);
    clock.AdvanceFixedSteps(3);
    EXPECT_EQ(loop.FixedStepsLastFrame(), 1);
}

} // namespace
