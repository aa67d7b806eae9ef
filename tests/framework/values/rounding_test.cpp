/*
 * Holds the integer and float rounding functions to one table of halves and near-halves, then to
 * the values an int32 cannot hold.
 */
#include "framework/values/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Tavix::Basics::RoundHalfToEven;
using Tavix::Basics::RoundToInt;

TEST(Rounding, HalvesGoToTheEvenInteger) {
    struct Case {
        float value;
        std::int32_t expected;
    };
    // Adding 0.5 and truncating would turn 0.49999997f into 1, since the float sum rounds up.
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},         {-0.5f, 0},       {-1.5f, -2},
        {-2.5f, -2}, {0.49999997f, 0}, {2.5000002f, 3}, {-3.7f, -4},   {8388609.0f, 8388609},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(RoundHalfToEven(c.value), static_cast<float>(c.expected)) << c.value;
    }
}

TEST(Rounding, OutOfRangeValuesSaturate) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(RoundToInt(3e9f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundToInt(-infinity), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(RoundHalfToEven(infinity), infinity);
    // Negative zero equals zero, so the table above cannot see the sign, and it is checked here.
    EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.5f)));
}

} // namespace
