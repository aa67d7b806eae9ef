/*
 * Plays particle effects built in code, in fixed time steps, and checks what their emitters hold
 * afterwards. Each test fills an EmitterData tree, wraps it with EffectOf and drives a
 * ParticleEffect through Play and Simulate. Results are read per emitter, with the root at index 0
 * and its children after it. Step lengths, rates and lifetimes decide the expected counts, so
 * changing one of them means working the numbers out again.
 */
#include "platform/particles/particle_effect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/allocation_counter.h"
#include "particle_test_data.h"

namespace {

using namespace Platform;
using TestSupport::EffectOf;
using TestSupport::LongLivedEmitter;

void Advance(ParticleEffect& effect, float deltaTime, int frames) {
    for (int i = 0; i < frames; ++i) effect.Simulate(deltaTime);
}

// A root with one burst and a delayed child that bursts too.
EmitterData ParentWithChild() {
    EmitterData root = LongLivedEmitter(0.5f, 10);
    root.bursts = {{0, 2}};
    EmitterData child = LongLivedEmitter(0.5f, 10);
    child.startDelay = 0.25f;
    child.bursts = {{0, 3}};
    child.position = {0, 1, 0};
    root.children.push_back(child);
    return root;
}

TEST(ParticleEffect, ChildrenPlayStopAndClearWithTheirParent) {
    ParticleEffect effect(EffectOf(ParentWithChild()), 1);
    ASSERT_EQ(effect.Emitters().size(), 2u);
    EXPECT_FALSE(effect.IsAlive());

    effect.Play();
    Advance(effect, 0.125f, 1);
    EXPECT_EQ(effect.Emitters()[0].ParticleCount(), 2u);
    EXPECT_EQ(effect.Emitters()[1].ParticleCount(), 0u); // still in its delay
    // Three steps make 0.375 s, past the child's delay of 0.25 s, so its burst of 3 joins the
    // root's 2.
    Advance(effect, 0.125f, 2);
    EXPECT_EQ(effect.Emitters()[1].ParticleCount(), 3u);
    EXPECT_EQ(effect.ParticleCount(), 5u);

    // Clear removes the particles and Stop ends the emission; after both, nothing is left to keep
    // the effect alive.
    effect.Clear();
    EXPECT_EQ(effect.ParticleCount(), 0u);
    effect.Stop();
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_FALSE(effect.IsAlive());

    effect.Play();
    // Stop also comes before the first Simulate, so the root's burst at time 0 is not released
    // either and the total stays 0.
    effect.Stop(); // the child never gets past its delay
    Advance(effect, 0.125f, 4);
    EXPECT_EQ(effect.ParticleCount(), 0u);
}

TEST(ParticleEffect, LocalParticlesFollowTheEffectAndWorldParticlesStayBehind) {
    EmitterData local = ParentWithChild();
    EmitterData world = local;
    world.simulationSpace = SimulationSpace::World;
    // The space is set per emitter, so the child needs it as well as the root.
    world.children[0].simulationSpace = SimulationSpace::World;

    for (const EmitterData& data : {local, world}) {
        bool isLocal = data.simulationSpace == SimulationSpace::Local;
        ParticleEffect effect(EffectOf(data), 1);
        effect.SetPose({{0, 0, 5}, Quaternion::identity(), Vector3::one()});
        effect.Play();
        // The 0.375 s also take the child past its delay, so both emitters hold a particle before
        // the effect is moved.
        Advance(effect, 0.125f, 3); // particles of speed 0 at their emitters
        effect.SetPose({{0, 0, 10}, Quaternion::Euler(0, 0, 90), Vector3::one()});
        Advance(effect, 0.125f, 1);

        Vector3 root = effect.Emitters()[0].Instances()[0].position;
        Vector3 child = effect.Emitters()[1].Instances()[0].position;
        Vector3 expectedRoot = isLocal ? Vector3{0, 0, 10} : Vector3{0, 0, 5};
        // The child stands 1 up from the root; turned 90 degrees about z, up points to -x.
        Vector3 expectedChild = isLocal ? Vector3{-1, 0, 10} : Vector3{0, 1, 5};
        EXPECT_NEAR(Vector3::Distance(root, expectedRoot), 0.0f, 1e-5f) << (isLocal ? "local" : "world");
        EXPECT_NEAR(Vector3::Distance(child, expectedChild), 0.0f, 1e-5f)
            << (isLocal ? "local" : "world");
    }
}

TEST(ParticleEffect, StartColourGoesToTheRootAndToChildrenThatInheritIt) {
    const Color own{0.2f, 0.2f, 0.2f, 1.0f};
    const Color painted{1.0f, 0.0f, 0.0f, 1.0f};
    EmitterData root = LongLivedEmitter(1, 10);
    root.looping = true;
    // Eight a second in steps of 0.125 s is one particle per step, so a particle's index tells in
    // which step it was born.
    root.rateOverTime = 8;
    root.startColor = ParticleColorRange::Constant(own);
    EmitterData inheriting = root;
    inheriting.inheritStartColor = true;
    EmitterData keeping = root;
    // Both copies were taken before this line, so neither has children of its own. The emitters
    // are 0 for the root, 1 for the inheriting child and 2 for the one that keeps its colour.
    root.children = {inheriting, keeping};

    ParticleEffect effect(EffectOf(root), 1);
    effect.Play();
    Advance(effect, 0.125f, 1);
    effect.SetStartColor(painted);
    Advance(effect, 0.125f, 1);
    auto colorOf = [&](std::size_t emitter, std::size_t particle) {
        return effect.Emitters()[emitter].Instances()[particle].color;
    };
    EXPECT_EQ(colorOf(0, 0), own); // born before the change
    EXPECT_EQ(colorOf(0, 1), painted);
    EXPECT_EQ(colorOf(1, 1), painted);
    EXPECT_EQ(colorOf(2, 1), own);

    effect.ResetStartColor();
    Advance(effect, 0.125f, 1);
    // Index 2 is the particle of the third step, the first one born after the reset.
    EXPECT_EQ(colorOf(0, 2), own);
}

TEST(ParticleEffect, SameSeedReplaysTheSameParticlesAndAnotherSeedDoesNot) {
    // With lifetimes of 100 s nothing dies in the run. 1.5 s at 40 a second plus a burst of 8 asks
    // for at least 68 particles, so the pool of 64 fills whatever the seed, and runs of different
    // seeds have equal sizes.
    EmitterData data = LongLivedEmitter(0.5f, 64);
    data.looping = true;
    data.rateOverTime = 40;
    data.bursts = {{0, 8}};
    data.startSpeed = {1.0f, 3.0f};
    data.startSize = {0.1f, 0.4f};
    data.startRotation = {0.0f, 360.0f};
    data.startColor = {Color::red(), Color::blue()};
    data.shape = {EmissionShapeType::Cone, 0.5f, 30.0f, {}};
    data.gravityModifier = 0.5f;
    data.damping = 1.0f;
    auto effectData = EffectOf(data);

    // Builds a new effect on each call, so the seed is the only thing that differs between runs.
    // The instances are copied out because the effect is gone once the lambda returns.
    auto positions = [&](std::uint64_t seed) {
        ParticleEffect effect(effectData, seed);
        effect.Play();
        Advance(effect, 1.0f / 60.0f, 90);
        std::vector<ParticleInstance> result;
        for (const ParticleInstance& p : effect.Emitters()[0].Instances()) result.push_back(p);
        return result;
    };
    std::vector<ParticleInstance> first = positions(7);
    std::vector<ParticleInstance> again = positions(7);
    std::vector<ParticleInstance> other = positions(8);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, again[i].position);
        EXPECT_EQ(first[i].size, again[i].size);
        EXPECT_EQ(first[i].rotation, again[i].rotation);
        EXPECT_EQ(first[i].color, again[i].color);
    }
    ASSERT_EQ(first.size(), other.size());
    EXPECT_NE(first[0].position, other[0].position);
}

TEST(ParticleEffect, SteadyPlayNeverAllocates) {
    EmitterData root = LongLivedEmitter(0.5f, 100);
    root.looping = true;
    root.rateOverTime = 400; // more than the pool holds: it stays full
    // Lifetimes averaging about 0.4 s at 400 a second would need some 160 particles at once, well
    // over the limit of 100.
    root.startLifetime = {0.2f, 0.6f};
    root.startSpeed = {1.0f, 2.0f};
    root.shape = {EmissionShapeType::Sphere, 1.0f, 0.0f, {}};
    root.children.push_back(root);
    ParticleEffect effect(EffectOf(root), 3);
    effect.Play();

    // The fullest single emitter, not the sum of both. Reaching 100 shows that the allocation
    // count was taken with a pool filled to its limit.
    std::size_t most = 0;
    // Starts after the effect is built and playing, so setting up its pools is not counted.
    TestSupport::AllocationScope counter;
    for (int frame = 0; frame < 240; ++frame) {
        effect.SetPose({{0, 0, frame * 0.1f}, Quaternion::identity(), Vector3::one()});
        effect.Simulate(1.0f / 60.0f);
        for (const ParticleEmitter& emitter : effect.Emitters())
            most = std::max(most, emitter.Instances().size());
        // The restart is counted as well: emptying the pools and filling them again has to reuse
        // their memory.
        if (frame == 120) {
            effect.Stop();
            effect.Clear();
            effect.SetStartColor(Color::green());
            effect.Play();
        }
    }
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(most, 100u);

    // An instantiated object holds a copy of its template's idle effect: it keeps the full pool.
    const ParticleEffect idle(EffectOf(root), 3);
    // Copying a std::vector need not keep its spare capacity, so an effect copied while empty
    // could come out without room. One second at 400 a second makes the copy fill up, which would
    // show such a loss as allocations.
    ParticleEffect copy = idle;
    copy.Play();
    TestSupport::AllocationScope copied;
    for (int frame = 0; frame < 60; ++frame) copy.Simulate(1.0f / 60.0f);
    EXPECT_EQ(copied.Count(), 0u) << "a copy fills its pool without growing it";
}

} // namespace
