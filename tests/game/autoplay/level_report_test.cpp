/*
 * Checks the one-line text that FormatLevelReport builds from a LevelReport. A table pairs reports
 * with the exact line expected, and one loop compares them, so a change of wording, order of
 * figures or number of decimals shows up as a failed row.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/autoplay/level_report.h"

namespace Game::Autoplay {
namespace {

TEST(LevelReportTest, TheLineSaysHowTheLevelEndedThenTheFigures) {
    struct Case {
        LevelReport report;
        std::string line;
    };
    // Rows that stop early leave the remaining fields at their defaults, which is why the shorter
    // ones end in gems +0 and balance 0. The collected gems come out in bonus levels alone: the
    // last row collected 12 and its line does not say so, while its 2 rages do appear.
    const Case cases[] = {
        {{3, false, LevelResult::Won, 2.4f, 14, 17, 2, 41.25, 0, 0, 123, 450},
         "level 3: won x2.4, hero level 14, mobs 17, walls broken 2, 41.25 s, gems +123, balance 450"},
        // A multiplier summed from steps of 0.2 is shown as the label shows it.
        {{1, false, LevelResult::Won, 0.2f + 0.2f + 0.2f + 0.2f + 0.2f + 1.0f, 9, 8, 0, 20.0},
         "level 1: won x2.0, hero level 9, mobs 8, walls broken 0, 20.00 s, gems +0, balance 0"},
        {{6, false, LevelResult::LostTheFight, 0.0f, 9, 11, 1, 30.1, 0, 0, 0, 80},
         "level 6: lost the fight, hero level 9, mobs 11, walls broken 1, 30.10 s, gems +0, balance 80"},
        {{5, false, LevelResult::FailedOnTheRoad, 0.0f, 3, 4, 0, 12.5},
         "level 5: failed on the road, hero level 3, mobs 4, walls broken 0, 12.50 s, gems +0, balance 0"},
        // Bonus lines name the gems collected; a level in which rage began says how often.
        {{3, true, LevelResult::TimedOut, 0.0f, 20, 0, 0, 18.0},
         "level 3 (bonus): timed out, hero level 20, mobs 0, gems 0, walls broken 0, 18.00 s, gems +0, balance 0"},
        {{3, true, LevelResult::Won, 3.4f, 10, 0, 1, 24.4, 52, 1, 170, 620},
         "level 3 (bonus): won x3.4, hero level 10, mobs 0, gems 52, walls broken 1, rage 1, 24.40 s, gems +170, "
         "balance 620"},
        {{8, false, LevelResult::Won, 1.6f, 28, 30, 1, 33.8, 12, 2},
         "level 8: won x1.6, hero level 28, mobs 30, walls broken 1, rage 2, 33.80 s, gems +0, balance 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatLevelReport(c.report), c.line);
}

} // namespace
} // namespace Game::Autoplay
