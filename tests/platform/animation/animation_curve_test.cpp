/*
 * Checks how curves are evaluated, read from JSON and refused. Curves built in code go straight to
 * Evaluate, while JSON text goes through Parse, which either yields a curve or lets
 * AnimationDataError reach the test. The tables carry their expected numbers or messages, so a new
 * case is one more row. Bad JSON and bad constructor arguments are told apart by exception type.
 */
#include "platform/animation/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/animation/json_cursor.h"

namespace Platform {
namespace {

AnimationCurve Parse(const char* text) {
    // The parsed document stays in a local so that it outlives the cursor built on it, for as long
    // as FromJson reads.
    auto json = JsonCursor::Parse(text, "Curve.json");
    return AnimationCurve::FromJson(JsonCursor(json, "Curve.json"));
}

TEST(AnimationCurve, EvaluatesEachInterpolationAndWrap) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // A segment takes its interpolation from its left key: the constant row holds 1 up to 0.99
    // although the next key is 5. Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. Past
    // the end, time 1.25 loops to 0.25 but ping-pongs back to 0.75; before the start, -0.25 loops
    // to 0.75 and mirrors to 0.25.
    const Case cases[] = {
        {"empty is zero", AnimationCurve(), 0.3f, 0.0f},
        {"one key everywhere", AnimationCurve({{0.5f, 7.0f}}), -3.0f, 7.0f},
        {"linear midpoint", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {"clamped before", AnimationCurve::Linear(0, 0, 2, 10), -1.0f, 0.0f},
        {"clamped after", AnimationCurve::Linear(0, 0, 2, 10), 3.0f, 10.0f},
        {"constant holds", AnimationCurve({{0, 1, 0, 0, CurveInterpolation::Constant}, {1, 5}}), 0.99f, 1.0f},
        {"ease in out is smoothstep", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        // Hermite with slope 1 at both ends between (0,0) and (1,1) is the straight line.
        {"tangents", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}), 0.3f, 0.3f},
        {"loop after", AnimationCurve({{0, 0, 0, 0, CurveInterpolation::Linear}, {1, 1}}, CurveWrap::Clamp, CurveWrap::Loop), 1.25f, 0.25f},
        {"pingpong after", AnimationCurve({{0, 0, 0, 0, CurveInterpolation::Linear}, {1, 1}}, CurveWrap::Clamp, CurveWrap::PingPong), 1.25f, 0.75f},
        {"loop before", AnimationCurve({{0, 0, 0, 0, CurveInterpolation::Linear}, {1, 1}}, CurveWrap::Loop, CurveWrap::Clamp), -0.25f, 0.75f},
        {"pingpong before", AnimationCurve({{0, 0, 0, 0, CurveInterpolation::Linear}, {1, 1}}, CurveWrap::PingPong, CurveWrap::Clamp), -0.25f, 0.25f},
        {"not a number is the first key", AnimationCurve({{0, 3, 0, 0, CurveInterpolation::Linear}, {1, 1}}, CurveWrap::Loop, CurveWrap::Loop),
         std::numeric_limits<float>::quiet_NaN(), 3.0f},
    };
    // A NaN result fails this comparison, so the NaN row also proves that Evaluate returns a real
    // number.
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, ReadsKeysWithAutomaticTangents) {
    AnimationCurve curve = Parse(R"({"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}, {"time": 2, "value": 0}],
                                      "postWrap": "loop"})");
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].outTangent, 0.0f);  // through its neighbours: flat at a peak
    EXPECT_NEAR(curve.Evaluate(0.5f), curve.Evaluate(1.5f), 1e-6f);
    // The keys span 0 to 2, so the loop maps 2.5 to 0.5.
    EXPECT_NEAR(curve.Evaluate(2.5f), curve.Evaluate(0.5f), 1e-6f);
}

TEST(AnimationCurve, RejectsBadDataNamingTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"keys": [{"time": 1, "value": 0}, {"time": 1, "value": 2}]})",
         "Curve.json: keys[1].time: must be later than the previous key's time"},
        {R"({"keys": [{"time": 0, "value": "x"}]})", "Curve.json: keys[0].value: must be a number"},
        {R"({"keys": [{"time": 0, "value": 1, "interpolation": "cubic"}]})",
         "Curve.json: keys[0].interpolation: must be \"smooth\", \"linear\" or \"constant\" (is \"cubic\")"},
        {R"({"keys": [], "wrap": "loop"})", "Curve.json: wrap: unknown field"},
        {R"({"postWrap": "loop"})", "Curve.json: keys: missing field"},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.json);
            // Reached only if Parse did not throw; another exception type passes the catch below
            // and fails the test as well.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AnimationDataError& error) {
            // Both sides are C strings, so the text has to be compared and not the pointers.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(AnimationCurve, RefusesKeysOutOfOrder) {
    EXPECT_THROW(AnimationCurve({{1, 0}, {0, 1}}), std::invalid_argument);
}

} // namespace
} // namespace Platform
