/*
 * Runs the boss through whole fights and checks the events it sends, its attack timer, its state
 * and the number of its coroutines. The fixture starts the level and the fight, the tests dispatch
 * hero punches and level events or tap, and then advance frames so that timers, animations and
 * coroutines can act. What the game sent is collected in a shared list, which has to be emptied
 * between fights for the next comparison to be exact. Changes to the settings are made on the live
 * objects, in most cases before the fight that depends on them.
 */
#include "game/finale/boss/boss_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../fight_fixture.h"
#include "game/foundation/configs/debug_settings.h"
#include "game/foundation/constants/flags.h"
#include "game/foundation/constants/triggers.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace {

using Game::Constants::Triggers;
using Game::Controllers::Gameplay::BossController;
using Strings = std::vector<std::string>;

class BossControllerTest : public TestSupport::FightFixture {
protected:
    // Starts the level on the fixture's default host. Tests that need another host derive from the
    // fixture directly and start it themselves.
    void SetUp() override { StartLevel(); }

    Platform::Animator& BossAnimator() { return BossView().AnimatorComponent()->animator(); }
    /// Whether a BossCounterAttack comes before each BossPunch, after the one before it.
    static bool EveryBossPunchFollowsACounterAttack(const Strings& events) {
        // Each punch uses up the announcement before it. Counter-attack, punch, punch fails at the
        // second punch, while two counter-attacks before one punch pass. A list without punches
        // passes too, so callers also check how many there were.
        bool announced = false;
        for (const std::string& event : events) {
            if (event == "BossCounterAttack") announced = true;
            if (event != "BossPunch") continue;
            if (!announced) return false;
            announced = false;
        }
        return true;
    }
};

struct SwitchCase {
    const char* build;
    Game::DataTypes::Host host;
    float customDelay;
    bool disableAttack;
    /// 0 for the mode's own.
    float delay;
    bool attacks;
};

// Not derived from BossControllerTest, whose SetUp would start the level before the case's host is
// known.
class BossDevelopmentSwitchesTest : public TestSupport::FightFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(BossDevelopmentSwitchesTest, OnlyADevelopmentBuildTakesTheCustomDelayOrStopsTheBossAttacking) {
    const SwitchCase& test = GetParam();
    StartLevel(test.host);
    auto debug = std::make_shared<Game::Configs::DebugSettings>();
    debug->DisableBossAttack = test.disableAttack;
    // GameFlags keeps its settings statically, so this case's own object is handed over before the
    // fight, and the boss reads the switch from there.
    Game::DataTypes::GameFlags::Initialize(debug);
    Common().BossCustomAttackDelay = test.customDelay;
    // In this mode a single punch reaches the counter-attack threshold, so the one HeroPunch below
    // must be answered if attacks are enabled at all.
    StartFight(FightingMode::Looser);
    EXPECT_EQ(Boss().GetAttackDelay(), test.delay > 0.0f ? test.delay : Common().BossLowAttackDelay);
    EXPECT_EQ(BossController::IsAttackEnabled(), test.attacks);
    Dispatch(Events::HeroPunch);
    // Long enough for the counter-attack and its punch to play out, so that hearing neither really
    // means the attacks are off.
    RunFor(Common().BossHighAttackDelay + 2.0);
    EXPECT_EQ(Heard("BossCounterAttack"), test.attacks);
    EXPECT_EQ(Heard("BossPunch"), test.attacks);
}

// The release build ignores both switches: a custom delay of 0.5 leaves the mode's delay, and the
// boss still attacks. In development 0.5 is taken, but 1.0 counts as no override and leaves the
// mode's delay, and so does the 2.0 of the last case.
INSTANTIATE_TEST_SUITE_P(
    Builds, BossDevelopmentSwitchesTest,
    ::testing::Values(SwitchCase{"Release", Game::DataTypes::Host::Device, 0.5f, true, 0.0f, true},
                      SwitchCase{"DevelopmentCustomDelay", Game::DataTypes::Host::Editor, 0.5f, false, 0.5f, true},
                      SwitchCase{"DevelopmentCustomDelayOfOne", Game::DataTypes::Host::Editor, 1.0f, false, 0.0f, true},
                      SwitchCase{"DevelopmentAttacksOff", Game::DataTypes::Host::Editor, 2.0f, true, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.build); });

TEST_F(BossControllerTest, TheCounterAttackThresholdFollowsTheModeAndItsFlagCarriesOverFromFightToFight) {
    struct Rule {
        FightingMode mode;
        bool flag;
        std::int32_t punches;
    };
    // The flag raises the threshold by one for Winner and AlmostLoose. Looser stays at 1 either
    // way.
    const Rule rules[] = {{FightingMode::Winner, false, 2},      {FightingMode::Winner, true, 3},
                          {FightingMode::AlmostLoose, false, 1}, {FightingMode::AlmostLoose, true, 2},
                          {FightingMode::Looser, false, 1},      {FightingMode::Looser, true, 1}};
    for (const Rule& rule : rules)
        EXPECT_EQ(BossController::PunchesForCounterAttack(rule.mode, rule.flag), rule.punches)
            << static_cast<int>(rule.mode) << (rule.flag ? " with" : " without") << " the flag";

    // A fresh boss starts with the flag off; every threshold computed inverts it, at the start of
    // a fight and whenever the received punches reach it, and no restart resets it.
    struct Step {
        const char* what;
        FightingMode mode;
        int heroPunches;
        std::int32_t threshold;
    };
    // Traced through the flag: off gives Winner 2 and turns it on, on gives 3 and turns it off,
    // off gives AlmostLoose 1 and turns it on. The one punch reaches that 1 and computes again
    // with the flag on, giving 2 and turning it off, so the fourth fight is back at 2. The order
    // of the steps therefore matters.
    const Step steps[] = {
        {"first fight", FightingMode::Winner, 0, 2},
        {"second fight", FightingMode::Winner, 0, 3},
        {"third fight, at its start", FightingMode::AlmostLoose, 0, 1},
        {"third fight, once one punch reached it", FightingMode::AlmostLoose, 1, 2},
        {"fourth fight", FightingMode::Winner, 0, 2},
        {"fifth fight", FightingMode::Looser, 0, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // A step with punches goes on with the previous step's fight. Restarting here would
        // compute another threshold and invert the flag once more.
        if (step.heroPunches == 0) {
            Dispatch(Events::LevelRestart);
            heard.clear();
            StartFight(step.mode);
        }
        for (int punch = 0; punch < step.heroPunches; ++punch) Dispatch(Events::HeroPunch);
        EXPECT_EQ(Boss().PunchesForCounterAttack(), step.threshold);
        // Holds at the start of a fight and also after the punch that reached the threshold, since
        // reaching it sets the count back to zero.
        EXPECT_EQ(Boss().ReceivedPunches(), 0);
    }
}

TEST_F(BossControllerTest, ALooserFightAnswersEveryPunchWithACounterAttackAsSoonAsTheHurtEnds) {
    Fighting().BossHighDamage = 0.1f;  // three rounds leave the hero standing
    StartFight(FightingMode::Looser);
    // Taking the events also empties the list, so each round's comparison sees only its own
    // events.
    TakeFightEvents();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Tap();
        ASSERT_TRUE(RunUntilHeard("BossCounterAttack", 1.0));
        EXPECT_EQ(Model().HeroState, HeroState::CounterAttacked);
        // Ends when the counter-attack lands or when the timer would have struck by itself. In the
        // second case BossPunch is missing from the list below and the comparison fails.
        while (!Heard("BossPunch") && Boss().AttackTimer() < Boss().GetAttackDelay()) {
            Tap();  // dropped while the counter-attack comes
            NextFrame();
        }
        EXPECT_EQ(TakeFightEvents(), (Strings{"HeroPunch", "BossCounterAttack", "BossPunch"}))
            << "the counter-attack lands before the timer would have struck";
        EXPECT_EQ(Model().HeroState, HeroState::Hurt);
        // The next tap would be dropped while the hero is still hurt, so the round ends only when
        // he can attack again.
        RunUntil([this] { return Model().HeroState == HeroState::Attack; });
    }
}

TEST_F(BossControllerTest, EveryExchangeRestartsTheTimerSoAFastHeroMeetsOnlyCounterAttacks) {
    StartFight(FightingMode::Winner);
    const float delay = Common().BossHighAttackDelay;
    EXPECT_EQ(Boss().GetAttackDelay(), delay);
    // The timer counts up from minus the delay to the delay, so the first attack of a fight comes
    // after twice the usual wait.
    EXPECT_FLOAT_EQ(Boss().AttackTimer(), -delay) << "as the fight starts";

    // Left alone the boss punches: the timer restarts when the punch begins and when it ends.
    int restarts = 0;
    float before = Boss().AttackTimer();
    while (!Heard("BossPunch")) {
        NextFrame();
        // The timer only grows between restarts, so a value below the previous frame's marks one.
        restarts += Boss().AttackTimer() < before ? 1 : 0;
        before = Boss().AttackTimer();
    }
    EXPECT_EQ(restarts, 1) << "the punch began";
    EXPECT_EQ(Count("HeroPunch"), 0);
    // Runs for one full delay. Had the end of the punch not restarted the timer, a second punch
    // would fall due in this time and the count would not stay at 1.
    for (double run = 0.0; run < delay; run += Frame) {
        NextFrame();
        restarts += Boss().AttackTimer() < before ? 1 : 0;
        before = Boss().AttackTimer();
    }
    EXPECT_EQ(restarts, 2) << "the punch ended";
    EXPECT_EQ(Count("BossPunch"), 1);

    // A landed hero punch restarts it, and so does the end of the boss's hurt.
    RunFor(delay * 0.5);
    Dispatch(Events::HeroPunch);
    // The restart happens while the event is dispatched, before another frame runs, so the value
    // is exactly zero.
    EXPECT_EQ(Boss().AttackTimer(), 0.0f);
    NextFrame();
    const float hurtStart = Boss().AttackTimer();
    RunFor(1.0);
    // Without a restart the timer would have grown by the full second. Falling short of that by
    // more than a frame shows it was set back in between, with one frame allowed for rounding.
    EXPECT_LT(Boss().AttackTimer(), hurtStart + 1.0f - static_cast<float>(Frame)) << "the hurt ended meanwhile";

    // Punching more often than the delay, the hero meets only the counter-attacks.
    TakeFightEvents();
    // At half a delay between punches the timer never runs out by itself. The thresholds alternate
    // between 2 and 3, so twelve punches cover at least four of them; asking for three landed
    // counter-attacks leaves room for one still under way.
    for (int punch = 0; punch < 12; ++punch) {
        Dispatch(Events::HeroPunch);
        RunFor(delay * 0.5);
    }
    const Strings exchange = TakeFightEvents();
    EXPECT_GE(std::count(exchange.begin(), exchange.end(), "BossPunch"), 3);
    EXPECT_TRUE(EveryBossPunchFollowsACounterAttack(exchange));
}

TEST_F(BossControllerTest, ABeatenHeroMeetsTheFatalityAndTheLevelFailsTheDelayAfterTheVictoryPoseBegins) {
    struct Case {
        const char* what;
        bool byHeroPunch;
    };
    for (const Case test : {Case{"the timer strikes", false}, Case{"a counter-attack strikes", true}}) {
        SCOPED_TRACE(test.what);
        Dispatch(Events::LevelRestart);
        heard.clear();
        StartFight(FightingMode::Winner);
        // Set once the fight is running. From here on the boss's next attack is the fatality,
        // whichever way it comes about.
        Model().IsHeroBeaten = true;
        if (test.byHeroPunch) {
            Dispatch(Events::HeroPunch);
            // Winner needs at least two punches for a counter-attack, so a single one would
            // normally go unanswered. Against a beaten hero the boss answers it at once.
            EXPECT_EQ(Boss().ReceivedPunches(), 1) << "below the threshold, yet";
            EXPECT_TRUE(Heard("BossCounterAttack"));
        }
        // The timer starts at minus the delay, so its first strike may take two delays; the extra
        // second is slack.
        ASSERT_TRUE(RunUntilHeard("BossFatality", Common().BossHighAttackDelay * 2 + 1.0));
        EXPECT_EQ(Boss().CurrentState(), BossController::State::Idle);
        EXPECT_EQ(Count("BossPunch"), 0) << "the attack is the fatality, not a punch";
        ASSERT_TRUE(RunUntilHeard("BossVictory", 5.0));
        const double victory = Platform::Time::time();
        ASSERT_TRUE(RunUntilHeard("LevelFailed", Common().LevelFailedDelay + 1.0));
        // The wait is measured from the start of the victory pose. The lower bound allows for
        // floating-point error, the upper one for events being noticed only on frame steps.
        EXPECT_GE(Platform::Time::time() - victory, Common().LevelFailedDelay - 1e-4);
        EXPECT_LT(Platform::Time::time() - victory, Common().LevelFailedDelay + 2 * Frame);
        const Strings expected = test.byHeroPunch
                                     ? Strings{"StartFighting", "HeroPunch", "BossCounterAttack", "BossFatality",
                                               "BossFatalityCompleted", "BossVictory", "HeroFall", "LevelFailed"}
                                     : Strings{"StartFighting", "BossFatality", "BossFatalityCompleted", "BossVictory",
                                               "HeroFall", "LevelFailed"};
        EXPECT_EQ(TakeFightEvents(), expected);
    }
}

TEST_F(BossControllerTest, ARestartDuringTheVictoryPoseCancelsTheLevelFailure) {
    StartFight(FightingMode::Winner);
    Model().IsHeroBeaten = true;
    ASSERT_TRUE(RunUntilHeard("BossVictory", 10.0));
    Dispatch(Events::LevelRestart);
    // The pending level failure waits in a coroutine of the boss, so a restart has to stop it.
    // Otherwise it would fail the level that has just begun.
    EXPECT_EQ(Boss().CoroutineCount(), 0u);
    // Runs past the moment at which the failure would have come, so its absence means it was
    // cancelled and not merely late.
    RunFor(Common().LevelFailedDelay + 1.0);
    EXPECT_FALSE(Heard("LevelFailed"));
}

TEST_F(BossControllerTest, AFightHasOneFatalityEvenWhenItIsStartedAgain) {
    StartFight(FightingMode::Winner);
    Model().IsHeroBeaten = true;
    ASSERT_TRUE(RunUntilHeard("BossFatality", 5.0));
    // Starting the fight again must not make the fatality available a second time. The delay is
    // then cut to 0.1 s so that the boss has many chances to strike within the second that
    // follows.
    Dispatch(Events::StartFighting);
    Common().BossHighAttackDelay = 0.1f;
    RunFor(1.0);
    EXPECT_EQ(Count("BossFatality"), 1);
}

TEST_F(BossControllerTest, APunchOrAHurtThatBeginsStopsTheBossesPreviousOne) {
    Common().BossHighAttackDelay = 0.05f;  // attacks far more often than a punch lasts
    StartFight(FightingMode::Winner);
    std::size_t most = 0;
    for (double run = 0.0; run < 1.0; run += Frame) {
        NextFrame();
        most = std::max(most, Boss().CoroutineCount());
    }
    // Makes sure that punches did happen, since otherwise the peak of one coroutine would say
    // nothing about them replacing each other.
    EXPECT_GT(Count("BossPunch"), 0);
    EXPECT_EQ(most, 1u) << "one punch sequence at a time";

    // A long delay keeps the timer from striking, so the coroutine counted below comes from the
    // hero's punches.
    Common().BossHighAttackDelay = 10.0f;
    Dispatch(Events::LevelRestart);
    StartFight(FightingMode::Winner);
    for (int punch = 0; punch < 3; ++punch) {
        Dispatch(Events::HeroPunch);
        // The punches are one frame apart, far closer than a hurt lasts, so each new hurt meets
        // the previous one still running. If that one were not stopped, the count would grow to 3.
        NextFrame();
    }
    EXPECT_EQ(Boss().CoroutineCount(), 1u) << "one hurt sequence at a time";
}

TEST_F(BossControllerTest, TheHeroReachingTheBossSwitchesTheTriggerOffAndFastCompletionSaysNothing) {
    Platform::Collider& hero = *HeroView().gameObject().GetComponent<Platform::Collider>();
    Platform::Collider& trigger = *BossView().gameObject().GetComponent<Platform::Collider>();
    ASSERT_TRUE(trigger.enabled());
    // The contact is reported to the view directly, which saves running the hero up to the boss
    // through the physics.
    BossView().OnTriggerEnter(hero);
    EXPECT_EQ(TakeFightEvents(), Strings{"BossReached"});
    EXPECT_FALSE(trigger.enabled());
    EXPECT_TRUE(BossAnimator().IsTriggerSet(Triggers::Attack)) << "the fight stance";

    Dispatch(Events::LevelRestart);
    EXPECT_TRUE(trigger.enabled());
    // Fast completion leaves the trigger off and the boss in his stance, just as reaching him
    // does. The event itself must not be sent, as its listeners would take it for a real arrival.
    Dispatch(Events::FastCompleteLevel);
    EXPECT_EQ(TakeFightEvents(), Strings{"LevelRestart"}) << "no BossReached";
    EXPECT_FALSE(trigger.enabled());
    EXPECT_TRUE(BossAnimator().IsTriggerSet(Triggers::Attack));
}

TEST_F(BossControllerTest, TheBossLevelIsTheCustomOneWhileSetAndTheFlyingBossIsFollowed) {
    const std::int32_t built = Model().BossLevel;
    const auto& scale = Get<Game::Services::CharacterScaleUtil>();
    const std::int32_t custom = built + 20;
    // The custom level comes first, then 0, which means none and must bring back the level built
    // into the scene. The scale has to follow both times, as it is derived from the level in
    // force.
    for (std::int32_t level : {custom, 0}) {
        Model().BossCustomLevel = level;
        Dispatch(Events::BossLevelChanged);
        const std::int32_t expected = level != 0 ? level : built;
        EXPECT_EQ(Model().BossLevel, expected);
        EXPECT_FLOAT_EQ(BossView().transform().localScale().x, scale.GetScale(expected));
    }

    StartFight(FightingMode::Winner);
    const Platform::Vector3 builtAt = Model().BossPosition;
    Dispatch(Events::HeroFatality);
    EXPECT_EQ(Boss().CurrentState(), BossController::State::Flying);
    EXPECT_TRUE(BossAnimator().GetBool(Game::Constants::Flags::IsDead));
    const Platform::Vector3 flown = builtAt + Platform::Vector3{0.5f, 1.0f, 6.0f};
    // Moves the boss by hand as his flight would. The model must take over the new position on the
    // next frame, so that whatever follows the boss reads where he is now and not where he was
    // built.
    BossView().transform().SetLocalPosition(flown);
    NextFrame();
    EXPECT_EQ(Model().BossPosition, flown);
    // The damage signal may still fire from a punch that was under way when the fatality hit, so
    // the boss has to ignore it in the Flying state.
    BossView().PunchDamage.Invoke();
    EXPECT_FALSE(Heard("BossPunch")) << "a flying boss's punches do not land";
}

} // namespace
