#pragma once
// Drives a main loop by hand, without a window or a real clock: each call runs whole frames of
// the given real duration. Used by tests and by the headless host.

#include "platform/loop/main_loop.h"

namespace Platform {

class ManualClock {
public:
    explicit ManualClock(MainLoop& loop) : _loop(loop) {}

    /// Runs one frame of `unscaledSeconds` real seconds.
    void AdvanceFrame(double unscaledSeconds) { _loop.RunFrame(unscaledSeconds); }
    /// Runs `count` frames of `unscaledSeconds` each.
    void AdvanceFrames(int count, double unscaledSeconds);
    /// Runs `count` frames, each lasting exactly one fixed step of game time at the current time
    /// scale, so each runs one fixed step. Throws std::logic_error while the time scale is 0.
    void AdvanceFixedSteps(int count);

    MainLoop& Loop() { return _loop; }

private:
    MainLoop& _loop;
};

} // namespace Platform
