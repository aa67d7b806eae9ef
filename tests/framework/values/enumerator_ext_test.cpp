/*
 * Steps enumerators past the end of a list, once giving defaults and once starting over.
 */
#include "framework/values/enumerator_ext.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Plugins::Tavix::Extensions::Enumerator;
using namespace Plugins::Tavix::Extensions::EnumeratorExt;

TEST(EnumeratorExt, NextValueEndsInDefaultsOrLoopsBack) {
    std::vector<int> values = {1, 2};
    Enumerator plain(values);
    EXPECT_EQ(GetNextValue(plain), 1);
    EXPECT_EQ(GetNextValue(plain), 2);
    EXPECT_EQ(GetNextValue(plain), 0);
    EXPECT_EQ(GetNextValue(plain), 0);

    // Starts at 1 although plain is used up, as the position belongs to the enumerator.
    Enumerator looped(values);
    for (int expected : {1, 2, 1, 2, 1}) EXPECT_EQ(GetNextValueLooped(looped), expected);

    std::vector<int> none;
    Enumerator empty(none);
    // With nothing to loop back to, the default comes out.
    EXPECT_EQ(GetNextValueLooped(empty), 0);
}

} // namespace
