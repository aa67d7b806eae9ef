#pragma once
// The bot's thumb in a finale: it taps the screen at a human rate, never faster than
// MaxTapsPerSecond, each pause a little longer than the shortest by a random share, so that a
// run's taps do not fall on a fixed beat. The pauses come from the tapper's own generator,
// seeded once from the engine's random source: a run with one seed taps the same way every
// time, and the game's own random numbers are not disturbed by how often the bot taps.
//
// Main thread only; allocates nothing.

#include <cstdint>

#include "platform/random.h"

namespace Game::Autoplay {

class FightTapper {
public:
    /// A person's fastest steady tapping.
    static constexpr float MaxTapsPerSecond = 8.0f;
    /// The shortest pause between two taps.
    static constexpr float MinPause = 1.0f / MaxTapsPerSecond;
    /// The longest extra pause added to the shortest one.
    static constexpr float MaxExtraPause = 0.1f;

    explicit FightTapper(std::uint64_t seed) : _random(seed) {}

    /// Starts tapping at game time `now`: the first tap comes after one pause.
    void Begin(double now);
    /// True when a tap is due at game time `now`; the next one is then one pause later.
    bool IsTapDue(double now);

private:
    float NextPause();

    Platform::Random _random;
    double _nextTap = 0.0;
};

} // namespace Game::Autoplay
