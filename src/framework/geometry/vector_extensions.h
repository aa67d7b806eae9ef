#pragma once
// Value operations on vectors: each returns a new vector and leaves its argument alone.

#include <cmath>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Tavix::Basics::Extensions::VectorExtensions {

using Platform::Vector2;
using Platform::Vector3;

/// The length; on an axis it is the absolute coordinate, computed without a square root.
inline float GetMagnitude(Vector2 v) {
    if (v.y == 0.0f) return std::fabs(v.x);
    if (v.x == 0.0f) return std::fabs(v.y);
    return v.magnitude();
}

/// v × −1.
constexpr Vector2 Invert(Vector2 v) { return v * -1.0f; }
/// v × −1.
constexpr Vector3 Invert(Vector3 v) { return v * -1.0f; }

/// (s, s, s), a uniform scale.
constexpr Vector3 ToScaleVector(float s) { return {s, s, s}; }

/// v with x replaced.
constexpr Vector3 SetX(Vector3 v, float x) { return {x, v.y, v.z}; }
/// v with y replaced.
constexpr Vector3 SetY(Vector3 v, float y) { return {v.x, y, v.z}; }
/// v with z replaced.
constexpr Vector3 SetZ(Vector3 v, float z) { return {v.x, v.y, z}; }
/// v with x and y replaced.
constexpr Vector3 SetXY(Vector3 v, float x, float y) { return {x, y, v.z}; }

/// v with `value` added to x.
constexpr Vector3 AddX(Vector3 v, float value) { return {v.x + value, v.y, v.z}; }
/// v with `value` added to y.
constexpr Vector3 AddY(Vector3 v, float value) { return {v.x, v.y + value, v.z}; }
/// v with `value` added to z.
constexpr Vector3 AddZ(Vector3 v, float value) { return {v.x, v.y, v.z + value}; }

/// v with `value` subtracted from x.
constexpr Vector3 SubstractX(Vector3 v, float value) { return {v.x - value, v.y, v.z}; }
/// v with `value` subtracted from y.
constexpr Vector3 SubstractY(Vector3 v, float value) { return {v.x, v.y - value, v.z}; }
/// v with `value` subtracted from z.
constexpr Vector3 SubstractZ(Vector3 v, float value) { return {v.x, v.y, v.z - value}; }

} // namespace Tavix::Basics::Extensions::VectorExtensions
