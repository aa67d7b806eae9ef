/*
 * Runs a particle emitter's clock and pool one time step at a time. Simulate advances the live
 * particles first and emits afterwards, because Spawn already carries a newborn to the end of the
 * step and a second advance would age it twice. Emission shares the delay left, the time in the
 * cycle and the fraction of a particle owed, all of which Play resets. Instances are built later,
 * on the first read, from the pose Simulate stored.
 */
#include "platform/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/particles/emission_shape.h"

namespace Platform {
namespace {

constexpr float StandardGravity = 9.81f;

} // namespace

ParticleEmitter::ParticleEmitter(const EmitterData& data, std::uint64_t seed)
    : _data(&data), _capacity(static_cast<std::size_t>(std::max(data.maxParticles, 0))), _random(seed) {
    ReservePool();
}

ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : _data(other._data), _capacity(other._capacity), _random(other._random),
      _startColorOverride(other._startColorOverride), _emitting(other._emitting), _delayLeft(other._delayLeft),
      _cycleTime(other._cycleTime), _rateAccumulator(other._rateAccumulator), _instancesPose(other._instancesPose) {
    // A copied vector need not keep the source's capacity, so the full pool is reserved before the
    // particles are assigned.
    ReservePool();
    _particles.assign(other._particles.begin(), other._particles.end());
    // Reading through Instances() writes any pending instances first, so the copy can start with
    // _instancesDue false.
    const std::span<const ParticleInstance> instances = other.Instances();
    _instances.assign(instances.begin(), instances.end());
}

ParticleEmitter& ParticleEmitter::operator=(const ParticleEmitter& other) {
    if (this != &other) *this = ParticleEmitter(other);
    return *this;
}

void ParticleEmitter::ReservePool() {
    _particles.reserve(_capacity);
    _instances.reserve(_capacity);
}

void ParticleEmitter::Play() {
    _emitting = true;
    _delayLeft = _data->startDelay;
    _cycleTime = 0.0f;
    _rateAccumulator = 0.0f;
}

void ParticleEmitter::Stop() { _emitting = false; }

void ParticleEmitter::Clear() {
    _particles.clear();
    _instances.clear();
    _instancesDue = false;
}

void ParticleEmitter::Simulate(float deltaTime, const EmitterPose& pose) {
    if (!(deltaTime > 0.0f)) deltaTime = 0.0f;
    if (IsAlive()) {
        Vector3 gravity = Gravity(pose);
        AdvanceLiveParticles(deltaTime, gravity);
        if (_emitting) Emit(deltaTime, pose, gravity);
    }
    _instancesPose = pose;
    _instancesDue = true;
}

Vector3 ParticleEmitter::Gravity(const EmitterPose& pose) const {
    Vector3 world{0.0f, -StandardGravity * _data->gravityModifier, 0.0f};
    if (_data->simulationSpace == SimulationSpace::World || world == Vector3::zero()) return world;
    Vector3 local = Quaternion::Inverse(pose.rotation) * world;
    // Local velocities are in emitter space, so gravity is divided by the scale: with no rotation
    // and a scale.y of 2, -9.81 becomes -4.905. An axis scaled to 0 gets no gravity instead of a
    // division by zero.
    auto unscale = [](float value, float scale) { return scale != 0.0f ? value / scale : 0.0f; };
    return {unscale(local.x, pose.scale.x), unscale(local.y, pose.scale.y),
            unscale(local.z, pose.scale.z)};
}

float ParticleEmitter::VelocityKept(float deltaTime) const {
    // Exponential decay multiplies across steps, so two steps of 0.1 s keep the same share as one
    // of 0.2 s.
    return _data->damping > 0.0f ? std::exp(-_data->damping * deltaTime) : 1.0f;
}

void ParticleEmitter::Integrate(Particle& particle, float deltaTime, Vector3 gravity,
                                float velocityKept) {
    particle.velocity += gravity * deltaTime;
    particle.velocity *= velocityKept;
    particle.position += particle.velocity * deltaTime;
}

void ParticleEmitter::AdvanceLiveParticles(float deltaTime, Vector3 gravity) {
    float velocityKept = VelocityKept(deltaTime);
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.age += deltaTime;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap and i stays put so that it is examined too; pool
            // order is not kept.
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        Integrate(particle, deltaTime, gravity, velocityKept);
        ++i;
    }
}

float ParticleEmitter::SkippableTime(float remaining) const {
    // Whatever a looping emitter would emit earlier than the longest lifetime before the end of
    // the step is dead by then: whole cycles of it can be passed over without drawing.
    float dead = remaining - _data->startLifetime.max - _data->duration;
    if (!_data->looping || dead <= 0.0f) return 0.0f;
    // With a duration of 1, a longest lifetime of 0.5 and 10 s remaining, dead is 8.5 and 8 s are
    // skipped. Whole cycles leave _cycleTime valid.
    return std::floor(dead / _data->duration) * _data->duration;
}

void ParticleEmitter::Emit(float deltaTime, const EmitterPose& pose, Vector3 gravity) {
    float elapsed = std::min(deltaTime, _delayLeft);
    _delayLeft -= elapsed;
    if (float skipped = SkippableTime(deltaTime - elapsed); skipped > 0.0f) {
        elapsed += skipped;
        // Keeps the fraction that emitting through the skipped time would have left: 0.25 owed
        // plus 2.5 per second over 3 s is 7.75, so 0.75 stays.
        _rateAccumulator = std::fmod(_rateAccumulator + _data->rateOverTime * skipped, 1.0f);
    }
    while (_emitting && elapsed < deltaTime) {
        float remaining = deltaTime - elapsed;
        float toCycleEnd = _data->duration - _cycleTime;
        bool reachesEnd = remaining >= toCycleEnd;
        float window = reachesEnd ? toCycleEnd : remaining;
        // Uses the duration itself, since _cycleTime + window could round to just below it and
        // miss a late burst.
        float windowEnd = reachesEnd ? _data->duration : _cycleTime + window;
        // What a particle born at the window's start has aged by the end of the step.
        float endAge = deltaTime - elapsed;

        for (const ParticleBurst& burst : _data->bursts) {
            // The window is half open, so a burst on the border of two windows fires once, in the
            // later one.
            if (burst.time < _cycleTime || burst.time >= windowEnd) continue;
            for (std::int32_t n = 0; n < burst.count; ++n)
                if (!Spawn(endAge - (burst.time - _cycleTime), pose, gravity)) break;
        }
        EmitRate(window, endAge, pose, gravity);

        if (reachesEnd) {
            elapsed += toCycleEnd;
            _cycleTime = 0.0f;
            if (!_data->looping) _emitting = false;
        } else {
            elapsed = deltaTime;
            _cycleTime = windowEnd;
        }
    }
}

void ParticleEmitter::EmitRate(float window, float endAge, const EmitterPose& pose, Vector3 gravity) {
    float rate = _data->rateOverTime;
    if (rate <= 0.0f) return;
    float before = _rateAccumulator;
    // With 0.5 owed, a rate of 10 and a window of 0.25 s, total is 3: three births, 0.05, 0.15 and
    // 0.25 s into the window, and nothing carried over.
    float total = before + rate * window;
    float due = std::floor(total);
    // Stored before the loop, so births dropped by a full pool are not made up later.
    _rateAccumulator = total - due;
    // The k-th particle of the window is born when the accumulator crosses k.
    for (float k = 1.0f; k <= due; k += 1.0f)
        if (!Spawn(endAge - (k - before) / rate, pose, gravity)) return;
}

bool ParticleEmitter::Spawn(float age, const EmitterPose& pose, Vector3 gravity) {
    if (_particles.size() >= _capacity) return false;
    const EmitterData& data = *_data;
    EmissionPoint point = SampleEmissionShape(data.shape, _random);
    float speed = data.startSpeed.Draw(_random);
    float lifetime = data.startLifetime.Draw(_random);
    float size = data.startSize.Draw(_random);
    float rotation = data.startRotation.Draw(_random);
    Color color = _startColorOverride ? *_startColorOverride : data.startColor.Draw(_random);
    age = std::max(age, 0.0f);
    if (age >= lifetime) return true; // born and gone within this step

    Particle particle{point.position, point.direction * speed, age, lifetime, size, rotation, color};
    if (data.simulationSpace == SimulationSpace::World) {
        particle.position = pose.TransformPoint(particle.position);
        particle.velocity = pose.TransformVector(particle.velocity);
        // World particles take the emitter's scale at birth and keep it; local ones get the
        // current scale in WriteInstances.
        particle.size *= pose.SizeScale();
    }
    Integrate(particle, age, gravity, VelocityKept(age));
    _particles.push_back(particle);
    return true;
}

void ParticleEmitter::WriteInstances() const {
    const EmitterPose& pose = _instancesPose;
    _instancesDue = false;
    _instances.clear();
    bool local = _data->simulationSpace == SimulationSpace::Local;
    float sizeScale = local ? pose.SizeScale() : 1.0f;
    for (const Particle& particle : _particles) {
        // Stored particles satisfy 0 <= age < lifetime, so t stays below 1 and the division is
        // never by zero.
        float t = particle.age / particle.lifetime;
        _instances.push_back({local ? pose.TransformPoint(particle.position) : particle.position,
                              particle.size * sizeScale * _data->sizeOverLifetime.Evaluate(t),
                              particle.rotation, particle.color * _data->colorOverLifetime.Evaluate(t)});
    }
}

} // namespace Platform
