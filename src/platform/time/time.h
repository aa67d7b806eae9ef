#pragma once
// The time of the running main loop, readable from anywhere on the main thread without being
// handed a clock. "Running" is the most recently created MainLoop that still exists; with none,
// the values are those of a clock that never advances (zero deltas, frame 0).

#include <cstdint>

namespace Platform {

class FrameClock;

class Time {
public:
    /// Game seconds of this frame; inside fixed-step handlers, the fixed step.
    static float deltaTime();
    /// Real seconds of this frame.
    static float unscaledDeltaTime();
    /// Game seconds since start-up.
    static double time();
    /// Real seconds since start-up.
    static double unscaledTime();
    /// The fixed step in seconds of game time.
    static float fixedDeltaTime();
    /// The fixed step from the next frame on; values not above 0 or above
    /// FrameClock::MaxFixedDeltaTime are logged and ignored.
    static void SetFixedDeltaTime(float seconds);
    /// Frames begun so far.
    static std::int64_t frameCount();
    static bool inFixedTimeStep();

    static float timeScale();
    /// Game time = unscaled time × scale, from the next frame on; out-of-range values are logged
    /// and ignored.
    static void SetTimeScale(float scale);

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The clock these read.
    static FrameClock& Clock();
};

} // namespace Platform
