#include "platform/particles/particle_curves.h"

#include <algorithm>

namespace Platform {
namespace {

// Linear interpolation over keys sorted by `time`, read through `valueOf`.
template <typename Key, typename ValueOf>
auto Interpolate(std::span<const Key> keys, float time, ValueOf valueOf) {
    if (time <= keys.front().time) return valueOf(keys.front());
    if (time >= keys.back().time) return valueOf(keys.back());
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    const Key& after = *next;
    const Key& before = *(next - 1);
    float t = (time - before.time) / (after.time - before.time);
    return valueOf(before) + (valueOf(after) - valueOf(before)) * t;
}

struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

} // namespace

float ParticleCurve::Evaluate(float time) const {
    if (_keys.empty()) return 1.0f;
    return Interpolate<ParticleCurveKey>(_keys, time, [](const ParticleCurveKey& k) { return k.value; });
}

Color ParticleGradient::Evaluate(float time) const {
    Rgb rgb{1.0f, 1.0f, 1.0f};
    if (!_colorKeys.empty())
        rgb = Interpolate<ParticleColorKey>(_colorKeys, time, [](const ParticleColorKey& k) {
            return Rgb{k.color.r, k.color.g, k.color.b};
        });
    float alpha = 1.0f;
    if (!_alphaKeys.empty())
        alpha = Interpolate<ParticleAlphaKey>(_alphaKeys, time,
                                              [](const ParticleAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace Platform
