// Simulating a full particle pool (1000 particles: ageing, gravity, damping, curves, gradient,
// instance output) beside the bare loop that only ages and moves the same number of particles,
// in one run.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/particles/particle_effect.h"

namespace {

using namespace Platform;

// Measures what a full particle effect costs per frame against the least work that moving
// particles needs. The bare loop integrates a plain array, while the other benchmark warms up a
// ParticleEffect built by FullPoolEffect and then times Simulate. Both report items per second, so
// they compare per particle.
constexpr int PoolSize = 1000;
constexpr float Frame = 1.0f / 60.0f;
constexpr int WarmUpFrames = 120;

std::shared_ptr<const ParticleEffectData> FullPoolEffect() {
    EmitterData data;
    data.duration = 1.0f;
    // Emission lasts 1 s per cycle and the warm-up alone simulates 120 / 60 = 2 s, so without
    // looping the pool would run dry.
    data.looping = true;
    data.maxParticles = PoolSize;
    // Even at the shortest lifetime, 4000 × 0.5 = 2000 particles would be alive, twice the cap.
    data.rateOverTime = 4000.0f;  // keeps the pool full
    data.startLifetime = {0.5f, 1.0f};
    data.startSpeed = {1.0f, 3.0f};
    data.startSize = {0.1f, 0.3f};
    data.startRotation = {0.0f, 360.0f};
    data.startColor = {Color::red(), Color::yellow()};
    data.gravityModifier = 0.5f;
    data.damping = 1.0f;
    data.shape = {EmissionShapeType::Cone, 0.5f, 30.0f, {}};
    data.simulationSpace = SimulationSpace::World;
    constexpr auto Linear = CurveInterpolation::Linear;
    data.sizeOverLifetime = AnimationCurve({{0.0f, 0.5f, 0, 0, Linear}, {0.5f, 1.0f, 0, 0, Linear}, {1.0f, 0.0f, 0, 0, Linear}});
    data.colorOverLifetime = Gradient({{Color::white(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    return std::make_shared<const ParticleEffectData>(ParticleEffectData{"Bench", data});
}

void BM_BareParticleLoop(benchmark::State& state) {
    struct Bare {
        Vector3 position, velocity;
        float age;
    };
    std::vector<Bare> particles(PoolSize, Bare{{}, {0, 1, 0}, 0});
    const Vector3 gravity{0, -4.9f, 0};
    for (auto _ : state) {
        for (Bare& p : particles) {
            p.age += Frame;
            // Velocity is updated before position, so each move already includes this frame's
            // gravity.
            p.velocity += gravity * Frame;
            p.position += p.velocity * Frame;
        }
        benchmark::DoNotOptimize(particles.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * PoolSize);
}
BENCHMARK(BM_BareParticleLoop);

void BM_ParticleEffectFullPool(benchmark::State& state) {
    ParticleEffect effect(FullPoolEffect(), 1);
    effect.Play();
    for (int i = 0; i < WarmUpFrames; ++i) effect.Simulate(Frame);
    for (auto _ : state) {
        effect.Simulate(Frame);
        benchmark::DoNotOptimize(effect.Emitters()[0].Instances().data());
    }
    // Uses the particle count at the end for all iterations, which holds only while the pool stays
    // full.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(effect.ParticleCount()));
    state.counters["particles"] = static_cast<double>(effect.ParticleCount());
}
BENCHMARK(BM_ParticleEffectFullPool);

} // namespace

BENCHMARK_MAIN();
