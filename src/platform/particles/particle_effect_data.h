#pragma once
// A particle effect as designers write it (assets/particles/<Name>.json): a tree of emitters.
// Every emitter plays, stops and clears together with the emitter above it; a child's position
// and rotation are relative to its parent. Angles are degrees; times are seconds of game time.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/animation_curve.h"
#include "platform/animation/gradient.h"
#include "platform/math/vector3.h"
#include "platform/particles/particle_ranges.h"

namespace Platform {

/// Where particles are born and which way they start to move. Directions are in the emitter's
/// own space, whose +y is "up" for the cone and the box.
enum class EmissionShapeType {
    Point,  // at the emitter, in every direction
    Sphere, // inside a ball of `radius`, moving outwards from its centre
    Cone,   // on a disc of `radius` across +y, moving up and out within `angle` of +y
    Box,    // inside a box of `size` centred on the emitter, moving along +y
};

struct EmissionShape {
    EmissionShapeType type = EmissionShapeType::Point;
    float radius = 0.0f; // sphere, cone
    float angle = 0.0f;  // cone: half-angle of the opening, degrees
    Vector3 size{};      // box: full extents
};

/// Local: live particles move with the emitter. World: they stay where they were born.
enum class SimulationSpace { Local, World };

/// `count` particles at once, `time` seconds into every cycle of the emitter.
struct ParticleBurst {
    float time = 0.0f;
    std::int32_t count = 0;
};

struct EmitterData {
    float duration = 1.0f;     // length of one cycle, > 0
    bool looping = false;      // cycles repeat until stopped
    float startDelay = 0.0f;   // seconds from Play to the start of the first cycle
    float rateOverTime = 0.0f; // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    std::int32_t maxParticles = 0; // size of the emitter's pool; emission beyond it is dropped

    ParticleRange startLifetime = ParticleRange::Constant(1.0f);
    ParticleRange startSpeed = ParticleRange::Constant(0.0f);
    ParticleRange startSize = ParticleRange::Constant(1.0f);
    ParticleRange startRotation = ParticleRange::Constant(0.0f);
    ParticleColorRange startColor;
    bool inheritStartColor = false; // a child also takes the start colour set on the effect

    float gravityModifier = 0.0f; // multiple of the standard gravity pulling along -y (world)
    float damping = 0.0f;         // velocity loss per second: v *= exp(-damping * dt)
    EmissionShape shape;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Both over the particle's normalised age: 0 at birth, 1 at death.
    AnimationCurve sizeOverLifetime = AnimationCurve::Constant(0.0f, 1.0f, 1.0f); // multiplies the start size
    Gradient colorOverLifetime; // multiplies the start colour

    Vector3 position{}; // relative to the parent emitter (the effect for the root)
    Vector3 rotation{}; // Euler degrees, relative to the parent
    std::vector<EmitterData> children;
};

struct ParticleEffectData {
    std::string name; // the file's name without extension
    EmitterData root;
};

} // namespace Platform
