/*
 * Checks that awaiting WaitForMainThread goes on at once on the main thread, and that from a
 * worker the rest of the code runs in the main loop's next sequence phase. The worker cases use a
 * bare coroutine that belongs to no runner, so whichever thread resumes it is the one it records.
 * The main loop has to be made known with AwaiterCoroutineer::Install() before a worker can hop.
 */
#include "framework/async/wait_for_main_thread.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <exception>
#include <string>
#include <thread>

#include "async_fixture.h"
#include "framework/async/async_task.h"
#include "framework/async/awaiter_coroutine.h"
#include "framework/async/awaiter_coroutineer.h"
#include "framework/core/tavix_exception.h"

namespace {

using namespace Tavix::Async;

/// A coroutine of no framework kind, running from its call until it ends, on whatever thread
/// resumes it.
struct Detached {
    struct promise_type {
        Detached get_return_object() const { return {}; }
        // With no suspension at either end, the body starts inside the call and the frame frees
        // itself when the body finishes, so there is no handle to keep or destroy.
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
    };
};

struct Hop {
    std::thread::id resumedOn;
    std::string resumedAt;
    std::string failure;
};

// Both references are used after the hop, so the caller must keep their targets alive until the
// coroutine has resumed.
Detached HopToMainThread(Hop& hop, const std::string& point) {
    try {
        co_await AwaiterCoroutineExtension::GetAwaiter(WaitForMainThread{});
        hop.resumedOn = std::this_thread::get_id();
        hop.resumedAt = point;
    } catch (const Tavix::TavixException& error) {
        hop.failure = error.what();
    }
}

AsyncTask<> AwaitMainThread(std::string& resumedAt, const std::string& point) {
    co_await WaitForMainThread{};
    resumedAt = point;
}

class WaitForMainThreadTest : public AsyncTests::SceneLoopFixture {
protected:
    Platform::SequenceRunner owner{"ConsoleController"};
};

TEST_F(WaitForMainThreadTest, OnTheMainThreadTheAwaitingCodeGoesOnAtOnce) {
    std::string resumedAt;
    InFrame([&] { Start(owner, AwaitMainThread(resumedAt, point)); });
    // Had the method suspended, it would have recorded a later point than "start".
    EXPECT_EQ(resumedAt, "start");

    Hop hop;
    HopToMainThread(hop, point);
    EXPECT_EQ(hop.resumedOn, std::this_thread::get_id());
    // No frame is advanced after the call, so a filled field proves that the code ran straight
    // through.
    EXPECT_FALSE(hop.resumedAt.empty()) << "it suspended";
}

TEST_F(WaitForMainThreadTest, FromAWorkerThreadTheAwaitingCodeResumesOnTheMainLoop) {
    AwaiterCoroutineer::Install();
    Hop hop;
    std::thread worker([&] { HopToMainThread(hop, point); });
    // Joining first means that the worker has finished with hop before this thread reads it.
    worker.join();
    EXPECT_TRUE(hop.resumedAt.empty()) << "resumed on the worker thread";

    clock.AdvanceFrame(Frame);

    EXPECT_EQ(hop.resumedOn, std::this_thread::get_id());
    EXPECT_EQ(hop.resumedAt, "sequence phase");
    EXPECT_TRUE(hop.failure.empty()) << hop.failure;
}

TEST_F(WaitForMainThreadTest, AWorkerThatHopsBeforeTheMainLoopIsKnownIsToldWhatToDo) {
    Hop hop;
    std::thread worker([&] { HopToMainThread(hop, point); });
    worker.join();
    EXPECT_NE(hop.failure.find("AwaiterCoroutineer::Install()"), std::string::npos) << hop.failure;
}

} // namespace
