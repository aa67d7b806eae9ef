/*
 * Checks how a gradient turns a position into a colour, in blended and fixed mode, and how it is
 * read from JSON. Colour keys and alpha keys are separate lists evaluated at the same position,
 * and the results are joined into one colour. Bad JSON has to end in an exception whose text names
 * the field.
 */
#include "platform/animation/gradient.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/animation/json_cursor.h"

namespace Platform {
namespace {

void ExpectColor(Color actual, Color expected, const char* label) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << label;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << label;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << label;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << label;
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient gradient({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    struct Case {
        float time;
        Color expected;
    };
    // At 0.25 the colour is a quarter of the way from red to blue, (0.75, 0, 0.25), while alpha is
    // half way to its last key at 0.5, giving 0.5. Positions outside the keys take the nearest end
    // key, and NaN takes the first.
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 1}}, {0.25f, {0.75f, 0, 0.25f, 0.5f}}, {0.5f, {0.5f, 0, 0.5f, 0}}, {2.0f, {0, 0, 1, 0}},
        {std::numeric_limits<float>::quiet_NaN(), {1, 0, 0, 1}}};
    for (const Case& c : cases) ExpectColor(gradient.Evaluate(c.time), c.expected, "blend");
}

TEST(Gradient, FixedModeTakesTheFirstKeyAtOrAfterThePosition) {
    // In fixed mode a position exactly on a key belongs to that key: 0.6 is still green, and 0.61
    // already takes the blue key at 1.0.
    Gradient gradient({{Color::red(), 0.2f}, {Color::green(), 0.6f}, {Color::blue(), 1.0f}}, {}, GradientMode::Fixed);
    ExpectColor(gradient.Evaluate(0.1f), Color::red(), "before first");
    ExpectColor(gradient.Evaluate(0.3f), Color::green(), "between");
    ExpectColor(gradient.Evaluate(0.6f), Color::green(), "on a key");
    ExpectColor(gradient.Evaluate(0.61f), Color::blue(), "after a key");
}

TEST(Gradient, DefaultIsOpaqueWhite) { ExpectColor(Gradient().Evaluate(0.4f), Color::white(), "default"); }

TEST(Gradient, ReadsHexAndArrayColours) {
    // The colour keys are listed backwards, so evaluation is only right if reading sorts them by
    // time. The hex byte 80 is 128, hence 128/255 for green, and the single alpha key applies at
    // both ends.
    auto json = JsonCursor::Parse(R"({"colorKeys": [{"time": 1, "color": "#FF8000"}, {"time": 0, "color": [0, 0, 1]}],
                                      "alphaKeys": [{"time": 0, "alpha": 0.5}]})", "Bar.json");
    Gradient gradient = Gradient::FromJson(JsonCursor(json, "Bar.json"));
    ExpectColor(gradient.Evaluate(0.0f), {0, 0, 1, 0.5f}, "first key after sorting");
    ExpectColor(gradient.Evaluate(1.0f), {1, 128 / 255.0f, 0, 0.5f}, "hex key");
}

TEST(Gradient, RejectsBadDataNamingTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"colorKeys": [{"time": 0, "color": "#GG0000"}]})",
         "Bar.json: colorKeys[0].color: must be a colour \"#RRGGBB\" or \"#RRGGBBAA\" (is \"#GG0000\")"},
        {R"({"colorKeys": [{"time": 1.5, "color": "#000000"}]})", "Bar.json: colorKeys[0].time: must be in [0, 1] (is 1.5)"},
        {R"({"colorKeys": []})", "Bar.json: colorKeys: must hold at least one key"},
        {R"({"colorKeys": [{"time": 0, "color": [2, 0, 0]}]})", "Bar.json: colorKeys[0].color[0]: must be in [0, 1] (is 2)"},
    };
    for (const Case& c : cases) {
        auto json = JsonCursor::Parse(c.json, "Bar.json");
        try {
            Gradient::FromJson(JsonCursor(json, "Bar.json"));
            // Reached only when reading returns normally, which would let a bad document pass
            // unnoticed.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AnimationDataError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace Platform
