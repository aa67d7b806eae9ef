/*
 * Plays a level with rage mode through the fixture and follows the gauge from empty to full,
 * through the countdown and back. The tests dispatch the events of collected mobs and gems, let
 * frames pass where time matters, and then compare the model's rage flag, the controller's gauge
 * and the view. The fixture's list of heard events is shared by the whole test, so it is cleared
 * just before the step whose events are compared. Changed settings and model values are followed
 * by a level restart before their effect is checked.
 */
#include "game/finale/rage/rage_bar_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/gameplay/obstacles/obstacle_view.h"
#include "platform/math/mathf.h"
#include "rage_fixture.h"

namespace {

class RageBarControllerTest : public TestSupport::RageFixture {
protected:
    void SetUp() override { StartRageLevel(); }
};

TEST_F(RageBarControllerTest, MobsOfTheHerosColourFillTheGaugeAndTheLastStepStartsRageMode) {
    ASSERT_TRUE(Bar().IsRageAvailable());
    // The mobs left out are the slack a player has: a level of 31 mobs with 10 left out needs 21
    // growths.
    ASSERT_EQ(StepsToFill(), Model().MaxMobsInLevel - Settings().MinMobsForRageCollect);
    EXPECT_FALSE(BarView().Hidable()->node().activeSelf()) << "hidden until the run starts";
    Run();
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(BarView().OffsetY(), Settings().BarDefaultOffsetY);

    Grow(StepsToFill() - 1);
    EXPECT_FALSE(Model().IsRageMode);
    EXPECT_FALSE(Heard("RageModeEnter"));
    // The list is compared whole below, so events recorded up to here, such as those of the run's
    // start, must go first. The comparison then also fixes the order, the flash before the rage.
    heard.clear();
    Grow(1);
    EXPECT_TRUE(Model().IsRageMode);
    EXPECT_EQ(heard, (Strings{"Flash", "RageModeEnter"}));

    // The rest of the road reacts to rage mode started in play, not only by the debug keys.
    for (const auto* obstacle : Get<std::vector<Game::Views::Gameplay::ObstacleView*>>())
        EXPECT_FALSE(obstacle->IsEnabled()) << "obstacles are disarmed";
    const std::int32_t level = Model().HeroLevel;
    Shrink();
    EXPECT_EQ(Model().HeroLevel, level) << "another colour's mob does not shrink a raging hero";
}

TEST_F(RageBarControllerTest, GrowthsAndShrinksDuringRageChangeNothing) {
    EnterRage();
    RunFor(0.5);
    // No frame runs between this reading and the comparison, so the timer must match exactly; a
    // restarted countdown would show.
    const float timer = Bar().Timer();
    Grow(3);
    Shrink();
    Dispatch(Events::ScaleDecreased);
    EXPECT_TRUE(Bar().Gauge().IsFull());
    EXPECT_EQ(Bar().Timer(), timer);
    EXPECT_EQ(Count("RageModeEnter"), 1);
}

TEST_F(RageBarControllerTest, TheGaugeCountsTheRageDownClampedToZeroAndOneThenFillsAgainFromEmpty) {
    EnterRage();
    heard.clear();
    NextFrame();
    float shown = BarView().Progress();
    EXPECT_NEAR(shown, 1.0f, 0.01f) << "the whole gauge for the rage's time";
    // The time limit, half a second past the rage's duration, ends the loop even if rage mode
    // never does; the check after it then fails instead of the test hanging.
    for (double run = 0.0; run <= Settings().RageDuration + 0.5 && Model().IsRageMode; run += Frame) {
        NextFrame();
        EXPECT_GE(BarView().Progress(), 0.0f);
        EXPECT_LE(BarView().Progress(), shown);
        shown = BarView().Progress();
    }
    EXPECT_FALSE(Model().IsRageMode);
    EXPECT_EQ(heard, (Strings{"RageModeExit"}));
    EXPECT_EQ(Bar().Timer(), 0.0f);
    EXPECT_EQ(Bar().Gauge().Progress(), 0.0f);

    Grow(1);
    // Both values are read before the frame, as the frame moves the shown one. With a target of
    // 0.05, a shown 0 and a lerp speed of 0.2, one frame shows 0.01.
    const float target = Bar().Gauge().Progress();
    const float before = Bar().CurrentProgress();
    NextFrame();
    EXPECT_FLOAT_EQ(Bar().CurrentProgress(), Platform::Mathf::Lerp(before, target, Settings().ProgressLerpSpeed))
        << "the shown progress eases towards the true one";
}

TEST_F(RageBarControllerTest, AShrinkTakesItsStepsDownToEmpty) {
    Run();
    Grow(4);
    Shrink();
    EXPECT_FLOAT_EQ(Bar().Gauge().Progress(),
                    (4.0f - Settings().ProgressDecreaseStepMultiplier) / static_cast<float>(StepsToFill()));
    // With the shrink above this makes six, enough to pass below empty for any multiplier over 4 /
    // 6, so the zero comes from the clamp.
    for (int shrink = 0; shrink < 5; ++shrink) Shrink();
    EXPECT_EQ(Bar().Gauge().Progress(), 0.0f);
}

TEST_F(RageBarControllerTest, ReachingTheFinaleDuringRageEndsItBeforeTheGaugeHides) {
    for (const char* finale : {"BossReached", "ChestReached"}) {
        SCOPED_TRACE(finale);
        // The second finale needs a fresh level, because the first pass leaves the game at the
        // boss.
        Dispatch(Events::LevelRestart);
        EnterRage();
        heard.clear();
        Dispatch(std::string(finale) == "BossReached" ? Events::BossReached : Events::ChestReached);
        EXPECT_FALSE(Model().IsRageMode);
        EXPECT_EQ(Count("RageModeExit"), 1);
        EXPECT_FALSE(BarShown()) << "the gauge fades out";
    }
}

TEST_F(RageBarControllerTest, OnALevelWithoutRageTheGaugeStaysHiddenAndNothingFillsIt) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"rage switched off", [this] { Settings().IsAvailable = false; }},
        {"a level before AvailableFromLevel", [this] { Settings().AvailableFromLevel = Model().Level + 1; }},
        {"no more mobs than those left out", [this] { Settings().MinMobsForRageCollect = Model().MaxMobsInLevel; }},
    };
    // A copy, not a reference: each case starts again from these values, so only its own change
    // can make rage unavailable.
    const Game::Configs::RageSettings shipped = Settings();
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        Settings() = shipped;
        change();
        Dispatch(Events::LevelRestart);
        EXPECT_FALSE(Bar().IsRageAvailable());
        Run();
        EXPECT_FALSE(BarView().Hidable()->node().activeSelf());
        Grow(Model().MaxMobsInLevel + 1);
        EXPECT_FALSE(Model().IsRageMode);
        EXPECT_FALSE(Heard("RageModeEnter"));
    }
    Settings() = shipped;
}

// Gems fill the gauge on gem-rush levels only.
TEST_F(RageBarControllerTest, GemsCountOnGemRushLevelsOnly) {
    Run();
    Dispatch(Events::GemCollected);
    EXPECT_EQ(Bar().Gauge().Progress(), 0.0f) << "a regular level";

    Model().IsGemRushMode = true;
    Model().GemsInLevel = 10;
    Dispatch(Events::LevelRestart);
    // The mob count of 0 shows that gems alone decide here. A share of 0.3 of the 10 gems would
    // give 3 steps.
    const std::int32_t steps = Game::Controllers::Canvas::RageBarController::StepsToFill(Settings(), true, 0, 10);
    ASSERT_EQ(StepsToFill(), steps);
    EXPECT_EQ(BarView().OffsetY(), Settings().BarGemRushOffsetY);
    Run();
    for (std::int32_t gem = 0; gem < steps; ++gem) Dispatch(Events::GemCollected);
    EXPECT_TRUE(Model().IsRageMode);
    Model().IsGemRushMode = false;
}

TEST_F(RageBarControllerTest, ARestartDuringRageLeavesItWithoutRageModeExit) {
    EnterRage();
    heard.clear();
    Dispatch(Events::LevelRestart);
    EXPECT_FALSE(Model().IsRageMode);
    EXPECT_EQ(Bar().Gauge().Progress(), 0.0f);
    EXPECT_EQ(BarView().Progress(), 0.0f);
    EXPECT_FALSE(Heard("RageModeExit"));
    // A countdown left running by the restart would reach its end within this time and dispatch
    // the exit late.
    RunFor(Settings().RageDuration);
    EXPECT_FALSE(Heard("RageModeExit"));
}

} // namespace
