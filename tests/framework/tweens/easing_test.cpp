/*
 * Checks easing curves, which map a progress p to an eased fraction, and the Interpolate function
 * that applies them between two values. One table of reference points serves two tests: the first
 * evaluates each curve at the row's p, the second at the ends 0 and 1. Values that must be exact
 * are compared separately without a tolerance. The last test covers missing easings, overshooting
 * times and durations that are not positive.
 */
#include "framework/tweens/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Tavix::Animation;

// One reference point of a curve. A curve may have several rows where its formula changes between
// pieces: the four BounceOut rows at 0.25, 0.5, 0.8 and 0.95 fall one in each of its arcs.
struct EasingCase {
    const char* name;
    Easing::Function function;
    float p;
    // Kept in double so that rounding the reference to float adds no error of its own.
    double expected;
};

// Expected values computed in double precision, independently of the code under test: the
// polynomial, sine, circular and exponential curves from Penner's closed forms, the elastic,
// back and bounce curves from this engine's own shapes (13π/2 elastic swing, p³ − p·sin(pπ)
// back, quadratic bounce arcs meeting at 4/11, 8/11 and 9/10).
constexpr EasingCase Cases[] = {
    {"Linear", Easing::Linear, 0.25f, 0.25},
    {"QuadIn", Easing::QuadIn, 0.75f, 0.5625},
    {"QuadOut", Easing::QuadOut, 0.25f, 0.4375},
    {"QuadOut", Easing::QuadOut, 0.5f, 0.75},
    {"QuadInOut", Easing::QuadInOut, 0.25f, 0.125},
    {"QuadInOut", Easing::QuadInOut, 0.75f, 0.875},
    {"CubicIn", Easing::CubicIn, 0.75f, 0.421875},
    {"CubicOut", Easing::CubicOut, 0.25f, 0.578125},
    {"CubicInOut", Easing::CubicInOut, 0.25f, 0.0625},
    {"CubicInOut", Easing::CubicInOut, 0.75f, 0.9375},
    {"QuartIn", Easing::QuartIn, 0.75f, 0.31640625},
    {"QuartOut", Easing::QuartOut, 0.25f, 0.68359375},
    {"QuartInOut", Easing::QuartInOut, 0.25f, 0.03125},
    {"QuartInOut", Easing::QuartInOut, 0.75f, 0.96875},
    {"QuintIn", Easing::QuintIn, 0.75f, 0.237304688},
    {"QuintOut", Easing::QuintOut, 0.25f, 0.762695312},
    {"QuintInOut", Easing::QuintInOut, 0.25f, 0.015625},
    {"QuintInOut", Easing::QuintInOut, 0.75f, 0.984375},
    {"SineIn", Easing::SineIn, 0.25f, 0.0761204675},
    {"SineOut", Easing::SineOut, 0.25f, 0.382683432},
    {"SineInOut", Easing::SineInOut, 0.25f, 0.146446609},
    {"SineInOut", Easing::SineInOut, 0.75f, 0.853553391},
    {"CircIn", Easing::CircIn, 0.75f, 0.338562172},
    {"CircOut", Easing::CircOut, 0.25f, 0.661437828},
    {"CircInOut", Easing::CircInOut, 0.25f, 0.0669872981},
    {"CircInOut", Easing::CircInOut, 0.75f, 0.933012702},
    {"ExpoIn", Easing::ExpoIn, 0.25f, 0.00552427173},
    {"ExpoOut", Easing::ExpoOut, 0.25f, 0.823223305},
    {"ExpoInOut", Easing::ExpoInOut, 0.25f, 0.015625},
    {"ExpoInOut", Easing::ExpoInOut, 0.75f, 0.984375},
    {"ElasticIn", Easing::ElasticIn, 0.25f, -0.00510376158},
    {"ElasticIn", Easing::ElasticIn, 0.75f, 0.0676495125},
    {"ElasticOut", Easing::ElasticOut, 0.25f, 0.932350487},
    {"ElasticOut", Easing::ElasticOut, 0.75f, 1.00510376},
    {"ElasticInOut", Easing::ElasticInOut, 0.25f, -0.0110485435},
    {"ElasticInOut", Easing::ElasticInOut, 0.75f, 1.01104854},
    {"BackIn", Easing::BackIn, 0.25f, -0.161151695},
    {"BackOut", Easing::BackOut, 0.75f, 1.1611517},
    {"BackInOut", Easing::BackInOut, 0.25f, -0.1875},
    {"BackInOut", Easing::BackInOut, 0.75f, 1.1875},
    {"SlowBackIn", Easing::SlowBackIn, 0.25f, -0.114276695},
    {"SlowBackOut", Easing::SlowBackOut, 0.75f, 1.1142767},
    {"BounceIn", Easing::BounceIn, 0.25f, 0.0411357341},
    {"BounceOut", Easing::BounceOut, 0.25f, 0.47265625},
    {"BounceOut", Easing::BounceOut, 0.5f, 0.71875},
    {"BounceOut", Easing::BounceOut, 0.8f, 0.912243767},
    {"BounceOut", Easing::BounceOut, 0.95f, 0.973},
    {"BounceInOut", Easing::BounceInOut, 0.25f, 0.140625},
    {"BounceInOut", Easing::BounceInOut, 0.75f, 0.859375},
};

// Single-precision evaluation against double-precision references; the elastic curves carry
// the float rounding of π through an argument of about 20 radians.
constexpr double Tolerance = 4e-6;

// The Out rows can be derived by mirroring, 1 − In(1 − p), and the InOut rows by joining two
// half-size curves. BounceInOut at 0.25 is half of BounceIn at 0.5, so (1 − 0.71875) / 2 =
// 0.140625.
TEST(EasingTest, CurvesMatchTheirFormulas) {
    for (const EasingCase& c : Cases)
        EXPECT_NEAR(c.function(c.p), c.expected, Tolerance) << c.name << "(" << c.p << ")";
}

// Reuses the table for its functions only, so a curve added there gets its end points checked as
// well.
TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
    for (const EasingCase& c : Cases) {
        EXPECT_NEAR(c.function(0.0f), 0.0f, Tolerance) << c.name << "(0)";
        EXPECT_NEAR(c.function(1.0f), 1.0f, Tolerance) << c.name << "(1)";
    }
}

TEST(EasingTest, EndsThatGameCodeComparesExactly) {
    EXPECT_EQ(Easing::QuadOut(0.5f), 0.75f);
    EXPECT_EQ(Easing::QuadInOut(0.25f), 0.125f);
    EXPECT_EQ(Easing::BounceOut(1.0f), 1.0f);
    EXPECT_EQ(Easing::ElasticOut(0.0f), 0.0f);
    // The bare exponential 2^(10(p − 1)) gives about 0.00098 at p = 0, so the curve needs the end
    // treated apart to return 0. The other exponential ends below have the same gap.
    EXPECT_EQ(Easing::ExpoIn(0.0f), 0.0f);
    EXPECT_EQ(Easing::ExpoOut(1.0f), 1.0f);
    EXPECT_EQ(Easing::ExpoInOut(0.0f), 0.0f);
    EXPECT_EQ(Easing::ExpoInOut(1.0f), 1.0f);
}

// Each row runs from 10 to 20. The fraction is current time over total time: 3 of 2 gives 1.5 and
// so 10 + 10 × 1.5 = 25.
TEST(EasingTest, InterpolateEasesBetweenValuesWithoutClamping) {
    struct Case {
        float currentTime;
        float totalTime;
        // May be null, which selects the linear curve.
        Easing::Function easing;
        float expected;
    };
    // A total time of 0 or less must give the end value whatever the current time. Plain division
    // would make 0 of 0 a NaN, and 1 of −1 a fraction of −1, which is 0 instead of 20.
    const Case cases[] = {
        {1.0f, 2.0f, nullptr, 15.0f},               // linear when no easing is given
        {1.0f, 2.0f, Easing::QuadOut, 17.5f},       // 10 + 10 × 0.75
        {3.0f, 2.0f, nullptr, 25.0f},               // past the end: not clamped
        {1.0f, 0.0f, Easing::QuadOut, 20.0f},       // no duration: the end, not NaN
        {0.0f, 0.0f, nullptr, 20.0f},
        {1.0f, -1.0f, nullptr, 20.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Easing::Interpolate(10.0f, 20.0f, c.currentTime, c.totalTime, c.easing), c.expected)
            << c.currentTime << " of " << c.totalTime;
}

} // namespace
