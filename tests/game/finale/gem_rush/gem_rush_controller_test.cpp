/*
 * Follows the gem-rush multiplier from the level's start to its end: punches raise it by a fixed
 * step while the countdown runs, the final kick adds one more, and a restart puts it back. The
 * step's arithmetic is tested alone, without a game. The other tests run the whole game through
 * the fixture, which brings the hero to the chest, taps and records events; the results are read
 * from the model and from the gauge. Recorded events pile up until a test clears them, so the
 * exact lists below depend on where that is done.
 */
#include "game/finale/gem_rush/gem_rush_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "../gem_rush_fixture.h"

namespace {

using Game::Constants::Triggers;
using Game::Controllers::Gameplay::GemRushController;

// The bonus per punch is cap * gemRushMultiplier / maxChestPunches, rounded to whole steps. For
// the first case 2.0 * 1.5 / 20 = 0.15, which is 1.5 steps of 0.1 and becomes 2 steps, 0.2. The
// halves tell the rounding apart: rounding them up would turn 2.5 steps into 0.3 and 4.5 steps
// into 0.5.
TEST(GemRushStepTest, APunchAddsTheCapSpreadOverTheMaxPunchesInWholeStepsHalvesToEven) {
    struct Case {
        float step, cap, gemRushMultiplier;
        std::int32_t maxChestPunches;
        float expected;
    };
    const Case cases[] = {
        {0.1f, 2.0f, 1.5f, 20, 0.2f},   // 1.5 steps: to the even 2
        {0.1f, 2.0f, 1.0f, 8, 0.2f},    // 2.5 steps: to the even 2
        {0.1f, 3.0f, 1.5f, 10, 0.4f},   // 4.5 steps: to the even 4
        {0.1f, 2.3f, 1.5f, 20, 0.2f},   // 1.725 steps: to the nearest 2
        {0.25f, 2.0f, 1.0f, 4, 0.5f},   // exactly 2 steps
        {0.1f, 2.0f, 1.0f, 1, 2.0f},    // one punch carries the whole bonus
        {0.1f, 2.0f, 1.5f, 100, 0.0f},  // 0.3 steps: punches add nothing, the kick neither
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GemRushController::MultiplierIncrementStep(c.step, c.cap, c.gemRushMultiplier, c.maxChestPunches),
                        c.expected)
            << c.step << " " << c.cap << " " << c.gemRushMultiplier << " " << c.maxChestPunches;
}

class GemRushControllerTest : public TestSupport::GemRushFixture {
protected:
    void SetUp() override { StartBonusLevel(); }

    float Start() { return Settings().StartMultiplier; }
};

TEST_F(GemRushControllerTest, TheLoadedLevelStartsAtTheStartMultiplierWithTheHeroAtHisGemRushLevel) {
    const auto& upgrades = Get<Game::Services::UpgradeUtil>();
    // Builds the expected step from the same upgrade values and settings, so this line holds when
    // the tuning changes; the texts "X1.0" and "X1.2" in these tests do not.
    EXPECT_FLOAT_EQ(Step(), GemRushController::MultiplierIncrementStep(
                                upgrades.MultiplierIncrementValue(), upgrades.GetMultiplier(Model().MultiplierLevel),
                                Settings().GemRushMultiplier, Settings().MaxChestPunches));
    // A step that rounds to 0 would let the tests of added punches pass without a punch adding
    // anything.
    EXPECT_GT(Step(), 0.0f) << "the shipped tuning gives punches a step";
    EXPECT_EQ(Model().ActiveMultiplier, Start());
    EXPECT_EQ(Model().HeroLevel, Settings().HeroLevelInGemRush);
    EXPECT_FALSE(Model().IsChestTimeout);
    EXPECT_EQ(Gauge().MultiplierText(), "X1.0");
    EXPECT_FALSE(Gauge().Hidable()->node().activeSelf()) << "hidden until the chest";
}

TEST_F(GemRushControllerTest, EveryLandedPunchAddsAStepAndTheCountdownEndsInTheTimeout) {
    ReachChest();
    EXPECT_TRUE(Gauge().Hidable()->node().activeSelf());
    TapWhenReady();
    ASSERT_TRUE(RunUntilHeard("ChestDamage", 1.0));
    EXPECT_FLOAT_EQ(Model().ActiveMultiplier, Start() + Step());
    EXPECT_EQ(Gauge().MultiplierText(), "X1.2");
    Platform::AnimatorComponent& gauge = *Gauge().gameObject().GetComponent<Platform::AnimatorComponent>();
    // The animator may already have used up the trigger by the time the punch has landed, so being
    // in the Pulse state counts as well.
    EXPECT_TRUE(gauge.animator().IsTriggerSet(Triggers::Pulse) || gauge.GetCurrentAnimatorStateInfo().IsName("Pulse"));

    float shown = Gauge().Progress();
    EXPECT_LT(shown, 1.0f);
    // Each frame is compared with the one before, which catches a bar that jumps back up even if
    // it ends empty. The extra second bounds the wait if the timeout never comes.
    for (double run = 0.0; run <= Settings().Timeout + 1.0 && !Model().IsChestTimeout; run += Frame) {
        NextFrame();
        EXPECT_LE(Gauge().Progress(), shown) << "the bar only empties";
        EXPECT_GE(Gauge().Progress(), 0.0f);
        shown = Gauge().Progress();
    }
    EXPECT_TRUE(Model().IsChestTimeout);
    EXPECT_EQ(Gauge().Progress(), 0.0f);
}

TEST_F(GemRushControllerTest, APunchStartedBeforeTheTimeoutStillCountsWhenItLandsAfterIt) {
    ReachChest();
    // Leaves a tenth of a second on the countdown, so the punch starts within it and lands past
    // it. The checks before and after the tap make sure that this is the case being tested.
    RunFor(Settings().Timeout - 0.1);
    ASSERT_FALSE(Model().IsChestTimeout);
    TapWhenReady();
    ASSERT_EQ(Model().HeroState, HeroState::Punch);
    ASSERT_TRUE(RunUntilHeard("ChestDamage", 1.0));
    EXPECT_TRUE(Model().IsChestTimeout) << "the punch landed after the countdown";
    EXPECT_FLOAT_EQ(Model().ActiveMultiplier, Start() + Step());
}

TEST_F(GemRushControllerTest, WithoutAPunchTheKickGivesTheStartPlusOneStep) {
    ReachChest();
    ASSERT_TRUE(RunUntilTimeout());
    // Drops what was recorded on the way to the chest, so the list below begins with the kick and
    // has to match in full.
    heard.clear();
    // A plain tap will do: ReachChest ended with the hero in Attack, and no punch has been started
    // since.
    Tap();
    ASSERT_TRUE(RunUntilHeard("LevelCompleted", 5.0));
    EXPECT_EQ(heard, (Strings{"HeroKick", "HeroKickCompleted", "ChestOpen", "GemRushCompleted", "LevelCompleted"}));
    EXPECT_FLOAT_EQ(Model().ActiveMultiplier, Start() + Step());
    // The gauge is still fading when LevelCompleted is heard, so its node is checked a second
    // later.
    RunFor(1.0);
    EXPECT_FALSE(Gauge().Hidable()->node().activeSelf()) << "the gauge fades out after LevelCompleted";
}

// Nobody else puts the multiplier back on a gem-rush level: without this, punching and restarting
// would add up.
TEST_F(GemRushControllerTest, ARestartPutsTheMultiplierBackToTheStartAndTheHeroAtHisGemRushLevel) {
    ReachChest();
    for (int punch = 0; punch < 3; ++punch) {
        TapWhenReady();
        ASSERT_TRUE(RunUntilHeard("ChestDamage", 1.0));
        // Emptied after each punch, so a ChestDamage found in the next round belongs to that
        // round. It also leaves the recording empty before the restart below.
        heard.clear();
    }
    ASSERT_FLOAT_EQ(Model().ActiveMultiplier, Start() + 3 * Step());
    Dispatch(Events::LevelRestart);
    // Compared exactly, because the start value has to be set again; taking the three steps off
    // could leave a rounding remainder.
    EXPECT_EQ(Model().ActiveMultiplier, Start());
    EXPECT_EQ(Gauge().MultiplierText(), "X1.0");
    EXPECT_EQ(Model().HeroLevel, Settings().HeroLevelInGemRush);
    // These are all the recorded events since the last punch: the restart, then the hero's level
    // being set again, and nothing of the chest.
    EXPECT_EQ(heard, (Strings{"LevelRestart", "HeroLevelChanged"}));
    EXPECT_FALSE(Model().IsChestTimeout);
    EXPECT_FALSE(Gauge().Hidable()->node().activeSelf());

    ReachChest();
    TapWhenReady();
    ASSERT_TRUE(RunUntilHeard("ChestDamage", 1.0));
    EXPECT_FLOAT_EQ(Model().ActiveMultiplier, Start() + Step()) << "the run before adds nothing";
}

TEST_F(GemRushControllerTest, SwitchedOffForARegularLevelTheGaugeHidesAndTheHeroKeepsHisLevel) {
    ReachChest();
    // Cleared before the load, so that the level is loaded as a regular one; the gauge was shown
    // at the chest and must now go.
    Model().IsGemRushMode = false;
    LoadLevelAgain();
    EXPECT_FALSE(GemRush().IsActive());
    EXPECT_FALSE(Gauge().Hidable()->node().activeSelf());
    EXPECT_EQ(Model().HeroLevel, 0);
}

} // namespace
