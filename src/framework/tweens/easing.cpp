/*
 * Turns a progress p into an eased value by closed formulas that keep no state. Each Out curve is
 * its In curve mirrored, 1 − In(1 − p). The InOut curves run the In shape at half size up to p =
 * 0.5 and the mirrored Out shape after it, so both branches must meet at 0.5. Interpolate applies
 * one of the curves to a range of values.
 */
#include "framework/tweens/easing.h"

#include <cmath>

namespace Tavix::Animation::Easing {

namespace {

constexpr float PI = 3.1415927f;
// 13π/2: the elastic shapes swing through three and a quarter turns.
constexpr float ElasticAngularFrequency = 20.420353f;
// The exponential shapes fall off by 2^10 over the whole progress.
constexpr float ExponentSteps = 10.0f;

// Bounds of the four parabolas in BounceOut. Neighbouring pieces both give 1 at each bound, so
// moving a bound without refitting the coefficients makes the value jump.
constexpr float BounceFirstEnd = 4.0f / 11.0f;
constexpr float BounceSecondEnd = 8.0f / 11.0f;
constexpr float BounceThirdEnd = 9.0f / 10.0f;

float Exp2(float exponent) { return std::exp2(exponent); }

// The sine term pulls the curve below zero in the middle: at f = 0.5 it is 0.125 − 0.5 = −0.375,
// against −0.25 for SlowBackCurve.
float BackCurve(float f) { return f * f * f - f * std::sin(f * PI); }
float SlowBackCurve(float f) { return f * f - f * std::sin(f * PI); }

} // namespace

float Linear(float p) { return p; }

float QuadIn(float p) { return p * p; }
float QuadOut(float p) { return -(p * (p - 2.0f)); }
float QuadInOut(float p) {
    if (p < 0.5f) return 2.0f * p * p;
    // Meets the first branch at p = 0.5: −0.5 + 2 − 1 = 0.5.
    return -2.0f * p * p + 4.0f * p - 1.0f;
}

float CubicIn(float p) { return p * p * p; }
float CubicOut(float p) {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float CubicInOut(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    // f runs from −1 to 0 over the second half; p = 0.75 gives f = −0.5 and a result of 0.9375.
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}

float QuartIn(float p) { return p * p * p * p; }
float QuartOut(float p) {
    const float f = p - 1.0f;
    // The factor 1 − p is −f, which makes the even power negative: the result is 1 − f⁴, 0.9375 at
    // p = 0.5.
    return f * f * f * (1.0f - p) + 1.0f;
}
float QuartInOut(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}

float QuintIn(float p) { return p * p * p * p * p; }
float QuintOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float QuintInOut(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}

float SineIn(float p) { return std::sin((p - 1.0f) * HALFPI) + 1.0f; }
float SineOut(float p) { return std::sin(p * HALFPI); }
float SineInOut(float p) { return 0.5f * (1.0f - std::cos(p * PI)); }

// Above p = 1 the root's argument is negative and the result is NaN, so an unclamped ratio does
// not suit this curve.
float CircIn(float p) { return 1.0f - std::sqrt(1.0f - p * p); }
float CircOut(float p) { return std::sqrt((2.0f - p) * p); }
float CircInOut(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}

// The formula alone gives 2^−10, about 0.001, at p = 0, so the exact start is a special case;
// ExpoOut does the same for its end.
float ExpoIn(float p) { return p == 0.0f ? 0.0f : Exp2(ExponentSteps * (p - 1.0f)); }
float ExpoOut(float p) { return p == 1.0f ? 1.0f : 1.0f - Exp2(-ExponentSteps * p); }
float ExpoInOut(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Exp2(2.0f * ExponentSteps * p - ExponentSteps);
    return 1.0f - 0.5f * Exp2(-2.0f * ExponentSteps * p + ExponentSteps);
}

float ElasticIn(float p) {
    // At p = 1 the sine of 13π/2 and the power are both 1, so the swing ends at its peak on 1.
    return std::sin(ElasticAngularFrequency * p) * Exp2(ExponentSteps * (p - 1.0f));
}
float ElasticOut(float p) {
    // The p + 1 shifts the phase so that the sine is −1 at p = 0, which cancels the added 1 and
    // starts the curve at 0.
    return std::sin(-ElasticAngularFrequency * (p + 1.0f)) * Exp2(-ExponentSteps * p) + 1.0f;
}
float ElasticInOut(float p) {
    if (p < 0.5f)
        return 0.5f * std::sin(ElasticAngularFrequency * (2.0f * p)) *
               Exp2(ExponentSteps * ((2.0f * p) - 1.0f));
    const float f = 2.0f * p - 1.0f;
    return 0.5f * (std::sin(-ElasticAngularFrequency * (f + 1.0f)) * Exp2(-ExponentSteps * f) + 2.0f);
}

float BackIn(float p) { return BackCurve(p); }
float BackOut(float p) { return 1.0f - BackCurve(1.0f - p); }
float BackInOut(float p) {
    if (p < 0.5f) return 0.5f * BackCurve(2.0f * p);
    return 0.5f * (1.0f - BackCurve(1.0f - (2.0f * p - 1.0f))) + 0.5f;
}
float SlowBackIn(float p) { return SlowBackCurve(p); }
float SlowBackOut(float p) { return 1.0f - SlowBackCurve(1.0f - p); }

float BounceIn(float p) { return 1.0f - BounceOut(1.0f - p); }
float BounceOut(float p) {
    if (p < BounceFirstEnd) return (121.0f * p * p) / 16.0f;
    // Dips to 0.7 near p = 0.545 and is back at 1 on both bounds.
    if (p < BounceSecondEnd) return (9.075f * p * p) - (9.9f * p) + 3.4f;
    if (p < BounceThirdEnd) return (12.066482f * p * p) - (19.635458f * p) + 8.898061f;
    return (10.8f * p * p) - (20.52f * p) + 10.72f;
}
float BounceInOut(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - BounceOut(1.0f - 2.0f * p));
    return 0.5f * BounceOut(2.0f * p - 1.0f) + 0.5f;
}

float Interpolate(float startValue, float endValue, float currentTime, float totalTime, Function easing) {
    const Function curve = easing ? easing : Linear;
    // A zero, negative or NaN totalTime fails the comparison and counts as finished, which also
    // avoids the division. From 10 to 20 with QuadIn, 0.5 of 2 gives ratio 0.25, eased 0.0625,
    // result 10.625.
    const float ratio = totalTime > 0.0f ? currentTime / totalTime : 1.0f;
    return startValue + (endValue - startValue) * curve(ratio);
}

} // namespace Tavix::Animation::Easing
