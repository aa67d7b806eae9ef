/*
 * Pins the exact text that FormatDecimals and MultiplierLabel give for a float, rounding included.
 * The expected strings follow from the binary value the float holds, not from the decimal literal
 * in the source. The last test changes the process-wide numeric locale and puts it back.
 */
#include "framework/values/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace {

using Tavix::Basics::FormatDecimals;
using Tavix::Basics::MultiplierLabel;

TEST(NumberFormat, OneDecimalRoundsTheStoredValueHalfToEven) {
    struct Case {
        float value;
        const char* expected;
    };
    // 1.25f and 0.75f are exact in binary, so they are true ties and go to the even digit, 1.2 and
    // 0.8. 1.35f is stored just above its tie and 2.05f just below, giving 1.4 and 2.0.
    const Case cases[] = {
        {1.25f, "X1.2"},      {0.75f, "X0.8"},  {1.35f, "X1.4"},   {2.05f, "X2.0"},   {0.15f, "X0.2"},
        {2.9999998f, "X3.0"}, {9.95f, "X9.9"},  {9.96f, "X10.0"},  {0.05f, "X0.1"},   {0.04f, "X0.0"},
        {1, "X1.0"},          {0, "X0.0"},      {-1.25f, "X-1.2"}, {-0.01f, "X0.0"},
        {123456789.0f, "X123456792.0"},
        {std::numeric_limits<float>::quiet_NaN(), "XNaN"},
        {-std::numeric_limits<float>::infinity(), "X-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(MultiplierLabel(c.value), c.expected) << c.value;
}

TEST(NumberFormat, OtherDecimalCounts) {
    EXPECT_EQ(FormatDecimals(0.125f, 2), "0.12");
    EXPECT_EQ(FormatDecimals(0.375f, 2), "0.38");
    EXPECT_EQ(FormatDecimals(0.995f, 2), "1.00") << "stored as 0.995000005";
    EXPECT_EQ(FormatDecimals(0.965f, 2), "0.96") << "stored as 0.964999974";
    EXPECT_EQ(FormatDecimals(2.5f, 0), "2");
    EXPECT_EQ(FormatDecimals(3.5f, 0), "4");
    EXPECT_EQ(FormatDecimals(0.0001f, 3), "0.000");
}

TEST(NumberFormat, ThePointIsAFullStopWhateverTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the returned string.
    const std::string restore = previous ? previous : "C";
    // Any comma-decimal locale the machine has; the test still runs in "C" without one.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    EXPECT_EQ(FormatDecimals(1.5f, 1), "1.5");
    std::setlocale(LC_NUMERIC, restore.c_str());
}

} // namespace
