/*
 * Checks that a regex search returns the first match, an empty string without one, and throws on a
 * malformed pattern.
 */
#include "framework/values/string_extensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Tavix::Basics::Extensions::StringExtensions::GetRegexMatch;

TEST(StringExtensions, FirstRegexMatchOrEmpty) {
    EXPECT_EQ(GetRegexMatch("lava_mesh_12 and 7", "\\d+"), "12");
    EXPECT_EQ(GetRegexMatch("no digits", "\\d+"), "");
    EXPECT_THROW(GetRegexMatch("text", "(unclosed"), std::invalid_argument);
}

} // namespace
