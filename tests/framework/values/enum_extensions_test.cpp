/*
 * Checks that GetEnumList orders enum values by number, not by declaration.
 */
#include "framework/values/enum_extensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

enum class Sparse { High = 200, Low = -5, Zero = 0, AliasOfZero = 0, Mid = 17 };
// C is the largest uint8_t value, so a counter of that type would wrap instead of passing it.
enum class Small : std::uint8_t { A, B, C = 255 };

TEST(EnumExtensions, ListsEveryMemberInAscendingOrder) {
    using Plugins::Tavix::Extensions::EnumExtensions::GetEnumList;
    // Zero and its alias share one value and are listed once.
    EXPECT_EQ(GetEnumList<Sparse>(),
              (std::vector<Sparse>{Sparse::Low, Sparse::Zero, Sparse::Mid, Sparse::High}));
    EXPECT_EQ(GetEnumList<Small>(), (std::vector<Small>{Small::A, Small::B, Small::C}));
}

} // namespace
