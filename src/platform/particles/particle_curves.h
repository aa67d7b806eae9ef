#pragma once
// The value types of particle data: ranges drawn once per particle, and curves and gradients
// over a particle's normalised age (0 at birth, 1 at death).
//
// These are deliberately small: piecewise-linear keys only. They read the same JSON forms as the
// animation service's curves and gradients ({"keys": [...]}, {"colorKeys": [...],
// "alphaKeys": [...]}), so the two can become one type without touching any asset.

#include <span>
#include <vector>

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

struct ParticleCurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

/// Straight lines between keys, flat before the first and after the last key.
class ParticleCurve {
public:
    /// 1 everywhere.
    ParticleCurve() = default;
    /// Keys with strictly increasing, finite times (std::invalid_argument otherwise).
    explicit ParticleCurve(std::vector<ParticleCurveKey> keys);

    /// The value at `time`; 1 when the curve has no keys.
    float Evaluate(float time) const;
    std::span<const ParticleCurveKey> Keys() const { return _keys; }

private:
    std::vector<ParticleCurveKey> _keys;
};

struct ParticleColorKey {
    float time = 0.0f;
    Color color; // alpha ignored
};

struct ParticleAlphaKey {
    float time = 0.0f;
    float alpha = 1.0f;
};

/// Colour keys and alpha keys, each blended linearly and held flat past the ends.
class ParticleGradient {
public:
    /// Opaque white everywhere.
    ParticleGradient() = default;
    /// Keys with strictly increasing, finite times (std::invalid_argument otherwise); no alpha
    /// keys means opaque.
    ParticleGradient(std::vector<ParticleColorKey> colorKeys, std::vector<ParticleAlphaKey> alphaKeys);

    /// The colour at `time`.
    Color Evaluate(float time) const;
    std::span<const ParticleColorKey> ColorKeys() const { return _colorKeys; }
    std::span<const ParticleAlphaKey> AlphaKeys() const { return _alphaKeys; }

private:
    std::vector<ParticleColorKey> _colorKeys;
    std::vector<ParticleAlphaKey> _alphaKeys;
};

} // namespace Platform
