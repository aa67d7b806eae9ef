/*
 * Checks how JSON documents become particle effect data, which errors bad documents give, and
 * whether the effects in the assets folder work when played. Most tests pass JSON built in memory
 * straight to the parser through Parse. The last one goes through the resource loader instead,
 * simulates each listed effect for a while, stops it and waits for its particles to die. Parsing
 * errors arrive as ParticleEffectError, whose text starts with the file path and then names the
 * field.
 */
#include "platform/particles/particle_effect_loader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/particles/particle_effect.h"
#include "platform/resources/temporary_assets.h"

namespace {

using namespace Platform;
using nlohmann::json;

// The parser gets the document as ready JSON; this path comes back as the prefix of its error
// messages.
constexpr const char* File = "assets/particles/Test.json";

// The last argument becomes the name of the effect.
ParticleEffectData Parse(const json& document) { return ParseParticleEffect(document, File, "Test"); }

TEST(ParticleEffectLoader, ReadsEveryFieldOfAnEmitterTree) {
    ParticleEffectData effect = Parse(json::parse(R"({
        "duration": 2, "looping": true, "startDelay": 0.5, "rateOverTime": 12, "maxParticles": 40,
        "bursts": [{"time": 0, "count": 5}, {"time": 1.5, "count": 3}],
        "startLifetime": {"min": 0.5, "max": 1}, "startSpeed": 3, "startSize": {"min": 0.1, "max": 0.2},
        "startRotation": {"min": 0, "max": 360}, "startColor": {"min": "#FF000080", "max": [0, 0, 1]},
        "gravityModifier": -0.5, "damping": 2, "simulationSpace": "world",
        "shape": {"type": "cone", "radius": 0.3, "angle": 25},
        "sizeOverLifetime": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
        "colorOverLifetime": {"colorKeys": [{"time": 0, "color": "#FFFFFF"}], "alphaKeys": [{"time": 1, "alpha": 0}]},
        "children": [{"duration": 1, "maxParticles": 0, "position": [0, 1, 0], "rotation": [90, 0, 0],
                      "inheritStartColor": true, "shape": {"type": "box", "size": [1, 2, 3]}}]
    })"));
    const EmitterData& root = effect.root;
    EXPECT_EQ(effect.name, "Test");
    EXPECT_EQ(root.duration, 2.0f);
    EXPECT_TRUE(root.looping);
    EXPECT_EQ(root.startDelay, 0.5f);
    EXPECT_EQ(root.rateOverTime, 12.0f);
    EXPECT_EQ(root.maxParticles, 40);
    // ASSERT ends the test here on a wrong size, so the indexing below cannot run past the end.
    ASSERT_EQ(root.bursts.size(), 2u);
    EXPECT_EQ(root.bursts[1].time, 1.5f);
    EXPECT_EQ(root.bursts[1].count, 3);
    EXPECT_EQ(root.startLifetime, (ParticleRange{0.5f, 1.0f}));
    // A bare number is accepted where a range is expected and gives a constant range.
    EXPECT_EQ(root.startSpeed, ParticleRange::Constant(3.0f));
    // The last hex pair is the alpha: 80 is 128 in decimal, hence 128 / 255.
    EXPECT_EQ(root.startColor.min, (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    // The array form works too, and three components are enough.
    EXPECT_EQ(root.startColor.max, Color::blue());
    EXPECT_EQ(root.gravityModifier, -0.5f);
    EXPECT_EQ(root.damping, 2.0f);
    EXPECT_EQ(root.simulationSpace, SimulationSpace::World);
    EXPECT_EQ(root.shape.type, EmissionShapeType::Cone);
    EXPECT_EQ(root.shape.angle, 25.0f);
    // The curve falls from 1 at time 0 to 0 at time 1, so a quarter of the way gives 0.75.
    EXPECT_EQ(root.sizeOverLifetime.Evaluate(0.25f), 0.75f);
    // Each track has a single key, which holds on both sides: the colour stays white, and the
    // alpha key at time 1 already gives 0 at time 0.5.
    EXPECT_EQ(root.colorOverLifetime.Evaluate(0.5f), (Color{1.0f, 1.0f, 1.0f, 0.0f}));
    ASSERT_EQ(root.children.size(), 1u);
    const EmitterData& child = root.children[0];
    EXPECT_EQ(child.position, (Vector3{0, 1, 0}));
    EXPECT_EQ(child.rotation, (Vector3{90, 0, 0}));
    EXPECT_TRUE(child.inheritStartColor);
    EXPECT_EQ(child.shape.size, (Vector3{1, 2, 3}));
    EXPECT_EQ(child.simulationSpace, SimulationSpace::Local); // the default
}

// Nested fields are named by their full path with zero-based indices, such as
// children[0].startLifetime, so the author of an effect can find the place.
TEST(ParticleEffectLoader, ErrorsNameTheFileAndTheField) {
    struct Case {
        const char* document;
        const char* message;
    };
    // Many documents set maxParticles to 0 because startLifetime may then be left out, which keeps
    // them short and leaves one error to report. Limits are tested close to the edge where that
    // matters: a burst at time 1 in a cycle of duration 1 is refused, since its time must be
    // strictly less than the duration.
    const Case cases[] = {
        {R"([1])", "the effect must be a JSON object"},
        {R"({"maxParticles": 1, "startLifetime": 1})", "duration is missing"},
        {R"({"duration": 1, "maxParticles": 1})", "startLifetime is missing"},
        {R"({"duration": 1, "maxParticles": 0, "startSped": 1})",
         "the effect has the unknown field \"startSped\""},
        {R"({"duration": 0, "maxParticles": 0})", "duration must be >= 0.01"},
        {R"({"duration": 1, "maxParticles": 2.5})", "maxParticles must be a whole number"},
        {R"({"duration": 1, "maxParticles": 1, "startLifetime": 0})", "startLifetime must be > 0"},
        {R"({"duration": 1, "maxParticles": 1, "startLifetime": {"min": 2, "max": 1}})",
         "startLifetime min must be <= max"},
        {R"({"duration": 1, "maxParticles": 5, "startLifetime": 1, "bursts": [{"time": 1, "count": 1}]})",
         "bursts[0].time must be < duration (1)"},
        {R"({"duration": 1, "maxParticles": 5, "startLifetime": 1, "bursts": [{"time": 0, "count": 6}]})",
         "bursts[0].count must be <= maxParticles (5)"},
        {R"({"duration": 1, "maxParticles": 0, "startColor": "#12345"})", "startColor must be a colour"},
        {R"({"duration": 1, "maxParticles": 0, "startColor": [1, 2, 0]})", "startColor[1] must be <= 1"},
        {R"({"duration": 1, "maxParticles": 0, "shape": {"type": "torus"}})",
         "shape.type must be \"point\""},
        {R"({"duration": 1, "maxParticles": 0, "shape": {"type": "box", "radius": 1}})",
         "shape has the unknown field \"radius\""},
        {R"({"duration": 1, "maxParticles": 0, "shape": {"type": "cone", "angle": 120}})",
         "shape.angle must be <= 90"},
        {R"({"duration": 1, "maxParticles": 0, "simulationSpace": "screen"})",
         "simulationSpace must be \"local\" or \"world\""},
        {R"({"duration": 1, "maxParticles": 0, "sizeOverLifetime": {"keys": [{"time": 0.5, "value": 1}, {"time": 0.5, "value": 0}]}})",
         "sizeOverLifetime.keys[1].time must be greater than the time of the key before"},
        {R"({"duration": 1, "maxParticles": 0, "sizeOverLifetime": {"keys": []}})",
         "sizeOverLifetime.keys must hold at least one key"},
        {R"({"duration": 1, "maxParticles": 0, "colorOverLifetime": {"alphaKeys": []}})",
         "colorOverLifetime.colorKeys is missing"},
        {R"({"duration": 1, "maxParticles": 0, "children": [{"duration": 1, "maxParticles": 3, "startLifetime": -1}]})",
         "children[0].startLifetime must be >= 0"},
        {R"({"duration": 1, "maxParticles": 0, "rateOverTime": 1e9})", "rateOverTime must be <= 10000"},
    };
    for (const Case& c : cases) {
        try {
            Parse(json::parse(c.document));
            // Reached only when Parse did not throw; it records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted: " << c.document;
        } catch (const ParticleEffectError& error) {
            std::string expected = std::string(File) + ": " + c.message;
            // Only the start of the message is compared, so a case can leave out the tail, such as
            // the other shape types that are allowed. A message shorter than the expected text
            // still fails.
            EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected) << error.what();
        }
    }
}

TEST(ParticleEffectLoader, NestingDeeperThanTheLimitIsRefused) {
    json emitter = {{"duration", 1}, {"maxParticles", 0}};
    // Each pass wraps the tree in one more parent, so it ends with MaxEmitterDepth + 1 levels
    // counting the innermost emitter. A limit of 3 would give 4.
    for (int level = 0; level < MaxEmitterDepth; ++level)
        emitter = {{"duration", 1}, {"maxParticles", 0}, {"children", {emitter}}};
    EXPECT_THROW(Parse(emitter), ParticleEffectError);
}

TEST(ParticleEffectLoader, EveryShippedEffectLoadsPlaysAndDiesOut) {
    Resources resources(TestSupport::RunnerAssetsFolder());
    resources.MapFolder("Particles", "particles");
    RegisterParticleEffectLoader(resources);
    std::vector<std::string> shipped = resources.List<ParticleEffectData>("Particles");
    // These effects must each be listed exactly once; a renamed or deleted file gives a count of 0
    // and fails with the name.
    for (const char* used : {"PunchHit", "FatalityHit", "UpgradeBurst", "LavaSmoke", "LavaBubbles",
                             "ColorChange", "CollectPuff", "PainterGate", "BrickDust", "GemSparkle",
                             "Confetti", "BossLandingSmoke", "FlightWind", "RageAura", "ChestDamage",
                             "ChestOpen", "ChestShine", "CrownSparkle", "UiSparkle"})
        EXPECT_EQ(std::count(shipped.begin(), shipped.end(), "Particles/" + std::string(used)), 1)
            << used;

    constexpr float Frame = 1.0f / 60.0f;
    // At 60 frames a second, 180 frames are 3 seconds of play and 600 frames give the particles up
    // to 10 seconds to die.
    constexpr int PlayFrames = 180;
    constexpr int DieOutFrames = 600;
    for (const std::string& path : shipped) {
        // The fixed seed makes each run simulate the same particles.
        ParticleEffect effect(resources.Load<ParticleEffectData>(path), 1);
        effect.Play();
        // The peak is kept because a short effect can be empty again by the end of the 3 seconds.
        std::size_t most = 0;
        for (int frame = 0; frame < PlayFrames; ++frame) {
            effect.Simulate(Frame);
            most = std::max(most, effect.ParticleCount());
        }
        EXPECT_GT(most, 0u) << path;
        // A looping effect must still emit after 3 seconds, and one that does not loop must be
        // finished, so its delay and cycle have to fit in that time.
        EXPECT_EQ(effect.IsEmitting(), effect.Data().root.looping) << path;
        effect.Stop();
        // The loop leaves as soon as the effect is dead; the frame limit keeps an effect that
        // never dies from hanging the test.
        for (int frame = 0; frame < DieOutFrames && effect.IsAlive(); ++frame) effect.Simulate(Frame);
        EXPECT_FALSE(effect.IsAlive()) << path;
    }
}

} // namespace
