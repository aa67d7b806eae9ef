/*
 * Runs an animated view on a figure with an animator and checks its waits, its trigger reset and
 * its failure report. MakeView puts the animator and the view on one object, links them and
 * advances one frame, so a test starts from a machine that has already been updated. The tests
 * start the view's waits as coroutines, advance time by hand and read the outcome from the wait
 * handle, the machine's current state and the log kept by the fixture.
 */
#include "game/components/animated_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/foundation/constants/flags.h"
#include "game/foundation/constants/triggers.h"
#include "platform/animation/components/animator_component.h"
#include "support/engine_fixture.h"

namespace {

using Game::Constants::Triggers;

class TestAnimatedView final : public Platform::Cloneable<TestAnimatedView, Game::Components::AnimatedView> {};

class AnimatedViewTest : public TestSupport::EngineFixture {
protected:
    // A view on a figure driven by the named controller of the shipped animations.
    TestAnimatedView& MakeView(const char* controller) {
        Platform::GameObject& figure = Create(controller);
        auto& animator = figure.AddComponent<Platform::AnimatorComponent>(controller);
        auto& view = figure.AddComponent<TestAnimatedView>();
        // The view needs this link before it can play anything; the last test shows that playing
        // without it throws a logic_error.
        view.SetAnimator(animator);
        AdvanceFrame(1.0 / 60.0);
        return view;
    }

    std::string CurrentState(TestAnimatedView& view) {
        const auto& animator = view.AnimatorComponent()->animator();
        // The state info holds a hash of the name, so the controller turns it back into text and a
        // failed comparison stays readable.
        return animator.Controller().NameOf(animator.CurrentStateInfo().shortNameHash);
    }
};

TEST_F(AnimatedViewTest, WaitingForAStartEndsOnceTheTriggersStateIsCurrent) {
    TestAnimatedView& view = MakeView("Hero");
    auto wait = view.StartCoroutine(view.PlayAnimationAndWaitForStart(Triggers::Run));
    // Stops at the end of the wait or after 30 frames, half a second, so a wait that never ends
    // fails the check below and does not hang the run.
    for (int frame = 0; frame < 30 && !wait.HasEnded(); ++frame) AdvanceFrame(1.0 / 60.0);
    EXPECT_TRUE(wait.HasEnded());
    EXPECT_EQ(CurrentState(view), "Run");
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(AnimatedViewTest, ATriggerThatNeverReachesItsStateGivesUpWithAWarning) {
    // The hero's idle state has no transition that takes "Push".
    TestAnimatedView& view = MakeView("Hero");
    auto wait = view.StartCoroutine(view.PlayAnimationAndWaitForStart(Triggers::Push));
    // The two steps bracket the time limit: after 4.9 s the wait must still run silently, after
    // 5.1 s it must have given up.
    AdvanceFrame(4.9);
    EXPECT_FALSE(wait.HasEnded());
    EXPECT_TRUE(log.Warnings().empty());
    AdvanceFrame(0.2);
    EXPECT_TRUE(wait.HasEnded());
    ASSERT_EQ(log.Warnings().size(), 1u);
    const std::string warning = log.Warnings()[0];
    for (const char* part : {"'Push' to start", "still in 'Idle'", "trigger 'Push' is still set"})
        EXPECT_NE(warning.find(part), std::string::npos) << warning;
}

TEST_F(AnimatedViewTest, AStateTheControllerLacksIsReportedAtOnce) {
    TestAnimatedView& view = MakeView("Hero");
    auto wait = view.StartCoroutine(view.PlayAnimationAndWaitForStart(Triggers::Pulse));
    // No frame has been advanced since the start, so the wait must end during the coroutine's
    // first run inside StartCoroutine.
    EXPECT_TRUE(wait.HasEnded());
    const auto warnings = log.Warnings();
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("the controller has no such state") != std::string::npos; }),
              1);
}

TEST_F(AnimatedViewTest, PlayAndWaitForTheEndLastsOnePlayOfTheState) {
    TestAnimatedView& view = MakeView("Hero");
    view.PlayAnimation(Triggers::Run);
    // Idle does not take "Push", so half a second is spent getting the hero into Run first.
    for (int frame = 0; frame < 10; ++frame) AdvanceFrame(0.05);
    auto wait = view.StartCoroutine(view.PlayAnimationAndWaitForEnd(Triggers::Push));
    for (int frame = 0; frame < 3; ++frame) AdvanceFrame(0.05);
    ASSERT_EQ(CurrentState(view), "Push");
    const float length = view.GetAnimationDuration();
    EXPECT_FALSE(view.IsAnimationEnded(Triggers::Push));
    // Counting starts at 0.15 because three frames of 0.05 s have already passed since the wait
    // began. The extra 0.2 s leaves room for the transition: a state of 1 s gets about 21 more
    // frames.
    for (float waited = 0.15f; waited < length + 0.2f && !wait.HasEnded(); waited += 0.05f) AdvanceFrame(0.05);
    EXPECT_TRUE(wait.HasEnded());
    EXPECT_TRUE(view.IsAnimationEnded(Triggers::Push));
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(AnimatedViewTest, ResettingTheTriggersClearsThoseTheMachineHasAndSkipsTheOthers) {
    // The boss's machine has no "Push" trigger.
    TestAnimatedView& view = MakeView("Boss");
    for (int trigger : {Triggers::Attack, Triggers::Fall, Triggers::FlyingStart, Triggers::Victory, Triggers::Hurt})
        view.PlayAnimation(trigger);
    // No frame runs between setting the triggers and the checks, so the machine cannot have
    // consumed them; a cleared trigger is the work of this call.
    view.ResetAnimationTriggers();
    const auto& animator = view.AnimatorComponent()->animator();
    for (int trigger : {Triggers::Attack, Triggers::Fall, Triggers::FlyingStart, Triggers::Victory})
        EXPECT_FALSE(animator.IsTriggerSet(trigger));
    EXPECT_TRUE(animator.IsTriggerSet(Triggers::Hurt)) << "not on the reset list";
    view.SetAnimationFlag(Game::Constants::Flags::IsDead, true);
    EXPECT_TRUE(animator.GetBool(Game::Constants::Flags::IsDead));
}

TEST_F(AnimatedViewTest, AViewWithoutAStateMachineSaysWhatToSet) {
    auto& view = Create("Bare").AddComponent<TestAnimatedView>();
    // A logic_error is the expected path; returning normally records a failure, and another
    // exception type would leave the test and fail it too.
    try {
        view.PlayAnimation(Triggers::Run);
        ADD_FAILURE() << "played without a state machine";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("set \"_animator\""), std::string::npos) << error.what();
    }
}

} // namespace
