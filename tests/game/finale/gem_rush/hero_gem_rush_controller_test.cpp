/*
 * Drives the hero through the finale by taps alone: taps before the timeout punch, the tap after
 * it kicks, and the kick leads through ChestOpen, a victory turn and a delay to LevelCompleted.
 * What a tap does depends on the hero's state, so the helpers wait for Attack before tapping. The
 * tests read the result from the hero's state, the animator's triggers and the recorded events.
 * The last one breaks the kick sequence off by a restart at four points.
 */
#include "game/finale/gem_rush/hero_gem_rush_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../gem_rush_fixture.h"
#include "platform/math/mathf.h"

namespace {

using Game::Constants::Triggers;

class HeroGemRushControllerTest : public TestSupport::GemRushFixture {
protected:
    void SetUp() override { StartBonusLevel(); }

    /// The punch trigger a tap set: "left", "right" or "none".
    std::string PunchAsked() {
        // Left is looked at first, so a left trigger still set from an earlier punch would hide a
        // right one.
        if (HeroAnimator().IsTriggerSet(Triggers::PunchLeft)) return "left";
        if (HeroAnimator().IsTriggerSet(Triggers::PunchRight)) return "right";
        return "none";
    }
    std::string PunchWhenReady() {
        TapWhenReady();
        return PunchAsked();
    }
    /// Taps the kick once the countdown is over.
    void Kick() {
        // The helper returns void because a failed ASSERT leaves the function it stands in with a
        // plain return.
        ASSERT_TRUE(RunUntilTimeout());
        // A punch may still be running when the countdown ends, and a tap during it would be
        // dropped.
        RunUntil([this] { return Model().HeroState == HeroState::Attack; });
        Tap();
        ASSERT_EQ(Model().HeroState, HeroState::Kick);
    }
};

// The counter is never reset: the first punch of a level follows the last one of the level before.
TEST_F(HeroGemRushControllerTest, PunchesAlternateLeftAndRightAcrossRestartsAndLevels) {
    ReachChest();
    EXPECT_EQ(PunchWhenReady(), "left");
    EXPECT_EQ(Model().HeroState, HeroState::Punch);
    EXPECT_EQ(PunchWhenReady(), "right");
    EXPECT_EQ(PunchWhenReady(), "left");
    Dispatch(Events::LevelRestart);
    ReachChest();
    EXPECT_EQ(PunchWhenReady(), "right");
    LoadLevelAgain();
    ReachChest();
    EXPECT_EQ(PunchWhenReady(), "left");
    // Three punches before the restart, one after it and one on the level loaded again; the odd
    // total agrees with the last being a left.
    EXPECT_EQ(HeroGemRush().PunchCounter(), 5);
}

TEST_F(HeroGemRushControllerTest, TapsBeforeTheChestAndDuringAPunchAreDropped) {
    Tap();
    EXPECT_EQ(PunchAsked(), "none") << "standing at the start";
    ReachChest();
    TapWhenReady();
    ASSERT_EQ(Model().HeroState, HeroState::Punch);
    // Taps on ten frames in a row while the first punch is running; if one were kept for later,
    // the counts below would exceed 1.
    for (int frame = 0; frame < 10; ++frame) {
        Tap();
        NextFrame();
    }
    ASSERT_TRUE(RunUntilHeard("HeroPunch", 1.0));
    // Waits until the hero is ready again, so the count covers the whole punch.
    RunUntil([this] { return Model().HeroState == HeroState::Attack; });
    EXPECT_EQ(Count("HeroPunch"), 1) << "one punch, however often the finger came down during it";
    EXPECT_EQ(HeroGemRush().PunchCounter(), 1);
}

TEST_F(HeroGemRushControllerTest, TheKickOpensTheChestTurnsTheHeroAboutAndCompletesTheLevel) {
    ReachChest();
    Kick();
    int punchCompleted = 0;
    HeroView().PunchCompleted.AddListener([&punchCompleted] { ++punchCompleted; });
    ASSERT_TRUE(RunUntilHeard("GemRushCompleted", 3.0));
    // The kick clip raises no PunchCompleted, which would put the hero back in Attack mid-kick.
    EXPECT_EQ(punchCompleted, 0);
    EXPECT_EQ(Model().HeroState, HeroState::Kick);
    // Either will do, as the animator may have taken the trigger and entered the state already.
    EXPECT_TRUE(HeroAnimator().IsTriggerSet(Triggers::Victory) ||
                HeroAnimator().CurrentStateInfo().IsName("Victory"));
    Tap();
    EXPECT_EQ(Count("HeroKick"), 1) << "no second kick";
    // The limit is the turn plus the delay, which follow each other, with half a second to spare.
    ASSERT_TRUE(RunUntilHeard("LevelCompleted", Settings().HeroRotationTime + Settings().CompleteDelay + 0.5));
    // The difference is taken around the circle, so a hero who turned to -180 degrees counts as
    // facing 180.
    EXPECT_NEAR(std::fabs(Platform::Mathf::DeltaAngle(HeroView().GetRotationY(), 180.0f)), 0.0f, 0.01f);
    EXPECT_EQ(Count("LevelCompleted"), 1);
}

// A restart at any moment of the kick: the restarted run hears nothing of the run before.
TEST_F(HeroGemRushControllerTest, ARestartStopsTheKickSequenceAtAnyMoment) {
    // Each entry runs on from the moment the kick has started, so the first has nothing to do. An
    // ASSERT that fails in one of these functions leaves just that function.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"as the kick starts", [] {}},
        {"after the kick landed", [this] { ASSERT_TRUE(RunUntilHeard("ChestOpen", 3.0)); }},
        {"during the victory turn", [this] { ASSERT_TRUE(RunUntilHeard("GemRushCompleted", 3.0)); }},
        {"in the delay before LevelCompleted",
         [this] {
             ASSERT_TRUE(RunUntilHeard("GemRushCompleted", 3.0));
             // Runs a little past the turn, which puts the restart inside the delay.
             RunFor(Settings().HeroRotationTime + 0.05);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        ReachChest();
        Kick();
        reach();
        // Had the level completed already, the restart would have nothing left to stop and the
        // round would prove nothing.
        ASSERT_FALSE(Heard("LevelCompleted"));
        Dispatch(Events::LevelRestart);
        // Cleared after the restart, so whatever is found below was dispatched by something that
        // outlived it.
        heard.clear();
        RunFor(3.0);
        EXPECT_FALSE(Heard("GemRushCompleted"));
        EXPECT_FALSE(Heard("LevelCompleted"));
        EXPECT_FALSE(Heard("ChestOpen"));
        EXPECT_EQ(Model().HeroState, HeroState::Idle);
    }
}

} // namespace
