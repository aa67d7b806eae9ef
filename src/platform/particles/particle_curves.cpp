/*
 * Checks key times once on construction and then evaluates curves and gradients by
 * piecewise-linear interpolation. The constructors reject unordered or non-finite times, and
 * Interpolate relies on that order to find a segment without checking again. Both Evaluate methods
 * handle empty key lists themselves before calling it.
 */
#include "platform/particles/particle_curves.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

// Linear interpolation over keys sorted by `time`, read through `valueOf`. A linear scan: effects
// use a handful of keys, and it is what keeps per-particle evaluation cheap.
template <typename Key, typename ValueOf>
auto Interpolate(std::span<const Key> keys, float time, ValueOf valueOf) {
    // Needs at least one key, because front() of an empty span is undefined.
    if (time <= keys.front().time) return valueOf(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& after = keys[i];
        if (time >= after.time) continue;
        const Key& before = keys[i - 1];
        // Strictly increasing times keep this divisor above zero. With keys (0, 1), (0.5, 3) and
        // (1, 0), time 0.75 skips the key at 0.5, gets t = 0.5 and returns 3 + (0 - 3) * 0.5 =
        // 1.5.
        float t = (time - before.time) / (after.time - before.time);
        return valueOf(before) + (valueOf(after) - valueOf(before)) * t;
    }
    return valueOf(keys.back());
}

template <typename Key>
void RequireIncreasingTimes(const std::vector<Key>& keys, const char* what) {
    // An empty list passes. The finite test is needed besides the order test, since a NaN time
    // compares false and would slip through it.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!std::isfinite(keys[i].time) || (i > 0 && keys[i].time <= keys[i - 1].time))
            throw std::invalid_argument(std::string(what) + ": key " + std::to_string(i) +
                                        " needs a finite time greater than the key before.");
}

// Offers just the operators Interpolate needs, so colour keys blend without their alpha.
struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

} // namespace

ParticleCurve::ParticleCurve(std::vector<ParticleCurveKey> keys) : _keys(std::move(keys)) {
    // Checks the member, as the parameter has already been moved from.
    RequireIncreasingTimes(_keys, "ParticleCurve");
}

ParticleGradient::ParticleGradient(std::vector<ParticleColorKey> colorKeys,
                                   std::vector<ParticleAlphaKey> alphaKeys)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)) {
    RequireIncreasingTimes(_colorKeys, "ParticleGradient colour keys");
    RequireIncreasingTimes(_alphaKeys, "ParticleGradient alpha keys");
}

float ParticleCurve::Evaluate(float time) const {
    if (_keys.empty()) return 1.0f;
    // The key type is spelled out because a vector argument does not let the compiler deduce the
    // span's element type.
    return Interpolate<ParticleCurveKey>(_keys, time, [](const ParticleCurveKey& k) { return k.value; });
}

Color ParticleGradient::Evaluate(float time) const {
    Rgb rgb{1.0f, 1.0f, 1.0f};
    if (!_colorKeys.empty())
        rgb = Interpolate<ParticleColorKey>(_colorKeys, time, [](const ParticleColorKey& k) {
            return Rgb{k.color.r, k.color.g, k.color.b};
        });
    // Alpha has its own keys, whose times and number need not match those of the colour keys.
    float alpha = 1.0f;
    if (!_alphaKeys.empty())
        alpha = Interpolate<ParticleAlphaKey>(_alphaKeys, time,
                                              [](const ParticleAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace Platform
