/*
 * Plays boss fights in the headless game and checks how taps, animation signals and the boss's
 * events move the hero through his states. A tap in Attack leads to Punch, or to Fatality once
 * IsBossBeaten is set; signals such as PunchCompleted and events such as BossPunch drive the rest.
 * Some tests run frames and let the animations raise the signals, others invoke them by hand with
 * no frame in between to fix their order. Dispatched events pile up in the shared heard list, so a
 * test clears it or counts from a baseline before it checks a new step.
 */
#include "game/finale/fighting/hero_fighting_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../fight_fixture.h"
#include "game/foundation/constants/flags.h"
#include "game/foundation/constants/triggers.h"
#include "platform/time/time.h"

namespace {

using Game::Constants::Triggers;
using Game::Controllers::Gameplay::HeroFightingController;
using Strings = std::vector<std::string>;

/// How far the crown anchor may move within one frame of the fatality.
constexpr float CrownFrameMove = 0.05f;

// SetUp only loads the level. Each test calls StartFight itself, so it can first change settings,
// restart or load another level.
class HeroFightingControllerTest : public TestSupport::FightFixture {
protected:
    void SetUp() override { StartLevel(); }

    Platform::Animator& HeroAnimator() { return HeroView().AnimatorComponent()->animator(); }
    /// The punch trigger a tap set: "left", "right" or "none".
    std::string PunchAsked() {
        // Left is looked at first, so "right" is reported only when no left trigger is still
        // waiting to be used up.
        if (HeroAnimator().IsTriggerSet(Triggers::PunchLeft)) return "left";
        if (HeroAnimator().IsTriggerSet(Triggers::PunchRight)) return "right";
        return "none";
    }
    /// Taps once the hero is ready again, and returns the punch asked for.
    std::string TapWhenReady() {
        // A tap in another state would be dropped, so wait for Attack first. The tap is dispatched
        // at once, which lets the trigger be read before a frame can use it up.
        RunUntil([this] { return Model().HeroState == HeroState::Attack; });
        Tap();
        return PunchAsked();
    }
};

// The three starts run one after another in the same game. Each round ends with the counter at 3,
// after left, right, left; if that count survived into the next round, its first punch would be
// "right".
TEST_F(HeroFightingControllerTest, TapsAlternatePunchesStartingLeftAfterEveryLoadAndRestart) {
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"the first fight", [] {}},
        {"after a restart", [this] { Dispatch(Events::LevelRestart); }},
        {"after a new level", [this] {
             Dispatch(Events::LoadLevel);
             // Road positions are the same sign of a built level that StartLevel waits for.
             RunUntil([this] { return !Model().RoadPositions.empty(); });
         }},
    };
    for (const auto& [what, begin] : starts) {
        SCOPED_TRACE(what);
        begin();
        StartFight(FightingMode::Winner);
        EXPECT_EQ(TapWhenReady(), "left");
        EXPECT_EQ(Model().HeroState, HeroState::Punch);
        EXPECT_EQ(TapWhenReady(), "right");
        EXPECT_EQ(TapWhenReady(), "left");
        EXPECT_EQ(HeroFighting().PunchCounter(), 3);
    }
}

TEST_F(HeroFightingControllerTest, TapsOutsideTheReadyStanceAreDroppedNotQueued) {
    StartFight(FightingMode::Winner);
    // The state is forced straight into the model, and no frame runs between the tap and the
    // checks, so nothing but the tap itself could change the trigger, the state or the counter.
    for (HeroState state : {HeroState::Punch, HeroState::Hurt, HeroState::CounterAttacked, HeroState::Fatality,
                            HeroState::Locked, HeroState::Running}) {
        SCOPED_TRACE(static_cast<int>(state));
        Model().HeroState = state;
        Tap();
        EXPECT_EQ(PunchAsked(), "none");
        EXPECT_EQ(Model().HeroState, state);
        EXPECT_EQ(HeroFighting().PunchCounter(), 0);
    }
    Model().HeroState = HeroState::Attack;
    // Thirty frames are half a second. The first tap starts the punch and the later ones must not
    // add a second landed blow in that time.
    for (int frame = 0; frame < 30; ++frame) {
        Tap();  // one punch, however often the finger comes down during it
        NextFrame();
    }
    EXPECT_EQ(Count("HeroPunch"), 1);
}

TEST_F(HeroFightingControllerTest, APunchLandingWhileTheHeroIsHurtOrLockedDoesNotCount) {
    StartFight(FightingMode::Winner);
    struct Case {
        HeroState state;
        bool counts;
    };
    // What counts is the state at the moment the blow lands. A punch already under way when the
    // counter-attack is announced still hits, while being hurt or locked cancels it.
    const Case cases[] = {{HeroState::Punch, true}, {HeroState::Attack, true},          {HeroState::Hurt, false},
                          {HeroState::Locked, false}, {HeroState::CounterAttacked, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.state));
        heard.clear();
        Model().HeroState = test.state;
        HeroView().PunchDamage.Invoke();
        EXPECT_EQ(Heard("HeroPunch"), test.counts);
    }
}

TEST_F(HeroFightingControllerTest, ACounterAttackAnnouncedDuringAPunchLocksTheHeroOutUntilTheBossPunchHasHurtHim) {
    StartFight(FightingMode::Winner);
    Tap();
    Dispatch(Events::BossCounterAttack);
    // Normally the end of a punch makes the hero ready again. Here it must not, or he could tap
    // out another punch before the announced blow arrives.
    HeroView().PunchCompleted.Invoke();
    EXPECT_EQ(Model().HeroState, HeroState::CounterAttacked) << "the end of the punch leaves him waiting";
    Dispatch(Events::BossPunch);
    EXPECT_EQ(Model().HeroState, HeroState::Hurt);
    EXPECT_TRUE(HeroAnimator().IsTriggerSet(Triggers::Hurt));
    EXPECT_EQ(heard.back(), "CameraShake(1)");
    HeroView().HurtCompleted.Invoke();
    EXPECT_EQ(Model().HeroState, HeroState::Attack);
}

TEST_F(HeroFightingControllerTest, WithAQuarterOfDamageTheFourthLandedTapIsTheFinishingBlow) {
    // A quarter is exact in binary, so the health values below can be compared without rounding
    // error.
    Fighting().HeroHighDamage = 0.25f;
    StartFight(FightingMode::Winner);
    struct Landed {
        double bossHealth;
        bool bossBeaten;
    };
    // Health starts at 1 and loses 0.25 a punch: 0.75, 0.5, 0.25. The boss counts as beaten at
    // 0.25, not at 0, because one more blow of that size would empty the bar; that blow is the
    // fatality.
    const Landed landed[] = {{0.75, false}, {0.5, false}, {0.25, true}};
    for (const Landed& punch : landed) {
        SCOPED_TRACE(punch.bossHealth);
        // Earlier punches stay in the heard list, so the wait below looks for a count above this
        // one rather than for any HeroPunch.
        const int before = Count("HeroPunch");
        TapWhenReady();
        RunUntil([&] { return Count("HeroPunch") > before; });
        EXPECT_DOUBLE_EQ(HealthBars().BossTargetHealth(), punch.bossHealth);
        EXPECT_EQ(Model().IsBossBeaten, punch.bossBeaten);
    }
    TakeFightEvents();
    EXPECT_EQ(TapWhenReady(), "none") << "not a punch";
    EXPECT_EQ(Model().HeroState, HeroState::Fatality);
    EXPECT_TRUE(HeroAnimator().IsTriggerSet(Triggers::Fatality));
    ASSERT_TRUE(RunUntilHeard("HeroFatalityCompleted", 3.0));
    EXPECT_EQ(TakeFightEvents(), (Strings{"HeroFatality", "HeroFatalityCompleted"}));
    EXPECT_EQ(Count("HeroPunch"), 0);
}

TEST_F(HeroFightingControllerTest, TheFinishingBlowTakesTheCameraToTheBossInOneRealSecond) {
    StartFight(FightingMode::Winner);
    RunFor(1.0);  // the hero's own camera move to the fight's middle has ended
    Model().IsBossBeaten = true;
    Platform::Time::SetTimeScale(0.5f);  // slow motion does not slow the camera
    NextFrame();
    Tap();
    const Platform::Vector3 from = Model().CameraPointerPosition;
    // With no distance to cover, the halfway and end checks below would prove nothing.
    ASSERT_NE(from, Model().BossPosition);
    RunFor(HeroFightingController::FatalityCameraMoveTime * 0.5);
    const Platform::Vector3 halfway = Model().CameraPointerPosition;
    // Read in the frame's sequences, before the crown anchor follows this frame's pose.
    EXPECT_LT(Platform::Vector3::Distance(Model().HeroHeadPosition, HeroView().CrownPosition()), CrownFrameMove)
        << "the head follows the crown during the move";
    // The tolerance of a tenth of the way absorbs the extra frame RunFor adds. A steady move
    // slowed by the 0.5 time scale would be only about a quarter of the way along here and fail.
    EXPECT_NEAR(halfway.z, (from.z + Model().BossPosition.z) * 0.5f, std::fabs(Model().BossPosition.z - from.z) * 0.1f);
    RunFor(HeroFightingController::FatalityCameraMoveTime * 0.5);
    Platform::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Model().CameraPointerPosition, Model().BossPosition);
    RunUntil([this] { return HeroAnimator().IsTriggerSet(Triggers::Attack); });  // the stance after the fatality
}

TEST_F(HeroFightingControllerTest, AHeroTheBossFinishesFallsAndNothingLetsHimStrikeBack) {
    StartFight(FightingMode::Winner);
    Tap();
    ASSERT_EQ(PunchAsked(), "left");
    Model().IsBossBeaten = true;  // both fighters are one blow from the end
    Dispatch(Events::BossFatality);
    EXPECT_EQ(Model().HeroState, HeroState::Locked);
    EXPECT_TRUE(HeroAnimator().GetBool(Game::Constants::Flags::IsDead));
    EXPECT_EQ(PunchAsked(), "none") << "the queued punch is dropped";

    // Any of these could wrongly return the hero to Attack. As IsBossBeaten is set, the tap after
    // each one would then start a fatality, so a broken lock shows up as HeroFatality as well as
    // in the state.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"the punch ends", [this] { HeroView().PunchCompleted.Invoke(); }},
        {"a hurt ends", [this] { HeroView().HurtCompleted.Invoke(); }},
        {"a counter-attack is announced", [this] { Dispatch(Events::BossCounterAttack); }},
        {"a boss punch lands", [this] { Dispatch(Events::BossPunch); }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        interrupt();
        EXPECT_EQ(Model().HeroState, HeroState::Locked);
        Tap();
        EXPECT_FALSE(Heard("HeroFatality")) << "no second fatality";
    }

    TakeFightEvents();
    Dispatch(Events::BossFatalityCompleted);
    EXPECT_TRUE(HeroAnimator().IsTriggerSet(Triggers::Fall));
    heard.clear();
    HeroView().Falling.Invoke();
    // The force is written through a stream just as the recorder does it, so the two texts match
    // whatever force the settings hold.
    std::ostringstream shake;
    shake << "CameraShake(" << Get<Game::Configs::HeroSettings>().FallingShakeForce << ')';
    EXPECT_EQ(heard, (Strings{"HeroFall", shake.str()}));
}

TEST_F(HeroFightingControllerTest, TheFinishingBlowIsFinalToo) {
    StartFight(FightingMode::Winner);
    Model().IsBossBeaten = true;
    Tap();
    EXPECT_EQ(Model().HeroState, HeroState::Fatality);
    // No frames run in this loop, so the fatality cannot end by itself. If one interruption made
    // the hero ready again, the tap after it would raise the count of HeroFatality to 2.
    for (const auto& interrupt : {std::function<void()>([this] { HeroView().HurtCompleted.Invoke(); }),
                                  std::function<void()>([this] { HeroView().PunchCompleted.Invoke(); }),
                                  std::function<void()>([this] { Dispatch(Events::BossPunch); }),
                                  std::function<void()>([this] { Dispatch(Events::BossCounterAttack); })}) {
        interrupt();
        Tap();
    }
    EXPECT_EQ(Model().HeroState, HeroState::Fatality);
    EXPECT_EQ(Count("HeroFatality"), 1);
}

TEST_F(HeroFightingControllerTest, AnimationEventsOfTheFightBeforeARestartReachNothingOfTheNewRun) {
    StartFight(FightingMode::Winner);
    Dispatch(Events::LevelRestart);
    ASSERT_EQ(Model().HeroState, HeroState::Idle);
    heard.clear();
    // Invoking the signals by hand stands for animation events that arrive after the restart. In a
    // fight PunchDamage would dispatch HeroPunch and Falling would dispatch HeroFall with a camera
    // shake; in Idle they must change no state and dispatch none of the recorded events.
    for (auto* signal : {&HeroView().PunchDamage, &HeroView().PunchCompleted, &HeroView().HurtCompleted,
                         &HeroView().FatalityDamage, &HeroView().Falling}) {
        signal->Invoke();
        EXPECT_EQ(Model().HeroState, HeroState::Idle) << "the run can still start";
    }
    EXPECT_EQ(heard, Strings{});
}

} // namespace
