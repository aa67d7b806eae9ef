#pragma once
// Bezier curve evaluation. t is clamped to 0 … 1 first.

#include "platform/math/mathf.h"
#include "platform/math/vector3.h"

namespace Tavix::Splines::Utils::BezierMath {

using Platform::Vector3;

/// (1 − t)²·p0 + 2(1 − t)t·p1 + t²·p2.
inline Vector3 GetQuadraticBezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = Platform::Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

/// (1 − t)³·p0 + 3(1 − t)²t·p1 + 3(1 − t)t²·p2 + t³·p3.
inline Vector3 GetCubicBezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Platform::Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

/// The cubic curve's derivative: 3(1 − t)²·(p1 − p0) + 6(1 − t)t·(p2 − p1) + 3t²·(p3 − p2).
inline Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Platform::Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

} // namespace Tavix::Splines::Utils::BezierMath
