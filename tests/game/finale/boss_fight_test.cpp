// Whole fights with the shipped designer data (animations, FightingSettings, CommonSettings):
// the hero, the boss and the health bars of the running game, the player tapping at a human rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight_fixture.h"
#include "platform/random.h"

namespace {

using Strings = std::vector<std::string>;

/// A human taps every 0.15 to 0.3 seconds.
constexpr float FastestTap = 0.15f;
constexpr float SlowestTap = 0.3f;
/// Game seconds a fight may take before the test gives up on it.
constexpr double FightLimit = 30.0;

class BossFightTest : public TestSupport::FightFixture {
protected:
    enum class Outcome { Won, Lost, Undecided };

    /// Taps at intervals drawn from `seed` until the hero's finishing blow lands or the level
    /// fails.
    Outcome TapUntilDecided(std::uint64_t seed) {
        Platform::Random random(seed);
        double untilTap = 0.0;
        for (double run = 0.0; run <= FightLimit; run += Frame) {
            if (Heard("HeroFatalityCompleted")) return Outcome::Won;
            if (Heard("LevelFailed")) return Outcome::Lost;
            untilTap -= Frame;
            if (untilTap <= 0.0) {
                Tap();
                untilTap = random.NextFloat(FastestTap, SlowestTap);
            }
            NextFrame();
        }
        return Outcome::Undecided;
    }

    /// The recorded events with runs of one event folded into "Event x n".
    static Strings Folded(const Strings& events) {
        Strings folded;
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
    RunFor(1.0);
    const Strings won = Folded(TakeFightEvents());
    EXPECT_EQ(won.front(), "StartFighting");
    EXPECT_EQ(Strings(won.end() - 2, won.end()), (Strings{"HeroFatality", "HeroFatalityCompleted"}));
    for (const std::string& event : won) {
        EXPECT_NE(event.rfind("BossFatality", 0), 0u) << "the boss never finishes a winning hero";
        EXPECT_NE(event, "LevelFailed");
    }

    Dispatch(Events::LevelRestart);
    heard.clear();
    StartFight(FightingMode::Looser);
    ASSERT_EQ(TapUntilDecided(1), Outcome::Lost);
    const Strings lost = Folded(TakeFightEvents());
    EXPECT_EQ(Strings(lost.end() - 5, lost.end()),
              (Strings{"BossFatality", "BossFatalityCompleted", "BossVictory", "HeroFall", "LevelFailed"}));
    for (const std::string& event : lost) EXPECT_NE(event.rfind("HeroFatality", 0), 0u);

    for (const auto* fight : {&won, &lost}) {
        std::string line;
        for (const std::string& event : *fight) line += event + ", ";
        std::cout << "[ fight    ] " << line << '\n';
    }
}

} // namespace
