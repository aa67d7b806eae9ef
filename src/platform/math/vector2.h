/*
 * Supplies a two-component float value type whose plain operators return new vectors, while the
 * compound ones change the object and return it for chaining. Interpolation and stepping are built
 * on these operators: Lerp clamps its factor and passes it to LerpUnclamped, which extrapolates
 * outside 0 to 1. A default-constructed vector is zero.
 */
#pragma once

#include <cmath>

#include "platform/math/mathf.h"

namespace Platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction; the zero vector for (near) zero length.
    Vector2 normalized() const {
        float length = magnitude();
        return length > Mathf::Epsilon ? Vector2{x / length, y / length} : zero();
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares components exactly, without a tolerance, so results of different calculations can
    // differ by rounding.
    constexpr bool operator==(const Vector2&) const = default;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
        Vector2 delta = target - current;
        float distance = delta.magnitude();
        // Returning the target itself avoids overshoot and rounding drift on arrival. The zero
        // test still matters when maxDistance is negative, where the first test fails and the
        // division below would be by zero. From (0, 0) to (3, 4) with maxDistance 2, the distance
        // is 5 and the result is (1.2, 1.6).
        if (distance <= maxDistance || distance == 0.0f) return target;
        return current + delta / distance * maxDistance;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace Platform
