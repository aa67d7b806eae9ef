#pragma once
// The time of one main loop: frame deltas, time since start-up, the time scale and the fixed
// step. Game time is unscaled time multiplied by the time scale; the fixed step is measured in
// game time. The loop advances the clock at the start of every frame, so every phase of a frame
// reads the same values.

#include <cstdint>

namespace Platform {

class MainLoop;

class FrameClock {
public:
    /// The normal fixed step, in seconds of game time: what a new clock starts with.
    static constexpr double FixedStepSeconds = 1.0 / 60.0;
    /// The longest fixed step SetFixedDeltaTime accepts.
    static constexpr float MaxFixedDeltaTime = 1.0f;
    static constexpr float MaxTimeScale = 100.0f;
    static constexpr int DefaultTargetFrameRate = 60;

    /// Game seconds of this frame; inside fixed-step handlers, the fixed step.
    float deltaTime() const;
    /// Real seconds of this frame, unaffected by the time scale.
    float unscaledDeltaTime() const;
    /// Game seconds since start-up, this frame included.
    double time() const { return _time; }
    /// Real seconds since start-up, this frame included.
    double unscaledTime() const { return _unscaledTime; }
    /// The fixed step, in seconds of game time.
    float fixedDeltaTime() const { return static_cast<float>(_fixedDelta); }
    /// The fixed step at full precision.
    double fixedDeltaSeconds() const { return _fixedDelta; }
    /// Takes effect from the next frame's fixed steps (a frame's steps all have the step they
    /// started with); the catch-up cap stays in steps. A value that is not above 0 or exceeds
    /// MaxFixedDeltaTime is logged as an error and ignored.
    void SetFixedDeltaTime(float seconds);
    /// Frames begun so far: 0 before the first frame, 1 during it.
    std::int64_t frameCount() const { return _frameCount; }
    /// True while the loop runs its fixed-step handlers.
    bool inFixedTimeStep() const { return _inFixedStep; }

    float timeScale() const { return _timeScale; }
    /// Takes effect from the next frame. A value outside [0, MaxTimeScale] is logged as an error
    /// and ignored.
    void SetTimeScale(float scale);

    /// The frame rate a windowed host aims for; 0 or less means as fast as possible.
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// The game seconds of this frame at full precision (deltaTime() is rounded to float).
    double gameDeltaSeconds() const { return _gameDelta; }

private:
    friend class MainLoop;
    void BeginFrame(double unscaledDelta);
    void SetInFixedStep(bool inFixedStep) { _inFixedStep = inFixedStep; }
    void SetStepOfThisFrame(double step) { _stepOfThisFrame = step; }

    double _unscaledDelta = 0;
    double _gameDelta = 0;
    double _time = 0;
    double _unscaledTime = 0;
    std::int64_t _frameCount = 0;
    double _fixedDelta = FixedStepSeconds;
    // The step the running frame's fixed steps use (deltaTime inside them).
    double _stepOfThisFrame = FixedStepSeconds;
    float _timeScale = 1.0f;
    int _targetFrameRate = DefaultTargetFrameRate;
    bool _inFixedStep = false;
};

/// True when `elapsed` seconds reach `target` seconds. The comparison forgives one part in a
/// million, so that time handed over in single-precision steps (two frames of 0.05 s against a
/// wait of 0.1f s) counts as the sum it stands for.
bool HasReached(double elapsed, double target);

} // namespace Platform
