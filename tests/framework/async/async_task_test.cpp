/*
 * Exercises the life of an awaiting method: started on a SequenceRunner, suspended across frames,
 * then ended by returning, by throwing or by its owner letting go. The fixture's clock moves time,
 * so a method resumes only when a test advances a frame. The handle returned by Start reports the
 * ending, while a probe inside the coroutine frame reveals when that frame is freed.
 */
#include "framework/async/async_task.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "async_fixture.h"
#include "framework/async/awaiter_coroutineer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

using namespace Tavix::Async;

// Counts its destruction, which shows when a coroutine frame is freed.
struct FrameProbe {
    int* freed;
    ~FrameProbe() { ++*freed; }
};

/// A view that blinks once per frame in an awaiting method started on its own runner.
class Blinker final : public Platform::Component {
public:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<Blinker>(); }

    // The loop has no exit, so the probe's destructor runs only when the suspended or running
    // coroutine is destroyed from outside. The callback may destroy this component, so nothing
    // after it may touch a member before the next await.
    AsyncTask<> Blink(int& freed) {
        FrameProbe probe{&freed};
        for (;;) {
            co_await WaitForNextFrame{};
            ++blinks;
            if (onBlink) onBlink(*this);
        }
    }

    int blinks = 0;
    std::function<void(Blinker&)> onBlink;
    Platform::SequenceRunner sequences{"Blinker"};
};

class AsyncTaskTest : public AsyncTests::SceneLoopFixture {
protected:
    Platform::SequenceRunner owner{"ChestController"};
};

// With fromInsideTheMethod the action runs within onBlink, while the method is executing;
// otherwise the test runs it between frames, while the method is suspended.
struct DisposalCase {
    const char* name;
    std::function<void(Blinker& view, const AsyncHandle<>& blink)> afterFirstBlink;
    bool fromInsideTheMethod;
};

const DisposalCase DisposalCases[] = {
    {"its owner is destroyed while it waits",
     [](Blinker& view, const AsyncHandle<>&) { Platform::DestroyImmediate(view.gameObject()); }, false},
    {"its sequence on the owner's runner is stopped",
     [](Blinker& view, const AsyncHandle<>& blink) { view.sequences.Stop(blink.Sequence()); }, false},
    {"its own code destroys its owner",
     [](Blinker& view, const AsyncHandle<>&) { Platform::DestroyImmediate(view.gameObject()); }, true},
};

TEST_F(AsyncTaskTest, AMethodWhoseOwnerLetsGoIsDestroyedAndNeverResumed) {
    for (const DisposalCase& c : DisposalCases) {
        SCOPED_TRACE(c.name);
        int freed = 0;
        int blinksSeen = 0;
        Blinker& view = level.CreateGameObject("Chest").AddComponent<Blinker>();
        AsyncHandle<> blink;
        // The count is copied out because the view may be gone by the time the test checks it. The
        // handle is captured by reference: Start assigns it before the first blink, which comes a
        // frame later.
        view.onBlink = [&](Blinker& self) {
            blinksSeen = self.blinks;
            if (c.fromInsideTheMethod) c.afterFirstBlink(self, blink);
        };
        blink = Start(view.sequences, view.Blink(freed));
        clock.AdvanceFrame(Frame);
        ASSERT_EQ(blinksSeen, 1);

        if (!c.fromInsideTheMethod) c.afterFirstBlink(view, blink);
        // A method that was still alive would blink in these frames and raise blinksSeen above 1.
        clock.AdvanceFrames(3, Frame);

        EXPECT_EQ(blinksSeen, 1) << "resumed after its owner let go";
        EXPECT_EQ(freed, 1) << "its coroutine frame was not freed";
        EXPECT_TRUE(blink.HasEnded());
        EXPECT_FALSE(blink.IsCompleted());
        EXPECT_EQ(AwaiterCoroutineer::Instance().RunningCount(), 0u) << "its wait still runs";
        EXPECT_TRUE(log.Errors().empty());
        // Stopping just the sequence leaves the view in the level, so the leftovers are removed
        // before the next case.
        for (Platform::GameObject* left : level.GetRootGameObjects()) Platform::DestroyImmediate(*left);
    }
}

AsyncTask<int> Doubled(int value) {
    co_await WaitForNextFrame{};
    co_return 2 * value;
}

// The children run one after the other and take a frame each: 2 * 1 after the first frame, 2 * 2
// after the second, 6 in total.
AsyncTask<int> SumOfDoubles() {
    const int first = co_await Doubled(1);
    const int second = co_await Doubled(2);
    co_return first + second;
}

TEST_F(AsyncTaskTest, NestedMethodsRunInTheirParentAndTheHandleReportsTheResult) {
    const AsyncHandle<int> sum = Start(owner, SumOfDoubles());
    clock.AdvanceFrame(Frame);
    EXPECT_FALSE(sum.HasEnded());
    // Asking for the result early throws instead of waiting or returning a default value.
    EXPECT_THROW((void)sum.Result(), Tavix::TavixException);

    clock.AdvanceFrame(Frame);
    ASSERT_TRUE(sum.IsCompleted());
    EXPECT_TRUE(sum.HasEnded());
    EXPECT_EQ(sum.Result(), 6);
}

AsyncTask<> FailsAfterAFrame() {
    co_await WaitForNextFrame{};
    throw std::runtime_error("no reward");
}

AsyncTask<> CatchesNestedFailure(std::string& caught) {
    try {
        co_await FailsAfterAFrame();
    } catch (const std::runtime_error& error) {
        caught = error.what();
    }
}

TEST_F(AsyncTaskTest, ANestedMethodsExceptionComesOutOfItsAwait) {
    std::string caught;
    const AsyncHandle<> handle = Start(owner, CatchesNestedFailure(caught));
    clock.AdvanceFrame(Frame);
    EXPECT_EQ(caught, "no reward");
    // The parent caught the failure and returned normally, so its handle counts as completed.
    EXPECT_TRUE(handle.IsCompleted());
}

TEST_F(AsyncTaskTest, AMethodIsStartedOnce) {
    AsyncTask<int> method = Doubled(1);
    EXPECT_TRUE(method);
    AsyncTask<int> moved = std::move(method);
    // The move left this task empty, so there is nothing to start. The last Start below fails
    // likewise, because the one before it took the method over.
    EXPECT_THROW(Start(owner, std::move(method)), Tavix::TavixException);
    Start(owner, std::move(moved));
    EXPECT_THROW(Start(owner, std::move(moved)), Tavix::TavixException);
}

} // namespace
