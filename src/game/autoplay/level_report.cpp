/*
 * Turns a level's result and counts into one printable line.
 */
#include "game/autoplay/level_report.h"

#include <cstdio>

namespace Game::Autoplay {

std::string_view ResultText(LevelResult result) {
    switch (result) {
    case LevelResult::ReachedBoss: return "reached the boss";
    case LevelResult::ReachedChest: return "reached the chest";
    case LevelResult::FailedAtObstacle: return "failed at an obstacle";
    case LevelResult::FailedAtWall: return "failed at a wall";
    case LevelResult::Failed: return "failed";
    case LevelResult::PassedTheFinale: return "ran past the finale";
    case LevelResult::Stalled: return "stalled";
    case LevelResult::NotStarted: return "did not start";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new result lacks its words.
    return "unknown";
}

std::string FormatLevelReport(const LevelReport& report) {
    const std::string_view result = ResultText(report.Result);
    char line[256];
    // The precision argument bounds the read of the view, which carries no promise of a
    // terminating null. Text past 255 characters is cut off, so a huge Seconds shortens the line
    // instead of overrunning the buffer.
    std::snprintf(line, sizeof line, "level %d%s: %.*s, hero level %d, mobs %d, walls broken %d, %.2f s",
                  static_cast<int>(report.Level), report.Bonus ? " (bonus)" : "", static_cast<int>(result.size()),
                  result.data(), static_cast<int>(report.HeroLevel), static_cast<int>(report.MobsCollected),
                  static_cast<int>(report.WallsBroken), report.Seconds);
    return line;
}

} // namespace Game::Autoplay
