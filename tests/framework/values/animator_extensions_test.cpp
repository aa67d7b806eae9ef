/*
 * Runs the animator's trigger and wait helpers frame by frame and notes in which frame a wait
 * ends. Within a frame the animator updates first and the wait is started after it, so a trigger
 * set by the wait is taken by the animator one frame later. Waits that cannot succeed are ended by
 * a time limit and leave a warning in the log, whose text is compared in full.
 */
#include "framework/values/animator_extensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/tavix_exception.h"
#include "platform/animation/animation_test_data.h"
#include "platform/animation/animator_state_wait.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/time/time.h"
#include "support/loop_fixture.h"

namespace {

namespace AnimatorExtensions = Plugins::Tavix::Extensions::AnimatorExtensions;
using AnimatorExtensions::SetTriggerAndWaitForEnd;
using AnimatorExtensions::SetTriggerAndWaitForStart;
using AnimatorExtensions::WaitForAnimationEnd;
using Platform::Animator;

constexpr double Frame = 0.25;

// The test controller with a trigger "Swing" that, from Dead, no transition takes.
std::string ControllerWithSwingTrigger() {
    std::string json = AnimationTestData::ControllerJson;
    const std::string go = R"({"name": "Go", "type": "trigger"})";
    // Adds the trigger right after Go in the JSON text. If Go is missing, find gives npos and
    // replace throws, so a changed controller cannot go unnoticed.
    json.replace(json.find(go), go.size(), go + R"(, {"name": "Swing", "type": "trigger"})");
    return json;
}

class AnimatorExtensionsTest : public TestSupport::LoopFixture {
protected:
    /// Starts the wait inside the next frame's Update, after the animator's update; returns the
    /// frame in which it was seen ended, the one it started in being 1 (0: still running after
    /// `frames`).
    int FramesUntilEnded(Platform::Routine wait, int frames) {
        Platform::SequenceHandle handle;
        auto start = loop.AddHandler(Platform::FramePhase::Update, [&] {
            // wait is empty once moved from, so later frames do not start it again.
            if (wait) handle = runner.Start(std::move(wait));
        });
        for (int frame = 1; frame <= frames; ++frame) {
            clock.AdvanceFrame(Frame);
            if (handle.HasEnded()) return frame;
        }
        return 0;
    }

    // The order of these members matters: the animator uses the assets and the handler uses the
    // animator, and destruction runs in reverse.
    Platform::AnimationAssets assets = AnimationTestData::MakeAssets(ControllerWithSwingTrigger());
    Animator animator{assets.FindController("Test")};
    Platform::LoopConnection animating =
        loop.AddHandler(Platform::FramePhase::Update, [this] { animator.Update(Platform::Time::deltaTime()); });
    Platform::SequenceRunner runner{"BossView"};
    const int hit = Animator::StringToHash("Hit");    // any state → Hit at once; one play takes 0.5 s
    const int swing = Animator::StringToHash("Swing");
};

struct WaitCase {
    const char* name;
    std::function<Platform::Routine(Animator& animator, int hit)> wait;
    int endedInFrame;
};

// The trigger is set in frame 1 and taken in frame 2, where the state starts. One play of 0.5 s
// then needs two frames of 0.25 s, so its end is seen in frame 4.
const WaitCase WaitCases[] = {
    {"set and wait for the start", [](Animator& a, int hit) { return SetTriggerAndWaitForStart(a, hit); }, 2},
    {"set and wait for the end of one play", [](Animator& a, int hit) { return SetTriggerAndWaitForEnd(a, hit); }, 4},
    {"wait for the end of a state that is not playing",
     [](Animator& a, int hit) { return WaitForAnimationEnd(a, hit); }, 1},
};

TEST_F(AnimatorExtensionsTest, WaitsEndInTheFrameTheStateStartsOrHasPlayedThroughOnce) {
    for (const WaitCase& c : WaitCases) {
        SCOPED_TRACE(c.name);
        // Takes the animator out of Hit, so a case does not depend on the one before it.
        animator.Reset();
        EXPECT_EQ(FramesUntilEnded(c.wait(animator, hit), 10), c.endedInFrame);
        runner.StopAll();
    }
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(AnimatorExtensionsTest, AWaitThatCannotSucceedEndsAfterABoundWithOneWarning) {
    // The warnings below show a limit of 5 s: 5 / 0.25 = 20 frames, and with the starting frame
    // the wait ends in frame 21.
    constexpr int FramesInTimeout = static_cast<int>(Platform::DefaultStateWaitTimeout / Frame);
    animator.Play("Dead");
    EXPECT_EQ(FramesUntilEnded(SetTriggerAndWaitForStart(animator, swing), 100), 1 + FramesInTimeout);

    animating.Disconnect();  // as when the view's animator is disabled
    animator.Play("Swing");  // one play lasts 0.5 s: two frames more
    // The limit for an end includes the play itself, 5 + 0.5 s or 22 frames, so this wait ends in
    // frame 23.
    EXPECT_EQ(FramesUntilEnded(WaitForAnimationEnd(animator, swing), 100), 1 + FramesInTimeout + 2);

    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"Animator 'Test': waited 5.00 s for state 'Swing' to start; still in 'Dead'; "
                                        "trigger 'Swing' is still set: no transition from 'Dead' takes it",
                                        "Animator 'Test': waited 5.50 s for state 'Swing' to end; it is at normalised "
                                        "time 0.00"}));
}

TEST_F(AnimatorExtensionsTest, TheEndedTestIsOneFullPlayAndOnlyLayerZeroExists) {
    animator.Play("Swing");  // one play lasts 0.5 s
    animator.Update(0.3f);
    EXPECT_FALSE(AnimatorExtensions::IsAnimationEnded(animator, swing))
        << "at normalised time 0.6 it has passed its length in seconds, not a full play";
    EXPECT_FLOAT_EQ(AnimatorExtensions::GetCurrentStateDuration(animator), 0.5f);
    animator.Update(0.2f);
    EXPECT_TRUE(AnimatorExtensions::IsAnimationEnded(animator, swing));
    // The layer is refused by the call itself, before a runner sees the wait.
    EXPECT_THROW(SetTriggerAndWaitForStart(animator, swing, 1), Tavix::TavixException);
}

} // namespace
