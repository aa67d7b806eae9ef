/*
 * Checks the helpers that tell whether a state has been played through, and the wait object that a
 * frame loop polls until a state starts or ends. The animator and the wait advance separately:
 * Update moves the animation, and Poll adds its own seconds towards the timeout. A wait therefore
 * ends as done, as unreachable or as timed out, and the last two leave one warning each in the log
 * recorder.
 */
#include "platform/animation/animator_state_wait.h"

#include <gtest/gtest.h>

#include "animation_test_data.h"
#include "support/log_recorder.h"

namespace Platform {
namespace {

class AnimatorStateWaitTest : public testing::Test {
protected:
    // Declared before the animator, whose initialiser looks up its controller here.
    AnimationAssets assets = AnimationTestData::MakeAssets();
    Animator animator{assets.FindController("Test")};
    TestSupport::LogRecorder log;
    const int swing = Animator::StringToHash("Swing");
};

TEST_F(AnimatorStateWaitTest, EndedMeansOneFullPlayNotTheLengthInSeconds) {
    // Swing lasts 0.5 s: comparing normalised time with that length would call it ended half way.
    animator.Play("Swing");
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(CurrentStateDuration(animator), 0.5f);
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().normalizedTime, 0.5f);
    EXPECT_FALSE(IsAnimationEnded(animator, swing));
    // 0.45 s of 0.5 s is normalised 0.9, just short of the end and of Swing's exit time.
    animator.Update(0.2f);
    EXPECT_FALSE(IsAnimationEnded(animator, swing));
    EXPECT_TRUE(IsAnimationEnded(animator, Animator::StringToHash("Idle")));  // another state counts as ended
}

TEST_F(AnimatorStateWaitTest, WaitsForAStateToStartAndToEnd) {
    std::string json = AnimationTestData::ControllerJson;
    // The count 15 is the length of the replaced text. With the original 0.5 s, the fade would
    // last as long as Swing itself, which would leave for Idle as the fade ended; 0.2 s lets Swing
    // become current at normalised 0.4.
    json.replace(json.find(R"("duration": 0.5)"), 15, R"("duration": 0.2)");
    AnimationAssets quick = AnimationTestData::MakeAssets(json);
    Animator fader(quick.FindController("Test"));
    AnimatorStateWait start(fader, swing, StateWaitGoal::Start);
    fader.SetTrigger("Go");
    EXPECT_EQ(start.Poll(0.0f), StateWaitStatus::Waiting);
    fader.Update(0.1f);
    EXPECT_EQ(start.Poll(0.1f), StateWaitStatus::Waiting);  // cross-fading: Swing is not current yet
    fader.Update(0.2f);
    EXPECT_EQ(start.Poll(0.2f), StateWaitStatus::Done);

    AnimatorStateWait end(fader, swing, StateWaitGoal::End);
    fader.Update(0.2f);  // normalised 0.8
    EXPECT_EQ(end.Poll(0.2f), StateWaitStatus::Waiting);
    // Swing has now played 0.2 + 0.2 + 0.1 = 0.5 s, a full play.
    fader.Update(0.1f);
    EXPECT_EQ(end.Poll(0.1f), StateWaitStatus::Done);
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(AnimatorStateWaitTest, ATriggerThatNeverReachesItsStateEndsTheWaitWithAWarning) {
    animator.Play("Dead");  // Dead has no transition on Go
    animator.SetTrigger("Go");
    AnimatorStateWait start(animator, Animator::StringToHash("Go"), StateWaitGoal::Start, 1.0f);
    StateWaitStatus status = StateWaitStatus::Waiting;
    int frames = 0;
    // The frame limit keeps a wait that never ends from hanging the test run.
    while (status == StateWaitStatus::Waiting && frames < 1000) {
        animator.Update(0.25f);
        status = start.Poll(0.25f);
        ++frames;
    }
    EXPECT_EQ(status, StateWaitStatus::Unreachable);  // "Go" names a trigger but no state
    EXPECT_EQ(frames, 1);

    AnimatorStateWait swingStart(animator, swing, StateWaitGoal::Start, 1.0f);
    // Poll runs before Update in each round. The fourth poll brings the elapsed time to 4 * 0.25 =
    // 1 s and ends the loop, so only three updates are counted.
    for (frames = 0; swingStart.Poll(0.25f) == StateWaitStatus::Waiting; ++frames) animator.Update(0.25f);
    EXPECT_EQ(swingStart.Status(), StateWaitStatus::TimedOut);
    EXPECT_EQ(frames, 3);
    EXPECT_FLOAT_EQ(swingStart.Elapsed(), 1.0f);
    EXPECT_EQ(swingStart.Poll(0.25f), StateWaitStatus::TimedOut);  // stays finished, warns once
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
                                  "Animator 'Test': cannot wait for state 'Go' to start: the controller has no such state",
                                  "Animator 'Test': waited 1.00 s for state 'Swing' to start; still in 'Dead'"}));
}

TEST_F(AnimatorStateWaitTest, TheWarningSaysThatTheTriggerIsStillSet) {
    // A trigger and the state it starts share a name, as the game's waits expect; only Idle
    // has a transition on it.
    std::string json = AnimationTestData::ControllerJson;
    // Orphan becomes a trigger called Swing, and Idle's condition then uses it. The counts 6 and
    // 17 are the lengths of the replaced texts.
    json.replace(json.find("Orphan"), 6, "Swing");
    json.replace(json.find(R"({"trigger": "Go"})"), 17, R"({"trigger": "Swing"})");
    AnimationAssets named = AnimationTestData::MakeAssets(json);
    Animator stuck(named.FindController("Test"));
    stuck.Play("Dead");
    // One hash serves as both trigger and state id, which lets the warning connect the two. Dead
    // has no transitions, so nothing consumes the trigger.
    stuck.SetTrigger(swing);
    AnimatorStateWait wait(stuck, swing, StateWaitGoal::Start, 0.5f);
    stuck.Update(0.5f);
    EXPECT_EQ(wait.Poll(0.5f), StateWaitStatus::TimedOut);
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
                                  "Animator 'Test': waited 0.50 s for state 'Swing' to start; still in 'Dead'; trigger "
                                  "'Swing' is still set: no transition from 'Dead' takes it"}));
}

} // namespace
} // namespace Platform
