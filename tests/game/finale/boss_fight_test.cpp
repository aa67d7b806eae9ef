// Whole fights with the shipped designer data (animations, FightingSettings, CommonSettings):
// the hero, the boss and the health bars of the running game, the player tapping at a human rate.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fight_fixture.h"
#include "game/foundation/constants/flags.h"
#include "game/foundation/constants/triggers.h"
#include "platform/physics/components/collider.h"
#include "platform/random.h"
#include "platform/scene/transform.h"
#include "support/allocation_counter.h"

namespace {

using Strings = std::vector<std::string>;

/// A human taps every 0.15 to 0.3 seconds.
constexpr float FastestTap = 0.15f;
constexpr float SlowestTap = 0.3f;
/// Game seconds a fight may take before the test gives up on it.
constexpr double FightLimit = 30.0;

// Adds a simulated player to the fight fixture. The outcome of a fight is read from the recorded
// events, so whoever starts another fight in the same test must clear `heard` first, or the old
// result is found at once.
class BossFightTest : public TestSupport::FightFixture {
protected:
    // Undecided stands for a fight that ran out of FightLimit, which makes a stuck fight fail its
    // comparison instead of looping forever.
    enum class Outcome { Won, Lost, Undecided };

    /// Taps at intervals drawn from `seed` until the hero's finishing blow lands or the level
    /// fails.
    Outcome TapUntilDecided(std::uint64_t seed) {
        Platform::Random random(seed);
        // Starting at zero makes the first tap fall on the first frame.
        double untilTap = 0.0;
        for (double run = 0.0; run <= FightLimit; run += Frame) {
            // The events are checked before the tap, so no tap follows the one that decided the
            // fight.
            if (Heard("HeroFatalityCompleted")) return Outcome::Won;
            if (Heard("LevelFailed")) return Outcome::Lost;
            untilTap -= Frame;
            if (untilTap <= 0.0) {
                Tap();
                // The interval is set anew rather than added to the remainder, so each real gap is
                // the drawn time rounded up to whole frames.
                untilTap = random.NextFloat(FastestTap, SlowestTap);
            }
            NextFrame();
        }
        return Outcome::Undecided;
    }

    /// The recorded events with runs of one event folded into "Event x n".
    static Strings Folded(const Strings& events) {
        Strings folded;
        // The loop has no increment because `i` jumps to the end of each run. An event equals
        // itself, so `end` moves at least one step and the loop finishes. {"A", "B", "B"} becomes
        // {"A", "B x2"}.
        for (std::size_t i = 0; i < events.size();) {
            std::size_t end = i;
            while (end < events.size() && events[end] == events[i]) ++end;
            folded.push_back(end - i == 1 ? events[i] : events[i] + " x" + std::to_string(end - i));
            i = end;
        }
        return folded;
    }
};

TEST_F(BossFightTest, AtAHumanTappingRateAHeroAtLeastAlmostTheBossesSizeWinsAndAMuchSmallerOneLoses) {
    StartLevel();
    struct Case {
        FightingMode mode;
        Outcome outcome;
    };
    const Case cases[] = {{FightingMode::Winner, Outcome::Won},
                          {FightingMode::AlmostLoose, Outcome::Won},
                          {FightingMode::Looser, Outcome::Lost}};
    for (const Case& test : cases) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("mode " + std::to_string(static_cast<int>(test.mode)) + ", seed " + std::to_string(seed));
            // The restart comes before the clearing, so events it raises itself are dropped
            // together with those of the previous fight.
            Dispatch(Events::LevelRestart);
            heard.clear();
            StartFight(test.mode);
            EXPECT_EQ(TapUntilDecided(seed), test.outcome);
        }
    }
}

TEST_F(BossFightTest, AWonAndALostFightDispatchTheirEventsInTheOrderOfTheExchange) {
    StartLevel();
    StartFight(FightingMode::Winner);
    ASSERT_EQ(TapUntilDecided(1), Outcome::Won);
    // The extra second gives late events time to appear; the list must still end with
    // HeroFatalityCompleted.
    RunFor(1.0);
    const Strings won = Folded(TakeFightEvents());
    EXPECT_EQ(won.front(), "StartFighting");
    EXPECT_EQ(Strings(won.end() - 2, won.end()), (Strings{"HeroFatality", "HeroFatalityCompleted"}));
    for (const std::string& event : won) {
        // rfind with position 0 finds the text only at the start of the event, so this also covers
        // BossFatalityCompleted and a folded "BossFatality x2".
        EXPECT_NE(event.rfind("BossFatality", 0), 0u) << "the boss never finishes a winning hero";
        EXPECT_NE(event, "LevelFailed");
    }

    Dispatch(Events::LevelRestart);
    heard.clear();
    StartFight(FightingMode::Looser);
    ASSERT_EQ(TapUntilDecided(1), Outcome::Lost);
    const Strings lost = Folded(TakeFightEvents());
    // These names carry no " x" count, so each of the five came once in its run. LevelFailed can
    // be last because the tapping stops before another frame is played.
    EXPECT_EQ(Strings(lost.end() - 5, lost.end()),
              (Strings{"BossFatality", "BossFatalityCompleted", "BossVictory", "HeroFall", "LevelFailed"}));
    for (const std::string& event : lost) EXPECT_NE(event.rfind("HeroFatality", 0), 0u);

    for (const auto* fight : {&won, &lost}) {
        std::string line;
        for (const std::string& event : *fight) line += event + ", ";
        std::cout << "[ fight    ] " << line << '\n';
    }
}

TEST_F(BossFightTest, FramesOfARunningFightBetweenTapsAllocateNothing) {
    StartLevel();
    StartFight(FightingMode::Winner);
    Tap();
    RunFor(1.0);  // the first exchange has warmed everything up
    // Counting starts here, after the warm-up. The loop sends no taps, so it measures frames that
    // only carry the fight on.
    const TestSupport::AllocationScope frames;
    for (int frame = 0; frame < 20; ++frame) NextFrame();
    EXPECT_EQ(frames.Count(), 0u);
    // Shows that the fight was still going on during the counted frames; an ended fight would make
    // a count of zero meaningless.
    EXPECT_EQ(Boss().CurrentState(), Game::Controllers::Gameplay::BossController::State::Fighting);
    EXPECT_TRUE(HealthBars().IsFightingMode());
}

// Plays the level into three different moments, restarts it there and expects the same starting
// state each time. No frame passes between the restart and the state checks, so the reset has to
// be complete when the dispatch returns.
TEST_F(BossFightTest, ARestartAtAnyMomentOfTheFightPutsEverythingBackAndLeavesNoSequenceRunning) {
    StartLevel();
    // Taken before any fight, these values are what each restart has to bring back.
    const Platform::Vector3 built = Model().BossPosition;
    const std::int32_t bossLevel = Model().BossLevel;
    const float bossScale = BossView().transform().localScale().x;
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"in the middle of the exchange",
         [this] {
             StartFight(FightingMode::AlmostLoose);
             for (int tap = 0; tap < 8; ++tap) {
                 Tap();
                 RunFor(0.2);
             }
         }},
        {"while the boss celebrates",
         [this] {
             StartFight(FightingMode::Looser);
             // Setting the flag directly skips the exchange of blows that would normally empty the
             // hero's health.
             Model().IsHeroBeaten = true;
             RunUntilHeard("BossVictory", 10.0);
         }},
        {"while the beaten boss is moved down the track",
         [this, built] {
             StartFight(FightingMode::Winner);
             // With the boss already marked as beaten, one tap is enough to bring the finishing
             // blow.
             Model().IsBossBeaten = true;
             Tap();
             RunUntilHeard("HeroFatalityCompleted", 3.0);
             // Moves the boss and starts a ragdoll motion by hand, so the restart has a changed
             // position and a swapped model to undo.
             BossView().transform().SetLocalPosition(built + Platform::Vector3{0.0f, 2.0f, 12.0f});
             BossView().PlayRagdollAnimation("Ragdoll_1_1", 1.0f);
             RunFor(0.5);
         }},
    };
    for (const auto& [moment, play] : moments) {
        SCOPED_TRACE(moment);
        play();
        Dispatch(Events::LevelRestart);
        // The counts cannot be negative, so a sum of zero means that none of the three has a
        // coroutine left.
        EXPECT_EQ(Boss().CoroutineCount() + HeroFighting().CoroutineCount() + HealthBars().CoroutineCount(), 0u);
        EXPECT_EQ(Boss().CurrentState(), Game::Controllers::Gameplay::BossController::State::Idle);
        EXPECT_EQ(Boss().AttackTimer(), 0.0f);
        EXPECT_EQ(HeroFighting().PunchCounter(), 0);
        EXPECT_FALSE(HealthBars().IsFightingMode());
        EXPECT_FALSE(Model().IsBossBeaten);
        EXPECT_FALSE(Model().IsHeroBeaten);
        EXPECT_EQ(Model().BossPosition, built);
        EXPECT_EQ(Model().BossLevel, bossLevel);
        EXPECT_EQ(BossView().transform().localPosition(), built);
        EXPECT_EQ(BossView().transform().localScale().x, bossScale);
        EXPECT_TRUE(BossView().gameObject().GetComponent<Platform::Collider>()->enabled());
        EXPECT_FALSE(BossView().IsRagdollShown());
        EXPECT_FALSE(BossView().AnimatorComponent()->animator().GetBool(Game::Constants::Flags::IsDead));
        heard.clear();
        // Waits one second longer than the delay before a failed level is announced, so a leftover
        // LevelFailed would be heard.
        RunFor(Common().LevelFailedDelay + 1.0);
        EXPECT_EQ(TakeFightEvents(), Strings{}) << "nothing of the fight before goes on";
        EXPECT_FALSE(Get<Game::Views::Canvas::HealthBarsView>().Hidable()->node().activeSelf());
    }
    // After the three restarts a new fight must still take input: its first tap sets the left
    // punch trigger at once.
    StartFight(FightingMode::Winner);
    Tap();
    EXPECT_TRUE(HeroView().AnimatorComponent()->animator().IsTriggerSet(Game::Constants::Triggers::PunchLeft));
}

} // namespace
