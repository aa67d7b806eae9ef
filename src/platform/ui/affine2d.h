#pragma once

#include <cmath>
#include <optional>

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace Platform::Ui {

/// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty).
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr Affine2D Identity() { return {}; }
    /// Scale first, then rotate (degrees, counter-clockwise with y up), then translate.
    static Affine2D TranslateRotateScale(Vector2 translation, float degrees, Vector2 scale) {
        float radians = degrees * Mathf::Deg2Rad;
        float cosine = std::cos(radians);
        float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
    }

    constexpr Vector2 TransformPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 TransformVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }

    /// This map applied after `inner`.
    constexpr Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx,
                b * inner.tx + d * inner.ty + ty};
    }

    /// None for a map that squashes the plane (a zero scale), so callers never divide by zero.
    std::optional<Affine2D> Inverse() const {
        float determinant = Determinant();
        if (std::fabs(determinant) < Mathf::Epsilon * Mathf::Epsilon) return std::nullopt;
        float inv = 1.0f / determinant;
        Affine2D result{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
        result.tx = -(result.a * tx + result.c * ty);
        result.ty = -(result.b * tx + result.d * ty);
        return result;
    }
};

} // namespace Platform::Ui
