#include "game/autoplay/fight_tapper.h"

namespace Game::Autoplay {

void FightTapper::Begin(double now) { _nextTap = now + NextPause(); }

bool FightTapper::IsTapDue(double now) {
    if (now < _nextTap) return false;
    // Counted from the time due rather than from now, frames do not stretch the rhythm; a long
    // frame never makes the next pause shorter than the shortest one.
    const double next = _nextTap + NextPause();
    _nextTap = next < now + MinPause ? now + MinPause : next;
    return true;
}

float FightTapper::NextPause() { return MinPause + _random.NextFloat(0.0f, MaxExtraPause); }

} // namespace Game::Autoplay
