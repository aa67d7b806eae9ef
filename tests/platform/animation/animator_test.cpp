/*
 * Drives the animator with fixed time steps and checks its state, pose, parameters and notices. A
 * recorder gathers animation events and state notices in one list, so the tests can check their
 * order relative to each other; Take empties it between steps. Most expected values follow from
 * the 0.5 s that Swing, Loop and Hit last: a step of 0.25 s moves them by 0.5 in normalised time.
 * Zero-length steps flush the first entry notice without moving the animation.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "animation_test_data.h"
#include "support/log_recorder.h"

namespace Platform {
namespace {

// Holds the controller by reference, to turn the hashes in state notices back into names, so the
// controller must outlive it.
struct Recorder : AnimationEventListener, AnimatorStateObserver {
    explicit Recorder(const AnimatorController& controller) : controller(controller) {}
    void OnAnimationEvent(std::string_view handler) override { log.push_back(std::string(handler)); }
    void OnStateEnter(const AnimatorStateInfo& info) override { log.push_back("enter " + controller.NameOf(info.shortNameHash)); }
    void OnStateExit(const AnimatorStateInfo& info) override { log.push_back("exit " + controller.NameOf(info.shortNameHash)); }
    void OnStateFinished(const AnimatorStateInfo& info) override {
        log.push_back("finished " + controller.NameOf(info.shortNameHash));
    }
    // Returns the notices so far and leaves the list empty, so the next check sees only newer
    // ones.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    const AnimatorController& controller;
    std::vector<std::string> log;
};

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        animator.SetEventListener(&recorder);
        animator.AddStateObserver(recorder);
    }

    bool InState(const char* name) const { return animator.CurrentStateInfo().IsName(name); }
    // Joint 1 is Arm, the second joint of the test rig. The result is the size of its rotation in
    // degrees, without a sign.
    float ArmAngle() const { return Quaternion::Angle(Quaternion::identity(), animator.CurrentPose().joints[1]); }

    AnimationAssets assets = AnimationTestData::MakeAssets();
    Animator animator{assets.FindController("Test")};
    // Declared after the animator because it is built from the animator's controller; the
    // constructor body registers it once both exist.
    Recorder recorder{animator.Controller()};
};

using Notices = std::vector<std::string>;

TEST_F(AnimatorTest, StartsInTheDefaultStateAndReportsItsEntryWithTheFirstUpdate) {
    EXPECT_TRUE(InState("Idle"));
    EXPECT_TRUE(recorder.log.empty());
    // The fixture registers its recorder after the animator is built, so an entry reported at
    // construction would have been missed.
    animator.Update(0.1f);
    EXPECT_EQ(recorder.Take(), Notices{"enter Idle"});
}

TEST_F(AnimatorTest, ATriggerCrossFadesAndIsConsumed) {
    animator.Update(0.0f);
    animator.SetTrigger("Go");
    EXPECT_TRUE(animator.IsTriggerSet(Animator::StringToHash("Go")));
    // The step that takes the transition does not advance the fade: the next 0.25 s alone bring
    // the progress to 0.5.
    animator.Update(0.1f);
    EXPECT_FALSE(animator.IsTriggerSet(Animator::StringToHash("Go")));
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(InState("Idle"));  // the source stays current until the cross-fade ends
    EXPECT_TRUE(animator.NextStateInfo().IsName("Swing"));

    animator.Update(0.25f);  // half way through the 0.5 s fade; Swing (0.5 s long) is at 0.5
    EXPECT_NEAR(animator.TransitionProgress(), 0.5f, 1e-6f);
    EXPECT_NEAR(ArmAngle(), 22.5f, 1e-3f);  // half of Swing's 45° at its middle
    // Drops what was reported up to the middle of the fade, so the list below holds only the final
    // step.
    recorder.Take();
    animator.Update(0.25f);  // the fade ends as Swing plays through and leaves at its exit time
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(InState("Idle"));
    // Idle appears twice: it is left as the source of the finished fade, then entered again
    // through Swing's exit transition. On a transition the new state is entered before the old one
    // is left.
    EXPECT_EQ(recorder.Take(), (Notices{"OnEnd", "finished Swing", "exit Idle", "enter Idle", "exit Swing"}));
}

TEST_F(AnimatorTest, TakesFlagFloatAndExitTimeTransitions) {
    animator.SetBool("IsDead", true);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("IsDead")));
    animator.Update(0.01f);
    EXPECT_TRUE(InState("Dead"));

    animator.Play("Idle");
    animator.SetFloat(Animator::StringToHash("Speed"), 0.4f);
    // A flag stays set after its transition, unlike a trigger, so it has to be cleared before the
    // update or Idle would go straight back to Dead.
    animator.SetBool("IsDead", false);
    animator.Update(0.01f);
    EXPECT_TRUE(InState("Idle"));
    animator.SetFloat(Animator::StringToHash("Speed"), 0.6f);
    animator.Update(0.01f);
    EXPECT_TRUE(InState("Loop"));

    animator.Play("Swing");
    animator.Update(0.45f);  // normalised 0.9: not yet at its exit time of 1
    EXPECT_TRUE(InState("Swing"));
    animator.Update(0.05f);
    EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, ALoopingStateOffersItsExitTimeOncePerCycle) {
    animator.Play("Loop");
    animator.Update(0.3f);  // normalised 0.6: passed 0.5 without the trigger
    // The trigger stays set while the state waits for its exit time. Loop lasts 0.5 s, so the exit
    // points lie at normalised 0.5, 1.5 and so on, and the step from 1.4 to 1.6 is the first to
    // cross one with the trigger set.
    animator.SetTrigger("Go");
    animator.Update(0.1f);  // 0.8
    EXPECT_TRUE(InState("Loop"));
    animator.Update(0.3f);  // 1.4: still short of the next cycle's 0.5
    EXPECT_TRUE(InState("Loop"));
    animator.Update(0.1f);  // 1.6
    EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionsWinAndRespectSelfTransitions) {
    // Idle's own transition on Go is ready too, so the result shows that the any-state transition
    // comes first.
    animator.SetTrigger("Go");
    animator.SetTrigger("Hit");
    animator.Update(0.01f);
    EXPECT_TRUE(InState("Hit"));
    EXPECT_TRUE(animator.IsTriggerSet(Animator::StringToHash("Go")));  // not consumed by the losing transition
    float before = animator.CurrentStateInfo().normalizedTime;
    animator.SetTrigger("Hit");
    animator.Update(0.01f);
    EXPECT_GT(animator.CurrentStateInfo().normalizedTime, before);  // not restarted: no self-transition
    EXPECT_TRUE(animator.IsTriggerSet(Animator::StringToHash("Hit")));
}

TEST_F(AnimatorTest, AnAnyStateTransitionInterruptsACrossFade) {
    animator.SetTrigger("Go");
    animator.Update(0.1f);
    ASSERT_TRUE(animator.IsInTransition());
    recorder.Take();
    animator.SetTrigger("Hit");
    animator.Update(0.1f);
    EXPECT_TRUE(InState("Hit"));
    EXPECT_FALSE(animator.IsInTransition());
    // The broken-off fade first gives up its source, Idle; then Hit is entered and the half-faded
    // Swing is left. Hit's transition has no duration, so no new fade follows.
    EXPECT_EQ(recorder.Take(), (Notices{"exit Idle", "enter Hit", "exit Swing"}));
}

TEST_F(AnimatorTest, ReportsLengthSpeedAndNormalisedTime) {
    animator.Play("Hit");  // Swing's 1 s clip at speed 2
    animator.Update(0.25f);
    AnimatorStateInfo info = animator.CurrentStateInfo();
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FALSE(info.loop);
    animator.SetSpeed(0.5f);
    animator.Update(0.25f);
    // The animator's speed multiplies the state's: 0.25 s at 0.5 counts as 0.125 s, a quarter of
    // the 0.5 s length, added to the earlier 0.5.
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().normalizedTime, 0.75f);
}

TEST_F(AnimatorTest, DeliversEventsOncePerCrossingWhateverTheStep) {
    struct Case {
        const char* state;
        float step;
        int steps;
        Notices expected;
    };
    // Events fire at the start and at whole cycles too: eleven steps of 0.05 s give 0.55 s, or 1.1
    // cycles, which pass 0, 0.5 and 1. One step of 1.1 s gives 2.2 cycles and has to deliver all
    // five crossings in order.
    const Case cases[] = {
        {"Swing", 0.05f, 12, {"OnMiddle", "OnEnd"}},
        {"Swing", 3.0f, 1, {"OnMiddle", "OnEnd"}},  // a single play crosses each event once
        {"Loop", 0.05f, 11, {"OnStep", "OnHalf", "OnStep"}},                    // 0 → 1.1
        {"Loop", 1.1f, 1, {"OnStep", "OnHalf", "OnStep", "OnHalf", "OnStep"}},  // 0 → 2.2 at once
    };
    for (const Case& c : cases) {
        animator.Play(c.state);
        // Clears the exit and entry that Play has just reported; with the observer then removed,
        // only animation events are recorded.
        recorder.Take();
        animator.RemoveStateObserver(recorder);
        for (int i = 0; i < c.steps; ++i) animator.Update(c.step);
        animator.AddStateObserver(recorder);
        Notices events = recorder.Take();
        // Swing returns to Idle at its end; only the events matter here.
        EXPECT_EQ(events, c.expected) << c.state << " step " << c.step;
    }
}

TEST_F(AnimatorTest, ReportsEnterExitAndFinishedOncePerEntry) {
    animator.Update(0.0f);
    recorder.Take();
    animator.Play("Loop");
    // Play reports both notices at once, without an update, and leaves the old state before
    // entering the new one.
    EXPECT_EQ(recorder.Take(), (Notices{"exit Idle", "enter Loop"}));
    animator.Update(0.6f);
    animator.Update(0.6f);
    // Two steps of 0.6 s reach 1.2 and then 2.4 cycles. The finished notice comes once, when the
    // first cycle completes, and not again at 2.
    EXPECT_EQ(recorder.Take(), (Notices{"OnStep", "OnHalf", "OnStep", "finished Loop", "OnHalf", "OnStep"}));
    animator.Play("Loop");
    animator.Update(0.5f);
    // Playing the current state restarts it as a new entry, so it can finish again. The step lands
    // exactly on 1, which counts as crossed.
    EXPECT_EQ(recorder.Take(), (Notices{"exit Loop", "enter Loop", "OnStep", "OnHalf", "OnStep", "finished Loop"}));
}

TEST_F(AnimatorTest, HandlersMaySetParametersAndPlay) {
    struct Replayer : AnimationEventListener {
        // A local class cannot use the fixture's members by itself, so it is handed a pointer
        // before it is registered.
        Animator* animator;
        void OnAnimationEvent(std::string_view handler) override {
            if (handler == "OnMiddle") animator->Play("Dead");
        }
    } replayer;
    replayer.animator = &animator;
    animator.SetEventListener(&replayer);
    animator.Play("Swing");
    // Reaches normalised 0.6, so OnMiddle fires and Play runs inside this Update; the rest of the
    // update must not undo the change to Dead.
    animator.Update(0.3f);
    EXPECT_TRUE(InState("Dead"));
}

TEST_F(AnimatorTest, UnknownIdsAreHarmlessAndSettingThemWarnsOnce) {
    TestSupport::LogRecorder log;
    animator.ResetTrigger(Animator::StringToHash("Victory"));
    EXPECT_TRUE(log.Warnings().empty());
    animator.SetTrigger("Victory");
    animator.SetTrigger("Victory");
    animator.Play("Nowhere");
    animator.SetBool("Go", true);  // a trigger, not a flag
    // The second SetTrigger adds no line. Ids unknown to the controller have no name to look up
    // and are printed as hashes, while Go is known and shown by name.
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Animator 'Test': SetTrigger: no parameter #" +
                                                            std::to_string(Animator::StringToHash("Victory")),
                                                        "Animator 'Test': Play: no state #" +
                                                            std::to_string(Animator::StringToHash("Nowhere")),
                                                        "Animator 'Test': SetBool: parameter 'Go' has another type"}));
    EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, ResetReturnsToTheDefaultStateAndParameters) {
    // No transition consumes Orphan, so it is still set when Reset is called and the last check
    // really tests the clearing. IsDead has moved the animator to Dead by then.
    animator.SetTrigger("Orphan");
    animator.SetBool("IsDead", true);
    animator.Update(0.1f);
    animator.Reset();
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FALSE(animator.GetBool(Animator::StringToHash("IsDead")));
    EXPECT_FALSE(animator.IsTriggerSet(Animator::StringToHash("Orphan")));
}

} // namespace
} // namespace Platform
