/*
 * Advances a main loop by calling RunFrame repeatedly on the calling thread; a count of zero or
 * less runs no frame.
 */
#include "platform/loop/manual_clock.h"

#include <stdexcept>

namespace Platform {

void ManualClock::AdvanceFrames(int count, double unscaledSeconds) {
    for (int i = 0; i < count; ++i) _loop.RunFrame(unscaledSeconds);
}

void ManualClock::AdvanceFixedSteps(int count) {
    const float scale = _loop.Clock().timeScale();
    if (scale == 0.0f)
        throw std::logic_error("ManualClock::AdvanceFixedSteps: the time scale is 0, so no game time passes and no fixed step can run.");
    // Dividing by the scale undoes the clock's scaling: a 0.02 s step at scale 0.5 needs 0.04 real
    // seconds.
    for (int i = 0; i < count; ++i) _loop.RunFrame(_loop.Clock().fixedDeltaSeconds() / scale);
}

} // namespace Platform
