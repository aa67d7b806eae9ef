#pragma once
// One emitter of a particle effect at run time: its emission clock and a pool of particles.
//
// Contract: the pool is allocated once, at construction, for `maxParticles`; playing, emitting,
// simulating and clearing never allocate. Emission that finds the pool full is dropped. Given the
// same seed and the same calls with the same time steps, the particles are the same.
//
// Timing: a cycle runs over [0, duration); a burst at time t fires when a step covers t, and
// continuous emission spreads `rateOverTime` particles per second evenly over the steps. Each
// particle born inside a step is aged by the part of the step after its birth, so the result
// does not depend on how time is cut into steps (up to rounding).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/particles/particle_effect_data.h"
#include "platform/particles/emitter_pose.h"
#include "platform/particles/particle_instance.h"
#include "platform/random.h"

namespace Platform {

class ParticleEmitter {
public:
    /// An idle emitter of `data`, which must outlive it, drawing from a generator of `seed`.
    ParticleEmitter(const EmitterData& data, std::uint64_t seed);
    /// A copy (an instantiated effect) has its own pool of the full capacity, so it allocates
    /// nothing while it plays either.
    ParticleEmitter(const ParticleEmitter& other);
    ParticleEmitter& operator=(const ParticleEmitter& other);
    ParticleEmitter(ParticleEmitter&&) noexcept = default;
    ParticleEmitter& operator=(ParticleEmitter&&) noexcept = default;

    /// Starts emission from the beginning of the first cycle (after the start delay); live
    /// particles stay. Playing again while playing restarts the cycle.
    void Play();
    /// Ends emission; live particles go on until their lifetime ends.
    void Stop();
    /// Removes every live particle; emission goes on as it was.
    void Clear();

    /// True from Play until Stop or, for a cycle that does not loop, its end.
    bool IsEmitting() const { return _emitting; }
    /// True while emitting or while any particle lives.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }
    /// The pool's size: `maxParticles`.
    std::size_t Capacity() const { return _capacity; }

    /// The colour of particles born from now on instead of the data's start colour; none
    /// goes back to the data's.
    void SetStartColor(std::optional<Color> color) { _startColorOverride = color; }
    std::optional<Color> StartColor() const { return _startColorOverride; }

    /// Advances live particles and emission by `deltaTime` seconds (negative counts as 0) with
    /// the emitter standing at `pose`, and refreshes Instances().
    void Simulate(float deltaTime, const EmitterPose& pose);

    /// The live particles as the renderer draws them, as of the last Simulate (worked out here,
    /// on the first read after it: nothing is written for effects that nothing draws).
    std::span<const ParticleInstance> Instances() const {
        if (_instancesDue) WriteInstances();
        return _instances;
    }
    const EmitterData& Data() const { return *_data; }

private:
    struct Particle {
        Vector3 position; // emitter space (local simulation) or world space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 0.0f;
        float rotation = 0.0f;
        Color color;
    };

    void AdvanceLiveParticles(float deltaTime, Vector3 gravity);
    void Emit(float deltaTime, const EmitterPose& pose, Vector3 gravity);
    void EmitRate(float window, float endAge, const EmitterPose& pose, Vector3 gravity);
    float SkippableTime(float remaining) const;
    /// Returns false when the pool is full.
    bool Spawn(float age, const EmitterPose& pose, Vector3 gravity);
    /// The share of velocity that damping leaves after `deltaTime`.
    float VelocityKept(float deltaTime) const;
    static void Integrate(Particle& particle, float deltaTime, Vector3 gravity, float velocityKept);
    Vector3 Gravity(const EmitterPose& pose) const;
    void WriteInstances() const;
    void ReservePool();

    const EmitterData* _data;
    std::size_t _capacity;
    Random _random;
    std::optional<Color> _startColorOverride;
    bool _emitting = false;
    float _delayLeft = 0.0f;
    float _cycleTime = 0.0f;
    float _rateAccumulator = 0.0f;
    std::vector<Particle> _particles;
    // The instances of the particles as the last Simulate left them, at its pose.
    mutable std::vector<ParticleInstance> _instances;
    mutable bool _instancesDue = false;
    EmitterPose _instancesPose;
};

} // namespace Platform
