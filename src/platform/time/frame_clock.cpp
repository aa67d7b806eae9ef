/*
 * Keeps one main loop's times in double and rounds them in the getters that return float.
 * BeginFrame moves them forward once per frame, and during fixed steps deltaTime switches to the
 * step set for that frame. The two range-checked setters log a bad value and keep the old one,
 * while HasReached compares summed times with some slack.
 */
#include "platform/time/frame_clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace Platform {
namespace {

constexpr double RelativeTolerance = 1e-6;
constexpr double AbsoluteTolerance = 1e-9;

} // namespace

float FrameClock::deltaTime() const {
    return static_cast<float>(_inFixedStep ? _stepOfThisFrame : _gameDelta);
}

float FrameClock::unscaledDeltaTime() const { return static_cast<float>(_unscaledDelta); }

void FrameClock::SetTimeScale(float scale) {
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(scale >= 0.0f && scale <= MaxTimeScale)) {
        Log::Error("Time scale " + std::to_string(scale) + " is out of range: it must lie between 0 and " +
                   std::to_string(static_cast<int>(MaxTimeScale)) + ". The time scale stays " +
                   std::to_string(_timeScale) + ".");
        return;
    }
    _timeScale = scale;
}

void FrameClock::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f && seconds <= MaxFixedDeltaTime)) {
        Log::Error("Fixed step " + std::to_string(seconds) + " s is out of range: it must be above 0 and at most " +
                   std::to_string(MaxFixedDeltaTime) + " s. The fixed step stays " + std::to_string(_fixedDelta) +
                   " s.");
        return;
    }
    // The single-precision value the normal step stands for keeps the exact normal step.
    _fixedDelta = seconds == static_cast<float>(FixedStepSeconds) ? FixedStepSeconds : seconds;
}

void FrameClock::BeginFrame(double unscaledDelta) {
    ++_frameCount;
    _unscaledDelta = unscaledDelta;
    _gameDelta = unscaledDelta * _timeScale;
    _unscaledTime += _unscaledDelta;
    _time += _gameDelta;
}

bool HasReached(double elapsed, double target) {
    // The relative slack takes over above 0.001 s: a target of 10 s counts as reached at 9.99999
    // s.
    return elapsed >= target - std::max(AbsoluteTolerance, std::abs(target) * RelativeTolerance);
}

} // namespace Platform
