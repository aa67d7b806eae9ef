#pragma once
// Column-major 4×4 matrix: m[column * 4 + row]. Points are column vectors (M * p).

#include <array>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Platform {

struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    /// General inverse; the zero matrix when the matrix is singular (e.g. a zero scale).
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    Vector3 MultiplyPoint(Vector3 p) const;      // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;   // affine
    Vector3 MultiplyVector(Vector3 v) const;     // no translation
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    bool operator==(const Matrix4x4&) const = default;
};

} // namespace Platform
