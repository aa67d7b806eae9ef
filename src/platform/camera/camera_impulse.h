#pragma once
// Camera impulses: short shakes raised by impulse sources and felt by the impulse listeners of
// virtual cameras. An impulse's shape is an envelope (attack, sustain, decay) over a noise of a
// given frequency whose phases come from a seeded generator, so the same seed and the same
// raises give the same shake on every run.

#include <array>
#include <cstddef>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/random.h"

namespace Platform {

/// Strength over time: rises from 0 to 1 during attackTime, holds during sustainTime, falls back
/// to 0 during decayTime (smooth ramps). A zero attack starts at full strength.
struct ImpulseEnvelope {
    float attackTime = 0.0f;
    float sustainTime = 0.2f;
    float decayTime = 0.7f;

    float duration() const { return attackTime + sustainTime + decayTime; }
    /// The strength at `time` seconds after the raise; 0 before and after.
    float Value(float time) const;
};

struct ImpulseDefinition {
    /// World units of position shake per unit of impulse velocity.
    float amplitude = 0.25f;
    /// Degrees of rotation shake per unit of impulse speed.
    float rotationAmplitude = 1.0f;
    /// Main frequency of the shake in hertz.
    float frequency = 12.0f;
    ImpulseEnvelope envelope;
};

/// What listeners add to a camera: a world offset and Euler angles in degrees.
struct ImpulseSample {
    Vector3 position;
    Vector3 rotation;
};

/// The impulses in flight for one scene manager's cameras.
class ImpulseChannel {
public:
    /// Impulses beyond this replace the oldest one in flight.
    static constexpr std::size_t MaxActiveImpulses = 32;

    ImpulseChannel();

    /// Starts an impulse now: position shake along the axes of `velocity` (each scaled by its
    /// component), rotation shake scaled by its length. Its noise phases are drawn from `random`.
    void Raise(const ImpulseDefinition& definition, Vector3 velocity, Random& random);
    /// Moves time on by `deltaTime` seconds and drops the impulses that have ended.
    void Advance(float deltaTime);
    /// The sum of every impulse in flight at the present time.
    ImpulseSample Sample() const;
    std::size_t activeCount() const { return _impulses.size(); }
    void Clear() { _impulses.clear(); }

private:
    static constexpr std::size_t Axes = 6; // position x, y, z, then rotation x, y, z
    static constexpr std::size_t Waves = 2;

    struct Wave {
        float angularFrequency; // radians per second
        float phase;            // radians
        float weight;
    };
    struct Impulse {
        ImpulseDefinition definition;
        Vector3 velocity;
        float elapsed;
        std::array<std::array<Wave, Waves>, Axes> noise;
    };

    static float Noise(const std::array<Wave, Waves>& waves, float time);

    std::vector<Impulse> _impulses;
};

} // namespace Platform
