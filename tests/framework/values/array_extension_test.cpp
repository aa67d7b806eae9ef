/*
 * Calls the array helpers on std::array, raw arrays and spans, with indices past both ends.
 */
#include "framework/values/array_extension.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

namespace {

namespace ArrayExtension = Tavix::Basics::Extensions::ArrayExtension;

TEST(ArrayExtension, WorksOnFixedArraysAndSpans) {
    const std::array<int, 3> array = {4, 5, 6};
    const int raw[] = {4, 5, 6};
    EXPECT_EQ(ArrayExtension::ElementsToString(array), "int[] : 4, 5, 6");
    EXPECT_EQ(ArrayExtension::GetLooped(raw, -1), 6);
    EXPECT_EQ(ArrayExtension::GetRandom(std::span<const int>(raw), 0), 6);
    EXPECT_EQ(ArrayExtension::SafeGet(array, 3, 0), 0);
    // The null pointer needs a type for the template to be deduced; a missing array gives -1.
    const std::array<int, 3>* none = nullptr;
    EXPECT_EQ(ArrayExtension::GetLastIndex(none), -1);
}

} // namespace
