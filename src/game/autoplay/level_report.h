#pragma once
// What the steering bot prints for each level it has played, one line each:
//
//   level 3: reached the boss, hero level 14, mobs 17, walls broken 2, 41.25 s
//   level 3 (bonus): reached the chest, hero level 20, mobs 0, walls broken 0, 18.00 s
//   level 5: failed at an obstacle, hero level 3, mobs 4, walls broken 0, 12.50 s

#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Autoplay {

enum class LevelResult {
    /// The hero walked to the boss and the fight began.
    ReachedBoss,
    /// The hero walked to the chest and the gem rush began.
    ReachedChest,
    /// An obstacle made the hero fall.
    FailedAtObstacle,
    /// A wall too strong for the hero stopped him.
    FailedAtWall,
    /// The run failed some other way.
    Failed,
    /// The hero ran past the boss or the chest and nothing took him over.
    PassedTheFinale,
    /// The hero made no headway for too long, or the level took too long.
    Stalled,
    /// Tapping the screen did not start the run.
    NotStarted,
};

/// The words of a result in the line.
std::string_view ResultText(LevelResult result);

struct LevelReport {
    /// The level as players count it (from 1).
    std::int32_t Level = 0;
    /// A gem-rush bonus level.
    bool Bonus = false;
    LevelResult Result = LevelResult::NotStarted;
    std::int32_t HeroLevel = 0;
    std::int32_t MobsCollected = 0;
    std::int32_t WallsBroken = 0;
    /// Game seconds from the first tap to the end.
    double Seconds = 0.0;

    bool operator==(const LevelReport&) const = default;
};

/// The report's line, without a line break.
std::string FormatLevelReport(const LevelReport& report);

} // namespace Game::Autoplay
