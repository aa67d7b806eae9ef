#pragma once
// One autoplay run as the program asks for it: how many levels the bot plays, where each
// level's report goes, what happens when the run is over, and the bot's finger, which the
// program feeds into the host's input in every input phase. The gameplay context binds it
// (with the bot's controller) when start-up is given one.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "game/autoplay/level_report.h"
#include "game/autoplay/scripted_finger.h"

namespace Game::Autoplay {

class AutoplayRun {
public:
    /// Throws std::invalid_argument for fewer than one level.
    AutoplayRun(std::int32_t levels, std::function<void(const LevelReport&)> onLevelPlayed,
                std::function<void()> onFinished)
        : _levels(levels), _onLevelPlayed(std::move(onLevelPlayed)), _onFinished(std::move(onFinished)) {
        if (levels < 1)
            throw std::invalid_argument("AutoplayRun: the bot plays at least one level, not " + std::to_string(levels));
    }

    /// Levels to play.
    std::int32_t Levels() const { return _levels; }
    /// Called once per level played, in order.
    void LevelPlayed(const LevelReport& report) const {
        if (_onLevelPlayed) _onLevelPlayed(report);
    }
    /// Called once, after the last level's report.
    void Finished() const {
        if (_onFinished) _onFinished();
    }

    /// The bot's finger; the program feeds it into the input (ScriptedFinger::Feed).
    ScriptedFinger Finger;

private:
    std::int32_t _levels;
    std::function<void(const LevelReport&)> _onLevelPlayed;
    std::function<void()> _onFinished;
};

} // namespace Game::Autoplay
