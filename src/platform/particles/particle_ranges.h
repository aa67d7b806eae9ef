#pragma once
// Start values of particle data: ranges drawn once per particle when it is born.

#include "platform/math/color.h"
#include "platform/random.h"

namespace Platform {

/// A float drawn uniformly from [min, max]; min == max is a constant and draws nothing.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    static constexpr ParticleRange Constant(float value) { return {value, value}; }
    constexpr bool IsConstant() const { return min == max; }
    /// One value of the range; consumes one draw of `random` unless the range is constant.
    float Draw(Random& random) const { return IsConstant() ? min : random.NextFloat(min, max); }

    friend constexpr bool operator==(const ParticleRange&, const ParticleRange&) = default;
};

/// A colour between two colours, blended by one draw; equal ends are a constant.
struct ParticleColorRange {
    Color min = Color::white();
    Color max = Color::white();

    static constexpr ParticleColorRange Constant(Color value) { return {value, value}; }
    constexpr bool IsConstant() const { return min == max; }
    /// One colour of the range; consumes one draw of `random` unless the range is constant.
    Color Draw(Random& random) const {
        return IsConstant() ? min : Color::LerpUnclamped(min, max, random.Value());
    }
};

} // namespace Platform
