#pragma once
// What the steering bot prints for each level it has played, one line each: how the level
// ended, then the run's figures.
//
//   level 3: won x2.4, hero level 14, mobs 17, walls broken 2, 41.25 s, gems +123, balance 450
//   level 3 (bonus): won x3.4, hero level 10, mobs 0, gems 52, walls broken 0, 24.40 s, gems +170, balance 620
//   level 5: failed on the road, hero level 3, mobs 4, walls broken 0, 12.50 s, gems +0, balance 80
//   level 6: lost the fight, hero level 9, mobs 11, walls broken 1, rage 2, 30.10 s, gems +0, balance 80
//
// Bonus lines add the gems collected on the road; the line of a level in which rage mode began
// says how many times it did. "gems +N" is what the win popup's claim credited, "balance" the
// gem balance after it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Game::Autoplay {

enum class LevelResult {
    /// LevelCompleted: the finale was won; the line shows the multiplier reached.
    Won,
    /// The boss finished the hero.
    LostTheFight,
    /// The run failed before the finale: an obstacle, a wall too strong, ...
    FailedOnTheRoad,
    /// The level did not end in time: the run did not start, the hero made no headway or ran
    /// past the finale, or the finale did not end.
    TimedOut,
};

struct LevelReport {
    /// The level as players count it (from 1).
    std::int32_t Level = 0;
    /// A gem-rush bonus level.
    bool Bonus = false;
    LevelResult Result = LevelResult::TimedOut;
    /// GameModel.ActiveMultiplier when the level was won.
    float Multiplier = 0.0f;
    std::int32_t HeroLevel = 0;
    std::int32_t MobsCollected = 0;
    std::int32_t WallsBroken = 0;
    /// Game seconds from the first tap to the end.
    double Seconds = 0.0;
    /// Gems collected on the road.
    std::int32_t GemsCollected = 0;
    /// Times rage mode began.
    std::int32_t RageCount = 0;
    /// Gems the level's claim credited, and the balance after it.
    std::int32_t Gems = 0;
    std::int32_t Balance = 0;

    bool operator==(const LevelReport&) const = default;
};

/// How the level ended, as the line says it ("won x2.4", "lost the fight", ...).
std::string ResultText(const LevelReport& report);

/// Room for any report's line and its terminating zero.
inline constexpr std::size_t LevelReportLineCapacity = 384;

/// The report's line, without a line break.
std::string FormatLevelReport(const LevelReport& report);
/// The same line written into `buffer` (cut to fit, with a terminating zero after it), so that
/// printing it allocates nothing.
std::string_view FormatLevelReport(const LevelReport& report, std::span<char> buffer);

} // namespace Game::Autoplay
