/*
 * Pins how a float becomes text with a fixed number of decimals, with and without the X prefix,
 * including rounding, sign, NaN and infinity.
 */
#include "framework/values/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Tavix::Basics::FormatDecimals;
using Tavix::Basics::MultiplierLabel;

TEST(NumberFormat, OneDecimalRoundsTheDisplayedDigitsHalfUp) {
    struct Case {
        float value;
        const char* expected;
    };
    // 2.05f is stored just below 2.05 yet must give X2.1, so rounding starts from the short
    // decimal form, not the binary value. A result of zero drops its minus sign.
    const Case cases[] = {
        {1.25f, "X1.3"},      {1.35f, "X1.4"},  {2.05f, "X2.1"},   {0.15f, "X0.2"},
        {2.9999998f, "X3.0"}, {9.95f, "X10.0"}, {0.05f, "X0.1"},
        {0.04f, "X0.0"},      {1, "X1.0"},      {0, "X0.0"},       {-1.25f, "X-1.3"},
        {-0.01f, "X0.0"},     {123456789.0f, "X123456800.0"},
        {std::numeric_limits<float>::quiet_NaN(), "XNaN"},
        {-std::numeric_limits<float>::infinity(), "X-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(MultiplierLabel(c.value), c.expected) << c.value;
}

TEST(NumberFormat, OtherDecimalCounts) {
    EXPECT_EQ(FormatDecimals(0.125f, 2), "0.13");
    EXPECT_EQ(FormatDecimals(0.995f, 2), "1.00");
    EXPECT_EQ(FormatDecimals(2.5f, 0), "3");
    EXPECT_EQ(FormatDecimals(0.0001f, 3), "0.000");
}

} // namespace
