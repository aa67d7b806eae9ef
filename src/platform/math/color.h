/*
 * A plain value type for colours whose arithmetic works component by component, alpha included,
 * and does not clamp. The conversions to and from hue, saturation and value are implemented in
 * math.cpp.
 */
#pragma once

#include "platform/math/mathf.h"

namespace Platform {

/// A linear RGBA colour with components in [0, 1] (not enforced).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // The default colour is opaque black, not transparent; clear() gives the transparent one.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }

    /// From 8-bit components, as designers write colours ("#RRGGBB").
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Divides by 255 so that 255 maps to exactly 1, and 51 to 0.2. Values outside 0 to 255 are
        // not clamped.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // A t outside [0, 1] extrapolates beyond x or y; Lerp clamps it first.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    /// Hue, saturation and value in [0, 1] to an opaque colour.
    static Color HSVToRGB(float hue, float saturation, float value);
    // Alpha is ignored. A grey has no hue and reports 0.
    static void RGBToHSV(Color color, float& hue, float& saturation, float& value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too; follow with WithAlpha to keep the opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Platform
