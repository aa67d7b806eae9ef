/*
 * Pins down when awaiting code resumes for each kind of condition, what the await yields and where
 * failures surface. The central table pairs a method with the moments it should mark, written as
 * frames since the start plus the fixture's name for the point in the frame. Each method is
 * started inside a frame's Update, so a condition that is already met shows up as "+0 start". The
 * remaining tests start methods between frames and look at results and exceptions rather than
 * timing.
 */
#include "framework/async/awaiter_coroutine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "async_fixture.h"
#include "framework/async/async_task.h"
#include "platform/sequences/wait_conditions.h"

namespace {

using namespace Tavix::Async;
using Platform::Routine;

class AwaiterCoroutineTest : public AsyncTests::SceneLoopFixture {
protected:
    std::vector<std::string> moments;
    Platform::SequenceRunner owner{"HudController"};
};

using Marker = std::function<void()>;

// The condition is taken by value and moved into the await, so it lives in the coroutine frame and
// move-only kinds can be passed too.
template <class Condition>
AsyncTask<> AwaitThenMark(Condition condition, Marker mark) {
    co_await std::move(condition);
    mark();
}

AsyncTask<> ThreeNextFrames(Marker mark) {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForNextFrame{};
        mark();
    }
}

Routine EndsAtOnce() { co_return; }

Routine TwoFrames() {
    co_await Platform::NextFrame{};
    co_await Platform::NextFrame{};
}

AsyncTask<int> ChildAfterAFrame() {
    co_await WaitForNextFrame{};
    co_return 7;
}

AsyncTask<> AwaitChildThenMark(Marker mark) {
    co_await ChildAfterAFrame();
    mark();
}

/// Waits while its count of polls is below `polls`.
struct PollCount final : CustomYieldInstruction {
    explicit PollCount(int wanted) : polls(wanted) {}
    // The call that reaches the wanted count ends the wait: with polls at 3, the first two calls
    // return true and the third returns false.
    bool keepWaiting() override { return ++seen < polls; }
    int polls;
    int seen = 0;
};

struct ConditionCase {
    const char* name;
    float timeScale;
    // A factory rather than a ready task, so that the condition is made inside the starting frame.
    // That matters for the scene load, which is requested the moment the factory runs.
    std::function<AsyncTask<>(Platform::SceneManager& scenes, Marker mark)> method;
    std::vector<std::string> moments;  // "+<frames after the start> <point>"; frames of 0.5 s
};

// Counts its calls; true from the third.
bool ThirdCall(int& calls) { return ++calls >= 3; }

// The time cases follow from 0.5 s frames. At half speed a frame adds 0.25 s of game time, so 2 s
// take 8 frames, while 1 s of real time takes 2 frames whatever the scale. The predicate and
// custom cases need three polls and end at +2, because the first poll already falls in the
// starting frame.
const ConditionCase ConditionCases[] = {
    {"a routine that ends in its first step continues at once", 1.0f,
     [](auto&, Marker mark) { return AwaitThenMark(EndsAtOnce(), mark); }, {"+0 start"}},
    {"a routine of two frames", 1.0f, [](auto&, Marker mark) { return AwaitThenMark(TwoFrames(), mark); },
     {"+2 sequence phase"}},
    {"the next frame, three times in a row", 1.0f, [](auto&, Marker mark) { return ThreeNextFrames(mark); },
     {"+1 sequence phase", "+2 sequence phase", "+3 sequence phase"}},
    {"two seconds of game time at half speed take four real seconds", 0.5f,
     [](auto&, Marker mark) { return AwaitThenMark(Platform::WaitForSeconds{2}, mark); }, {"+8 sequence phase"}},
    {"one real second at half speed", 0.5f,
     [](auto&, Marker mark) { return AwaitThenMark(Platform::WaitForSecondsRealtime{1}, mark); },
     {"+2 sequence phase"}},
    {"the end of the frame", 1.0f,
     [](auto&, Marker mark) { return AwaitThenMark(Platform::WaitForEndOfFrame{}, mark); }, {"+0 end of frame"}},
    {"the next fixed step", 1.0f,
     [](auto&, Marker mark) { return AwaitThenMark(Platform::WaitForFixedUpdate{}, mark); }, {"+1 fixed step"}},
    {"until a predicate holds", 1.0f,
     [](auto&, Marker mark) {
         return AwaitThenMark(Platform::WaitUntil{[calls = 0]() mutable { return ThirdCall(calls); }}, mark);
     },
     {"+2 sequence phase"}},
    {"while a predicate holds", 1.0f,
     [](auto&, Marker mark) {
         // Negated because WaitWhile goes on while its predicate is true; both predicate cases
         // therefore finish on the third call.
         return AwaitThenMark(Platform::WaitWhile{[calls = 0]() mutable { return !ThirdCall(calls); }}, mark);
     },
     {"+2 sequence phase"}},
    {"a custom instruction", 1.0f, [](auto&, Marker mark) { return AwaitThenMark(PollCount(3), mark); },
     {"+2 sequence phase"}},
    {"a scene load, done at the end of the frame it was asked for", 1.0f,
     [](Platform::SceneManager& scenes, Marker mark) {
         return AwaitThenMark(scenes.LoadSceneAsync("Bonus", Platform::LoadSceneMode::Additive), mark);
     },
     {"+1 sequence phase"}},
    {"another awaiting method", 1.0f, [](auto&, Marker mark) { return AwaitChildThenMark(mark); },
     {"+1 sequence phase"}},
};

TEST_F(AwaiterCoroutineTest, AwaitingCodeResumesInTheFrameAndAtThePointWhereItsConditionCompletes) {
    // Must exceed the longest wait in the table, 8 frames, with room left to notice a mark that
    // comes too often.
    constexpr int FramesWatched = 10;
    // Registered before the loop, since the scene load case asks for the scene by name.
    scenes.RegisterScene("Bonus", 2, [](Platform::Scene&) {});
    for (const ConditionCase& c : ConditionCases) {
        SCOPED_TRACE(c.name);
        moments.clear();
        Platform::Time::SetTimeScale(c.timeScale);
        clock.AdvanceFrame(Frame);  // the scale applies from the next frame
        std::int64_t startFrame = 0;
        // Captures by reference, so the method must finish within this iteration; the check that
        // the owner runs nothing afterwards confirms it.
        const Marker mark = [&] {
            moments.push_back("+" + std::to_string(Platform::Time::frameCount() - startFrame) + " " + point);
        };
        InFrame([&] {
            startFrame = Platform::Time::frameCount();
            Start(owner, c.method(scenes, mark));
        });
        clock.AdvanceFrames(FramesWatched, Frame);
        EXPECT_EQ(moments, c.moments);
        EXPECT_EQ(owner.RunningCount(), 0u) << "the awaiting method should have ended";
    }
}

struct Yields {
    double seconds = 0;
    int source = 0;
    int polls = 0;
    int child = 0;
};

// A plain condition is handed back after the wait, so its final state can be read, whereas a
// completion source or a child method yields the value it carries.
AsyncTask<> AwaitEachKind(Yields& yields) {
    const Platform::WaitForSeconds wait = co_await Platform::WaitForSeconds{0.5};
    yields.seconds = wait.seconds;
    Platform::TaskCompletionSource<int> source;
    // The result is set before the await, so the value is already there when the method asks for
    // it.
    source.SetResult(42);
    yields.source = co_await source;
    const PollCount polled = co_await PollCount(2);
    // The first poll keeps waiting and the second ends the wait, so the returned instruction has
    // seen 2.
    yields.polls = polled.seen;
    yields.child = co_await ChildAfterAFrame();
}

TEST_F(AwaiterCoroutineTest, TheAwaitYieldsTheConditionOrTheResultItCarries) {
    Yields yields;
    Start(owner, AwaitEachKind(yields));
    // Half a second of waiting, two polls and one child frame fit into four frames.
    clock.AdvanceFrames(4, Frame);

    EXPECT_EQ(yields.seconds, 0.5);
    EXPECT_EQ(yields.source, 42);
    EXPECT_EQ(yields.polls, 2);
    EXPECT_EQ(yields.child, 7);
}

Routine FailsOnTheSecondFrame() {
    co_await Platform::NextFrame{};
    throw std::runtime_error("clip missing");
}

struct FailingInstruction final : CustomYieldInstruction {
    bool keepWaiting() override { throw std::runtime_error("clip missing"); }
};

template <class Condition>
AsyncTask<> CatchFrom(Condition condition, std::string& caught) {
    try {
        co_await std::move(condition);
    } catch (const std::runtime_error& error) {
        caught = error.what();
    }
}

// The two failures arise differently: the routine throws after it has been resumed, the
// instruction throws while it is being polled. Either way the awaiting code can catch the
// exception with an ordinary try block.
TEST_F(AwaiterCoroutineTest, WhatAConditionThrowsComesOutOfTheAwaitInTheAwaitingCode) {
    std::string fromRoutine, fromInstruction;
    Start(owner, CatchFrom(FailsOnTheSecondFrame(), fromRoutine));
    Start(owner, CatchFrom(FailingInstruction{}, fromInstruction));
    clock.AdvanceFrames(2, Frame);

    EXPECT_EQ(fromRoutine, "clip missing");
    EXPECT_EQ(fromInstruction, "clip missing");
    EXPECT_TRUE(log.Errors().empty()) << "a failure caught by the awaiting code is not an error of the runner";
}

TEST_F(AwaiterCoroutineTest, AFailureTheAwaitingCodeLeavesUncaughtIsLoggedOnceNamingItsOwner) {
    const AsyncHandle<> handle = Start(owner, AwaitThenMark(FailsOnTheSecondFrame(), [] {}));
    clock.AdvanceFrames(3, Frame);

    EXPECT_TRUE(handle.HasEnded());
    // Logging does not consume the exception; the handle still holds it for whoever started the
    // method.
    EXPECT_TRUE(handle.Exception());
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Timed sequence of HudController stopped by an exception: clip missing"});
}

TEST_F(AwaiterCoroutineTest, AnEmptyConditionFailsAtTheAwait) {
    std::string caught;
    // The lambda captures nothing and takes the string as a parameter. A coroutine lambda's
    // captures stay in the lambda object, not in the coroutine frame, so they would be lost if
    // that object went first.
    const auto awaitEmpty = [](std::string& message) -> AsyncTask<> {
        try {
            co_await Routine{};
        } catch (const Tavix::TavixException& error) {
            message = error.what();
        }
    };
    Start(owner, awaitEmpty(caught));
    // No frame is advanced before this check, so the failure has to come during Start, at the
    // await itself.
    EXPECT_NE(caught.find("empty"), std::string::npos) << caught;
}

} // namespace
