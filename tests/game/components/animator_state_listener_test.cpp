/*
 * Checks how entering, finishing and leaving animator states is reported, through the listeners of
 * a behaviour bound to one state and through coroutine waits on a listener for the whole machine.
 * The fixture advances one frame before a test begins. Listeners are added and waits started
 * before the trigger that should satisfy them is set; time then moves in small steps so that the
 * reports can be counted or the wait handles read.
 */
#include "game/components/animator_state_listener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/animation/components/animator_component.h"
#include "platform/animation/string_to_hash.h"
#include "support/engine_fixture.h"

namespace {

using Game::Components::AnimationStateBehaviour;
using Game::Components::AnimatorStateListener;
using Platform::StringToHash;

class AnimatorStateListenerTest : public TestSupport::EngineFixture {
protected:
    AnimatorStateListenerTest() {
        auto& figure = Create("Hero");
        animator = &figure.AddComponent<Platform::AnimatorComponent>("Hero");
        AdvanceFrame(1.0 / 60.0);
    }

    Platform::Animator& Machine() { return animator->animator(); }

    // Also the runner of the waits.
    Platform::AnimatorComponent* animator = nullptr;
};

TEST_F(AnimatorStateListenerTest, AStateReportsItsEndOncePerEntryAndEnteringAgainRearmsIt) {
    // "Hurt" is entered from any state, also from itself.
    const int hurt = StringToHash("Hurt");
    AnimationStateBehaviour behaviour(Machine(), hurt);
    std::vector<std::string> reports;
    // Each listener writes its name to one shared list, which makes both the order and the number
    // of reports visible.
    behaviour.StateEnter.AddListener([&](const Platform::AnimatorStateInfo&) { reports.push_back("enter"); });
    behaviour.StateFinished.AddListener([&](const Platform::AnimatorStateInfo&) { reports.push_back("finished"); });
    behaviour.StateExit.AddListener([&](const Platform::AnimatorStateInfo&) { reports.push_back("exit"); });

    Machine().SetTrigger(hurt);
    AdvanceFrame(0.05);
    AdvanceFrame(0.05);
    ASSERT_TRUE(Machine().CurrentStateInfo().IsName(hurt)) << "the cross-fade into Hurt has ended";
    const float length = Machine().CurrentStateInfo().length;
    // Starts at 0.1 for the two frames already played and stops near the middle of the state,
    // where the entry is the one report allowed so far.
    for (float t = 0.1f; t < length * 0.5f; t += 0.05f) AdvanceFrame(0.05);
    EXPECT_EQ(reports, (std::vector<std::string>{"enter"}));
    // Eight frames add 0.4 s to the half already played, so the second half of the state must be
    // shorter than that. Frames beyond the end must not repeat the report.
    for (int frame = 0; frame < 8; ++frame) AdvanceFrame(0.05);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "finished"), 1);

    // Clearing the list lets the second entry be counted alone, while the behaviour keeps its
    // listeners.
    reports.clear();
    Machine().SetTrigger(hurt);
    AdvanceFrame(0.05);
    for (float t = 0.0f; t < length + 0.1f; t += 0.05f) AdvanceFrame(0.05);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "enter"), 1);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "finished"), 1);
}

TEST_F(AnimatorStateListenerTest, TwoWaitsForOneStateEndOnTheSameReportAndOthersAreIgnored) {
    AnimatorStateListener listener(Machine());
    const int run = StringToHash("Run");
    auto first = animator->StartCoroutine(listener.WaitForStateEnter(run));
    auto second = animator->StartCoroutine(listener.WaitForStateEnter(run));
    // Going from Idle to Run satisfies this wait as well as the two above, while the wait for
    // Attack serves as the control.
    auto exit = animator->StartCoroutine(listener.WaitForStateExit(StringToHash("Idle")));
    auto attack = animator->StartCoroutine(listener.WaitForStateEnter(StringToHash("Attack")));
    // A frame without a trigger shows that the waits do not end merely because time passes.
    AdvanceFrame(0.05);
    EXPECT_FALSE(first.HasEnded());
    Machine().SetTrigger("Run");
    for (int frame = 0; frame < 10; ++frame) AdvanceFrame(0.05);
    EXPECT_TRUE(first.HasEnded());
    EXPECT_TRUE(second.HasEnded());
    EXPECT_TRUE(exit.HasEnded());
    EXPECT_FALSE(attack.HasEnded()) << "a report of another state ended the wait";
}

TEST_F(AnimatorStateListenerTest, WaitingForTheEndOfAPlayedState) {
    AnimatorStateListener listener(Machine());
    const int push = StringToHash("Push");
    Machine().SetTrigger("Run");
    // The hero cannot take "Push" from Idle, so the machine is brought to Run before the wait
    // starts.
    AdvanceFrame(0.3);
    auto wait = animator->StartCoroutine(listener.WaitForStateFinished(push));
    Machine().SetTrigger(push);
    AdvanceFrame(0.05);
    EXPECT_FALSE(wait.HasEnded());
    const float length = Machine().CurrentStateInfo().length;
    // The 0.1 s beyond the length is slack for the step size: a length of 0.5 s gives about 12
    // frames.
    for (float t = 0.0f; t < length + 0.1f; t += 0.05f) AdvanceFrame(0.05);
    EXPECT_TRUE(wait.HasEnded());
}

TEST_F(AnimatorStateListenerTest, WaitingForAStateTheControllerLacksEndsAtOnceWithAWarning) {
    AnimatorStateListener listener(Machine());
    // The controller has no "Swim", so no report could ever end this wait; it must end before the
    // first frame.
    auto wait = animator->StartCoroutine(listener.WaitForStateEnter(StringToHash("Swim")));
    EXPECT_TRUE(wait.HasEnded());
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("the controller has no such state"), std::string::npos) << log.Warnings()[0];
}

} // namespace
