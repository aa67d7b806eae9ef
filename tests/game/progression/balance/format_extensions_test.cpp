/*
 * Checks the short money format, which leaves values below 10000, negative ones included, as they
 * are and gives larger ones one decimal with K or M.
 */
#include "game/progression/balance/format_extensions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Game::Extensions::FormatExtensions;

// The unit is chosen before rounding, so 999999 becomes 1000.0K and not 1.0M. The tie in 10250
// goes to the even digit, 10.2K.
TEST(FormatExtensions, MoneyFormatTable) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"},           {9999, "9999"},         {10000, "10.0K"},   {10050, "10.1K"}, {10250, "10.2K"},
        {12345, "12.3K"},   {999999, "1000.0K"},   {1000000, "1.0M"},  {1250000, "1.2M"},
        {-5, "-5"},         {-20000, "-20000"},
        {std::numeric_limits<std::int32_t>::max(), "2147.5M"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatExtensions::ToMoneyFormat(value), expected) << value;
}

} // namespace
