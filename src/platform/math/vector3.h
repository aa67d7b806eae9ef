/*
 * Supplies the three-component float value type for points, directions and scales, with the
 * geometry built on it. Length, dot product and cross product are the base: projection divides by
 * a squared length, and signed angles take their size from Angle and their sign from a cross
 * product. The functions keep no state between calls; SmoothDamp instead updates a velocity that
 * the caller owns.
 */
#pragma once

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace Platform {

/// A point or direction. y is up, a level runs along +z, negative x is the left of the screen.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vector2 does not turn into a point at z = 0 unnoticed in a call or an
    // assignment.
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction; the zero vector for (near) zero length, never NaN.
    Vector3 normalized() const {
        float length = magnitude();
        return length > Mathf::Epsilon ? Vector3{x / length, y / length, z / length} : zero();
    }
    constexpr Vector2 xy() const { return {x, y}; }
    // The result's y holds this vector's z: (1, 2, 3) gives (1, 3). With y up, this drops the
    // height.
    constexpr Vector2 xz() const { return {x, z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: right × up gives forward, up × right gives back.
    // Parallel or zero inputs give the zero vector.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Works on each axis separately, so the result may equal neither input: (1, 5, 0) and (3, 2,
    // 0) give (1, 2, 0). Together with Max this yields the corners of a bounding box.
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        Vector3 delta = target - current;
        float distance = delta.magnitude();
        // Ends exactly on the target once it is within reach; the zero test keeps a negative
        // maxDistance from reaching the division when both points coincide.
        if (distance <= maxDistance || distance == 0.0f) return target;
        return current + delta / distance * maxDistance;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sqr = onNormal.sqrMagnitude();
        // Dividing by the squared length means onNormal need not be a unit vector: projecting (3,
        // 4, 0) onto (0, 2, 0) gives the factor 8 / 4 = 2 and the result (0, 4, 0). The threshold
        // is Epsilon squared because it is compared with a squared length.
        return sqr < Mathf::Epsilon * Mathf::Epsilon ? zero() : onNormal * (Dot(v, onNormal) / sqr);
    }
    // With a (near) zero normal Project returns zero, so v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    /// Unsigned angle in degrees; 0 when either vector is (near) zero.
    static float Angle(Vector3 from, Vector3 to);
    /// Angle in degrees from `from` to `to`, signed by the rotation's sense about `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float angle = Angle(from, to);
        // From forward to right about up gives +90, since their cross product points up; swapping
        // the two gives -90. A dot product of zero, as for parallel vectors or an axis lying in
        // their plane, keeps the positive angle.
        return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
    }
    // Each axis is damped on its own with its own component of velocity, so the caller must keep
    // one velocity per followed value and pass it back on the next call. No speed limit is passed,
    // which leaves the default of infinity.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
                Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

} // namespace Platform
