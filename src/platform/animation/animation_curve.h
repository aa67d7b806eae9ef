#pragma once
// Designer-edited value curves: keyframes joined by Hermite segments (tangents), straight lines
// or steps, evaluated at any position.

#include <optional>
#include <span>
#include <vector>

namespace Platform {

class JsonCursor;

/// How the segment that starts at a key reaches the next key.
enum class CurveInterpolation { Smooth, Linear, Constant };

/// What the curve does before its first and after its last key.
enum class CurveWrap { Clamp, Loop, PingPong };

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    /// Slopes (value per unit of time) arriving at and leaving the key; used by Smooth segments.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    CurveInterpolation interpolation = CurveInterpolation::Smooth;
};

class AnimationCurve {
public:
    /// The empty curve; it evaluates to 0 everywhere.
    AnimationCurve() = default;
    /// Keys must have strictly increasing times (std::invalid_argument otherwise).
    explicit AnimationCurve(std::vector<CurveKey> keys, CurveWrap preWrap = CurveWrap::Clamp,
                            CurveWrap postWrap = CurveWrap::Clamp);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Flat tangents at both ends: a smooth start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// Reads {"keys": [{"time", "value", "inTangent"?, "outTangent"?, "interpolation"?}],
    /// "preWrap"?, "postWrap"?}. A Smooth key without tangents gets the slope through its
    /// neighbours (flat at the ends). Interpolation: "smooth" (default), "linear", "constant";
    /// wraps: "clamp" (default), "loop", "pingpong".
    static AnimationCurve FromJson(const JsonCursor& json);

    /// The curve's value at `time`; a single key gives its value everywhere.
    float Evaluate(float time) const;

    std::span<const CurveKey> Keys() const { return _keys; }
    CurveWrap PreWrap() const { return _preWrap; }
    CurveWrap PostWrap() const { return _postWrap; }

private:
    float WrapTime(float time) const;

    std::vector<CurveKey> _keys;
    CurveWrap _preWrap = CurveWrap::Clamp;
    CurveWrap _postWrap = CurveWrap::Clamp;
};

} // namespace Platform
