/*
 * Covers float and integer ranges: mapping a value to its position between the ends, mapping back,
 * clamping, seeded random values and the JSON form. Positions and values convert linearly and may
 * leave the range unless the clamped call is used. Random values go through the global generator,
 * so those tests depend on the order of draws.
 */
#include "framework/values/ranges.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/random.h"

namespace {

using Plugins::Tavix::DataTypes::FloatRange;
using Plugins::Tavix::DataTypes::IntRange;

TEST(FloatRange, OperationsFollowTheRangeAndMendEmptyRanges) {
    struct Case {
        const char* name;
        float actual;
        float expected;
    };
    // With a width of 2, the value 5 has position (5 - 2) / 2 = 1.5, and position -0.5 maps back
    // to 2 - 0.5 * 2 = 1.
    const FloatRange range(2, 4);
    // A width of 0 would mean dividing by zero, so the position is fixed at 0 for values on either
    // side.
    const FloatRange empty(3, 3);
    const Case cases[] = {
        {"position past the end", range.GetPosition(5), 1.5f},
        {"position before the start", range.GetPosition(1), -0.5f},
        {"clamped position", range.GetClampedPosition(5), 1.0f},
        {"value at a negative position", range.GetValueByPosition(-0.5f), 1.0f},
        {"lerp clamps", range.Lerp(2), 4.0f},
        {"lerp inside", range.Lerp(0.25f), 2.5f},
        {"clamp below", range.Clamp(-1), 2.0f},
        {"clamp above", range.Clamp(9), 4.0f},
        {"empty range position", empty.GetPosition(7), 0.0f},
        {"empty range position at its value", empty.GetPosition(3), 0.0f},
        {"empty range clamped position", empty.GetClampedPosition(-7), 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(IntRange, PositionsAreFloatsAndEmptyRangesGiveZero) {
    const IntRange range(0, 3);
    EXPECT_EQ(range.GetValueByPosition(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(range.GetPosition(1), 1.0f / 3.0f);
    EXPECT_EQ(range.GetClampedPosition(10), 1.0f);
    EXPECT_EQ(range.Clamp(-4), 0);
    EXPECT_EQ(range.Lerp(-1), 0.0f);

    const IntRange empty(5, 5);
    for (int v : {4, 5, 6}) {
        EXPECT_EQ(empty.GetPosition(v), 0.0f) << v;
        EXPECT_EQ(empty.GetClampedPosition(v), 0.0f) << v;
    }
}

TEST(FloatRange, RandomValueReseedsTheGlobalSource) {
    const FloatRange range(1, 2);
    const float first = range.RandomValue(7);
    // This draw moves the global generator on, so the next check passes only if RandomValue seeds
    // it again.
    const float followingDraw = Platform::Random::Global().NextFloat(1, 2);
    EXPECT_EQ(range.RandomValue(7), first);

    Platform::Random reference(7);
    EXPECT_EQ(reference.NextFloat(1, 2), first);
    EXPECT_EQ(reference.NextFloat(1, 2), followingDraw);
    EXPECT_GE(first, 1.0f);
    EXPECT_LE(first, 2.0f);
    EXPECT_NE(range.RandomValue(8), first);
}

TEST(Ranges, StoredAsMinMaxPairs) {
    const nlohmann::json stored = {{"Min", -1.5}, {"Max", 2}};
    EXPECT_EQ(stored.get<FloatRange>(), FloatRange(-1.5f, 2.0f));
    EXPECT_EQ(nlohmann::json(IntRange(1, 9)), (nlohmann::json{{"Min", 1}, {"Max", 9}}));
    // Both keys are required: a lone Min throws and does not leave Max at a default.
    EXPECT_THROW((nlohmann::json{{"Min", 1}}.get<IntRange>()), nlohmann::json::exception);
}

} // namespace
