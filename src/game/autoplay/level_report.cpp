/*
 * Turns a finished level's report into one line of text. The string overload formats into a stack
 * buffer through the span overload, which does the work and takes the ending's wording from
 * ResultText.
 */
#include "game/autoplay/level_report.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "framework/values/number_format.h"

namespace Game::Autoplay {

std::string ResultText(const LevelReport& report) {
    switch (report.Result) {
    case LevelResult::Won: return "won x" + Tavix::Basics::FormatDecimals(report.Multiplier, 1);
    case LevelResult::LostTheFight: return "lost the fight";
    case LevelResult::FailedOnTheRoad: return "failed on the road";
    case LevelResult::TimedOut: return "timed out";
    }
    return "unknown";
}

std::string FormatLevelReport(const LevelReport& report) {
    std::array<char, LevelReportLineCapacity> line{};
    return std::string(FormatLevelReport(report, line));
}

std::string_view FormatLevelReport(const LevelReport& report, std::span<char> buffer) {
    const std::string result = ResultText(report);
    // Stays empty unless this is a bonus level, so its %s then adds nothing to the line.
    char gems[32] = "";
    if (report.Bonus) std::snprintf(gems, sizeof gems, ", gems %d", static_cast<int>(report.GemsCollected));
    char rage[32] = "";
    if (report.RageCount > 0) std::snprintf(rage, sizeof rage, ", rage %d", static_cast<int>(report.RageCount));
    // With an empty buffer, buffer.size() - 1 below would wrap round to a huge length.
    if (buffer.empty()) return {};
    const int written =
        std::snprintf(buffer.data(), buffer.size(),
                      "level %d%s: %s, hero level %d, mobs %d%s, walls broken %d%s, %.2f s, gems +%d, balance %d",
                      static_cast<int>(report.Level), report.Bonus ? " (bonus)" : "", result.c_str(),
                      static_cast<int>(report.HeroLevel), static_cast<int>(report.MobsCollected), gems,
                      static_cast<int>(report.WallsBroken), rage, report.Seconds, static_cast<int>(report.Gems),
                      static_cast<int>(report.Balance));
    if (written < 0) return {};
    // snprintf returns the length the whole line needs, not what fitted: for 400 characters and a
    // 384-byte buffer the view covers 383, leaving out the terminating zero.
    return {buffer.data(), std::min(static_cast<std::size_t>(written), buffer.size() - 1)};
}

} // namespace Game::Autoplay
