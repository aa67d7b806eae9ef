/*
 * Keeps a bounded list of running shakes and sums them on demand. Raise fixes an impulse's random
 * waves once, Advance ages and removes impulses, and Sample evaluates envelope and noise at each
 * one's age. Since Sample draws no random numbers and changes nothing, several listeners can read
 * the same shake between two advances.
 */
#include "platform/camera/camera_impulse.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace Platform {
namespace {

constexpr float TwoPi = 2.0f * Mathf::PI;
// Each axis mixes a main wave near the impulse's frequency with a weaker one near twice it, at
// drawn frequencies and phases; the weights sum to 1 so the noise stays within [-1, 1].
constexpr float MainWaveWeight = 0.65f;
constexpr float OvertoneWeight = 1.0f - MainWaveWeight;
// For a 12 Hz impulse the main wave lies within 10.2–13.8 Hz and the overtone within 20.4–27.6 Hz.
constexpr float MainWaveMinRatio = 0.85f;
constexpr float MainWaveMaxRatio = 1.15f;
constexpr float OvertoneMinRatio = 1.7f;
constexpr float OvertoneMaxRatio = 2.3f;

float Ramp(float t) { return Mathf::SmoothStep(0.0f, 1.0f, t); }

} // namespace

float ImpulseEnvelope::Value(float time) const {
    if (time < 0.0f) return 0.0f;
    if (time < attackTime) return Ramp(time / attackTime);
    time -= attackTime;
    if (time <= sustainTime) return 1.0f;
    time -= sustainTime;
    if (time < decayTime) return 1.0f - Ramp(time / decayTime);
    return 0.0f;
}

ImpulseChannel::ImpulseChannel() { _impulses.reserve(MaxActiveImpulses); }

void ImpulseChannel::Raise(const ImpulseDefinition& definition, Vector3 velocity, Random& random) {
    Impulse impulse{definition, velocity, 0.0f, {}};
    float angularFrequency = TwoPi * definition.frequency;
    // The order of these draws is part of the result: braces evaluate left to right, so each wave
    // takes its frequency before its phase. Reordering them would change the shake a seed gives.
    for (auto& axis : impulse.noise) {
        axis[0] = {angularFrequency * random.NextFloat(MainWaveMinRatio, MainWaveMaxRatio),
                   random.NextFloat(0.0f, TwoPi), MainWaveWeight};
        axis[1] = {angularFrequency * random.NextFloat(OvertoneMinRatio, OvertoneMaxRatio),
                   random.NextFloat(0.0f, TwoPi), OvertoneWeight};
    }
    if (_impulses.size() < MaxActiveImpulses) {
        _impulses.push_back(impulse);
        return;
    }
    // The greatest age picks the impulse to replace, however strong it still is. The list thus
    // never outgrows the storage reserved in the constructor.
    auto oldest = std::max_element(_impulses.begin(), _impulses.end(),
                                   [](const Impulse& a, const Impulse& b) { return a.elapsed < b.elapsed; });
    *oldest = impulse;
}

void ImpulseChannel::Advance(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    for (Impulse& impulse : _impulses) impulse.elapsed += deltaTime;
    // An impulse of zero duration goes at the first positive step; a step of zero, as in a pause,
    // removes nothing.
    std::erase_if(_impulses, [](const Impulse& impulse) {
        return impulse.elapsed >= impulse.definition.envelope.duration();
    });
}

float ImpulseChannel::Noise(const std::array<Wave, Waves>& waves, float time) {
    float sum = 0.0f;
    for (const Wave& wave : waves) sum += wave.weight * std::sin(wave.angularFrequency * time + wave.phase);
    return sum;
}

ImpulseSample ImpulseChannel::Sample() const {
    ImpulseSample sample;
    for (const Impulse& impulse : _impulses) {
        float strength = impulse.definition.envelope.Value(impulse.elapsed);
        if (strength == 0.0f) continue;
        float t = impulse.elapsed;
        float shake = impulse.definition.amplitude * strength;
        // With amplitude 0.25, full strength and velocity (0, −2, 0), the offset stays within 0.5
        // units on y and is zero on x and z.
        sample.position += Vector3{impulse.velocity.x * Noise(impulse.noise[0], t),
                                   impulse.velocity.y * Noise(impulse.noise[1], t),
                                   impulse.velocity.z * Noise(impulse.noise[2], t)} *
                           shake;
        // Rotation uses the speed alone, so all three angles shake whatever the velocity's
        // direction.
        float turn = impulse.definition.rotationAmplitude * impulse.velocity.magnitude() * strength;
        sample.rotation +=
            Vector3{Noise(impulse.noise[3], t), Noise(impulse.noise[4], t), Noise(impulse.noise[5], t)} * turn;
    }
    return sample;
}

} // namespace Platform
