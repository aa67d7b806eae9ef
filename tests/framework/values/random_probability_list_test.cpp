/*
 * Exercises a weighted list that picks an entry by comparing a draw with running sums of the
 * weights. The tests feed fixed draws first, then change weights, then compare random draws with a
 * second generator on the same seed. Emptying the list must make drawing throw.
 */
#include "framework/values/random_probability_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Plugins::Tavix::DataTypes::RandomProbabilityList;

RandomProbabilityList<std::string> OneToThree() {
    RandomProbabilityList<std::string> list;
    list.Add("A", 1);
    list.Add("B", 3);
    return list;
}

TEST(RandomProbabilityList, PicksTheFirstEntryWhoseRunningSumExceedsTheDraw) {
    const auto list = OneToThree();
    EXPECT_EQ(list.CumulativeProbability(), 4.0f);
    struct Case {
        float draw;
        const char* expected;
    };
    // The running sums are 1 and 4. A draw of exactly 1 does not lie below the first sum, so it
    // gives B, and draws from 4 up fall to the last entry.
    for (const Case& c : {Case{0, "A"}, Case{0.5f, "A"}, Case{1, "B"}, Case{3.9f, "B"},
                          Case{4, "B"}, Case{100, "B"}})
        EXPECT_EQ(list.GetValue(c.draw), c.expected) << c.draw;
    EXPECT_EQ(list[1], "B");
    EXPECT_THROW(list[2], std::out_of_range);
}

TEST(RandomProbabilityList, SetProbabilityRecomputesTheRunningSums) {
    auto list = OneToThree();
    // The weights are now 1, 3, 2. Setting A to 0 must reach both its entries, or the sum would
    // not be 3.
    list.Add("A", 2);
    list.SetProbability("A", 0);
    EXPECT_EQ(list.CumulativeProbability(), 3.0f);
    EXPECT_EQ(list.GetValue(0), "B");
    EXPECT_EQ(list.GetProbability("A"), 0.0f);

    list.SetProbability("B", 0);
    EXPECT_EQ(list.CumulativeProbability(), 0.0f);
    EXPECT_EQ(list.GetValue(0), "A") << "all weights 0 fall to the last entry";
    EXPECT_THROW(list.GetProbability("C"), std::invalid_argument);
}

TEST(RandomProbabilityList, RandomDrawsComeFromTheGlobalSource) {
    const auto list = OneToThree();
    Platform::Random::Global().Seed(5);
    Platform::Random reference(5);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(list.GetRandomValue(), list.GetValue(reference.NextFloat(0, 4)));

    RandomProbabilityList<int> weightless;
    weightless.Add(1, 0);
    weightless.Add(2, 0);
    EXPECT_EQ(weightless.GetRandomValue(), 2);
}

TEST(RandomProbabilityList, EmptyListRefusesToDraw) {
    RandomProbabilityList<int> list = {};
    list.Add(1, 1);
    list.Clear();
    EXPECT_EQ(list.CumulativeProbability(), 0.0f);
    EXPECT_THROW(list.GetValue(0), std::out_of_range);
    EXPECT_THROW(list.GetRandomValue(), std::out_of_range);
}

} // namespace
