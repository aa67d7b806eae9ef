/*
 * Checks a single emitter: how many particles it has after a given number of steps, when it stops
 * emitting, and how curves change size and colour with age. Each test fills in emitter data,
 * builds an emitter from it, calls Play and then advances it in fixed steps. A step may cover
 * several births, bursts or even cycles, and particles born inside it age by what is left of it.
 * Emitting and being alive are separate states, since live particles outlast the end of emission.
 */
#include "platform/particles/particle_emitter.h"

#include <gtest/gtest.h>

#include "particle_test_data.h"

namespace {

using namespace Platform;
using TestSupport::LongLivedEmitter;

void Advance(ParticleEmitter& emitter, float deltaTime, int frames) {
    // The pose is the default one in each step, as these tests look at counts, sizes and colours
    // but not at positions.
    for (int i = 0; i < frames; ++i) emitter.Simulate(deltaTime, EmitterPose{});
}

// One row of the table below: the emitter settings, then how far to run it, then the number of
// live particles expected at the end. The simulated time is deltaTime times frames.
struct EmissionCase {
    const char* name;
    float duration;
    bool looping;
    float startDelay;
    float rate;
    std::vector<ParticleBurst> bursts;
    std::int32_t maxParticles;
    float lifetime;
    float deltaTime;
    int frames;
    std::size_t expected;
};

// A step includes its start but not its end for bursts: four steps of 0.125 stop at 0.5 without
// firing the burst placed there, and the fifth fires it. Lifetimes end as soon as the age reaches
// them, so a particle that lives 0.5 seconds is present after three such steps and gone after
// four.
TEST(ParticleEmitter, BurstsRatesDelaysAndLifetimesGiveTheExpectedCounts) {
    // Longer than any row runs, so particles with this lifetime are never lost and the count
    // equals the births.
    constexpr float Long = 100.0f;
    // clang-format off
    const EmissionCase cases[] = {
        // name                                          cycle  loop   delay rate  bursts                max life  step    frames, count
        {"a burst at the start fires on the first step", 1,     false, 0,    0,    {{0, 10}},            50, Long, 0.125f, 1, 10},
        {"a later burst waits for a step to reach it",   1,     false, 0,    0,    {{0.5f, 4}},          50, Long, 0.125f, 4, 0},
        {"a later burst fires when reached",             1,     false, 0,    0,    {{0.5f, 4}},          50, Long, 0.125f, 5, 4},
        {"the rate spreads evenly over the steps",       1,     false, 0,    8,    {},                   50, Long, 0.125f, 4, 4},
        {"a cycle that does not loop emits once",        1,     false, 0,    8,    {{0, 2}},             50, Long, 0.25f,  8, 10},
        {"a looping cycle repeats its bursts",           0.5f,  true,  0,    0,    {{0, 3}, {0.25f, 3}}, 50, Long, 0.125f, 8, 12},
        {"one long step emits what short ones do",       0.5f,  true,  0,    8,    {{0, 1}},             50, Long, 1.0f,   1, 10},
        {"the start delay holds emission back",          1,     false, 0.5f, 0,    {{0, 5}},             50, Long, 0.25f,  2, 0},
        {"emission begins after the delay",              1,     false, 0.5f, 0,    {{0, 5}},             50, Long, 0.25f,  3, 5},
        {"the pool caps the count",                      1,     true,  0,    1000, {},                   20, Long, 0.125f, 4, 20},
        {"particles live until their lifetime ends",     0.25f, false, 0,    0,    {{0, 4}},             50, 0.5f, 0.125f, 3, 4},
        {"particles die when their lifetime ends",       0.25f, false, 0,    0,    {{0, 4}},             50, 0.5f, 0.125f, 4, 0},
        {"births in a long step age by its rest",        0.5f,  true,  0,    8,    {},                   50, 0.1f, 1.0f,   1, 1},
    };
    // clang-format on
    for (const EmissionCase& c : cases) {
        EmitterData data = LongLivedEmitter(c.duration, c.maxParticles);
        data.looping = c.looping;
        data.startDelay = c.startDelay;
        data.rateOverTime = c.rate;
        data.bursts = c.bursts;
        // Replaces the long lifetime set by the helper, since some rows need particles to die.
        data.startLifetime = ParticleRange::Constant(c.lifetime);
        ParticleEmitter emitter(data, 1);
        emitter.Play();
        // For the looping row with two bursts, 8 steps of 0.125 make 1 second, which is two cycles
        // of 0.5, so 2 * (3 + 3) = 12. In the last row, births come at 0.125, 0.25 and so on up to
        // 1.0; with a lifetime of 0.1 only the one at the very end of the step survives.
        Advance(emitter, c.deltaTime, c.frames);
        EXPECT_EQ(emitter.ParticleCount(), c.expected) << c.name;
    }
}

TEST(ParticleEmitter, StopEndsEmissionAndLetsLiveParticlesDie) {
    EmitterData data = LongLivedEmitter(0.5f, 50);
    data.looping = true;
    data.rateOverTime = 8;
    data.startLifetime = ParticleRange::Constant(1.0f);
    ParticleEmitter emitter(data, 1);
    emitter.Play();
    // One particle is born at the end of each step, so 8 are alive after 1 second, the oldest aged
    // 0.875.
    Advance(emitter, 0.125f, 8);
    ASSERT_TRUE(emitter.IsEmitting());
    std::size_t live = emitter.ParticleCount();
    ASSERT_GT(live, 0u);

    emitter.Stop();
    // This step brings the oldest particle to its lifetime of 1 second and adds no new one, so the
    // count falls while the others live on.
    Advance(emitter, 0.125f, 1);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_LT(emitter.ParticleCount(), live);
    EXPECT_TRUE(emitter.IsAlive());
    // Another second is enough for the youngest particle to die too, and only then is the emitter
    // no longer alive.
    Advance(emitter, 0.125f, 8);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitter, CycleThatDoesNotLoopEndsByItselfAndPlayStartsItAgain) {
    EmitterData data = LongLivedEmitter(0.25f, 50);
    data.bursts = {{0, 3}};
    ParticleEmitter emitter(data, 1);
    emitter.Play();
    // Two steps reach the duration of 0.25 exactly, which already ends emission. The burst lives
    // on because of its long lifetime.
    Advance(emitter, 0.125f, 2);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_TRUE(emitter.IsAlive());

    emitter.Play(); // live particles stay, the burst comes again
    Advance(emitter, 0.125f, 1);
    EXPECT_EQ(emitter.ParticleCount(), 6u);

    emitter.Clear();
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    EXPECT_TRUE(emitter.Instances().empty());
    // Clear leaves emission running: the second cycle is only at 0.125 of its 0.25 seconds.
    EXPECT_TRUE(emitter.IsEmitting());
}

TEST(ParticleEmitter, InstancesFollowTheCurvesOverLifetime) {
    EmitterData data = LongLivedEmitter(1, 1);
    data.bursts = {{0, 1}};
    data.startLifetime = ParticleRange::Constant(1.0f);
    data.startSize = ParticleRange::Constant(2.0f);
    data.startColor = ParticleColorRange::Constant({1.0f, 0.5f, 1.0f, 1.0f});
    EmitterData withCurves = data;
    withCurves.sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    withCurves.colorOverLifetime =
        Gradient({{Color::white(), 0.0f}, {{0.0f, 1.0f, 1.0f, 1.0f}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // Curves multiply the start values. Halfway through life both size and alpha curves give 0.5,
    // so size 2 becomes 1 and alpha 1 becomes 0.5. Red fades from 1 to 0 and is halved as well,
    // while the green factor stays 1 and keeps the start value of 0.5.
    const struct {
        const char* name;
        const EmitterData& data;
        ParticleInstance halfway;
    } cases[] = {
        {"without curves the start values stay", data, {{}, 2.0f, 0.0f, {1.0f, 0.5f, 1.0f, 1.0f}}},
        {"curves scale them by the age", withCurves, {{}, 1.0f, 0.0f, {0.5f, 0.5f, 1.0f, 0.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleEmitter emitter(c.data, 1);
        emitter.Play();
        // The burst fires at the start of the step and ages by all of it, so a single step of 0.5
        // puts the particle at half its lifetime of 1 second.
        Advance(emitter, 0.5f, 1);
        ASSERT_EQ(emitter.Instances().size(), 1u);
        const ParticleInstance& half = emitter.Instances()[0];
        EXPECT_FLOAT_EQ(half.size, c.halfway.size);
        EXPECT_FLOAT_EQ(half.color.r, c.halfway.color.r);
        EXPECT_FLOAT_EQ(half.color.g, c.halfway.color.g);
        EXPECT_FLOAT_EQ(half.color.b, c.halfway.color.b);
        EXPECT_FLOAT_EQ(half.color.a, c.halfway.color.a);
    }
}

TEST(ParticleEmitter, NegativeOrNotANumberStepsAdvanceNothing) {
    EmitterData data = LongLivedEmitter(1, 10);
    data.rateOverTime = 8;
    ParticleEmitter emitter(data, 1);
    emitter.Play();
    // NaN needs its own case because each ordered comparison with it is false, so a plain check
    // for a step below zero would let it through.
    for (float step : {-1.0f, std::numeric_limits<float>::quiet_NaN()})
        emitter.Simulate(step, EmitterPose{});
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    // Exactly one birth, 8 * 0.125, shows that the refused steps neither moved the time back nor
    // left NaN in it.
    Advance(emitter, 0.125f, 1);
    EXPECT_EQ(emitter.ParticleCount(), 1u);
}

} // namespace
