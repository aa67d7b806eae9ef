/*
 * Checks that particle curves and gradients interpolate between keys, hold the end values outside
 * them, have defaults without keys and reject key times that do not strictly increase.
 */
#include "platform/particles/particle_curves.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Platform;

TEST(ParticleCurves, InterpolateBetweenKeysAndHoldFlatPastTheEnds) {
    const ParticleCurve curve({{0.25f, 2.0f}, {0.5f, 4.0f}, {1.0f, 0.0f}});
    const struct {
        float time;
        float value;
    } cases[] = {{0.0f, 2.0f}, {0.25f, 2.0f}, {0.375f, 3.0f}, {0.5f, 4.0f}, {0.75f, 2.0f}, {1.5f, 0.0f}};
    // Time 0.375 is halfway between the keys at 0.25 and 0.5, so values 2 and 4 give 3.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
    EXPECT_EQ(ParticleCurve().Evaluate(0.3f), 1.0f);

    const ParticleGradient gradient({{0.0f, Color::red()}, {1.0f, Color::blue()}},
                                    {{0.5f, 1.0f}, {1.0f, 0.0f}});
    EXPECT_EQ(gradient.Evaluate(0.25f), (Color{0.75f, 0.0f, 0.25f, 1.0f}));
    // Colour and alpha have separate keys: alpha is halfway from 0.5 to 1 here, while at 0.25 it
    // still holds its first value.
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.25f, 0.0f, 0.75f, 0.5f}));
    EXPECT_EQ(ParticleGradient().Evaluate(0.5f), Color::white());
}

TEST(ParticleCurves, KeysOutOfOrderAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(ParticleCurve({{0.5f, 1.0f}, {0.5f, 2.0f}}), std::invalid_argument);
    // A NaN time is refused even when there is no neighbour to compare it with.
    EXPECT_THROW(ParticleCurve({{nan, 1.0f}}), std::invalid_argument);
    EXPECT_THROW(ParticleGradient({{0.6f, Color::red()}, {0.2f, Color::blue()}}, {}),
                 std::invalid_argument);
    EXPECT_THROW(ParticleGradient({}, {{1.0f, 1.0f}, {0.0f, 0.0f}}), std::invalid_argument);
}

} // namespace
