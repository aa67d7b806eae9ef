#pragma once
// Easing curves: each maps a progress p (0 at the start, 1 at the end) to an eased value that
// is 0 at p = 0 and 1 at p = 1. In single precision throughout; the back, elastic and bounce
// shapes leave [0, 1] between the ends (that is their overshoot). The curves are meant for p in
// [0, 1]; beyond it the formulas are evaluated as they stand (the circular ones have no value
// there).

namespace Tavix::Animation::Easing {

inline constexpr float HALFPI = 1.5707964f;

using Function = float (*)(float);

float Linear(float p);

float QuadIn(float p);
float QuadOut(float p);
float QuadInOut(float p);

float CubicIn(float p);
float CubicOut(float p);
float CubicInOut(float p);

float QuartIn(float p);
float QuartOut(float p);
float QuartInOut(float p);

float QuintIn(float p);
float QuintOut(float p);
float QuintInOut(float p);

float SineIn(float p);
float SineOut(float p);
float SineInOut(float p);

float CircIn(float p);
float CircOut(float p);
float CircInOut(float p);

float ExpoIn(float p);
float ExpoOut(float p);
float ExpoInOut(float p);

float ElasticIn(float p);
float ElasticOut(float p);
float ElasticInOut(float p);

/// Overshoots by pulling back before the start: p³ − p·sin(pπ).
float BackIn(float p);
float BackOut(float p);
float BackInOut(float p);
/// The back shapes with the cube replaced by a square: a smaller overshoot.
float SlowBackIn(float p);
float SlowBackOut(float p);

float BounceIn(float p);
float BounceOut(float p);
float BounceInOut(float p);

/// start + (end − start) × easing(currentTime / totalTime), Linear when easing is null. The
/// ratio is not clamped; a totalTime of 0 or less counts as finished and gives the end of the
/// curve.
float Interpolate(float startValue, float endValue, float currentTime, float totalTime,
                  Function easing = nullptr);

} // namespace Tavix::Animation::Easing
