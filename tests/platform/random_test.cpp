/*
 * Pins the generator's exact output as well as the limits of its derived draws. Golden values fix
 * the raw 32-bit sequence and the float and integer results computed from it, so a change to the
 * algorithm, the scaling or the number of raw draws used shows up here. The other tests cover
 * interval ends, empty and reversed spans, and how seeding and copying treat the state.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>

namespace {

using Platform::Random;

// Seeds whose first output has its top 24 bits all set / all clear: Value() is then 1 / 0.
constexpr std::uint64_t SeedOfUnitOne = 19333426;
constexpr std::uint64_t SeedOfUnitZero = 3054910;

TEST(Random, RawSequenceMatchesTheDocumentedAlgorithm) {
    struct Case {
        std::uint64_t seed;
        std::array<std::uint32_t, 4> outputs;
    };
    const Case cases[] = {
        {0, {0xdec9045d, 0x9a089d75, 0xab77d362, 0xc3e16405}},
        {1, {0x650941ba, 0x54d30301, 0x25d2f321, 0x3fabdca9}},
        {42, {0x69e85a2a, 0xf843fad0, 0x0105185f, 0x8a1f1ea6}},
        {static_cast<std::uint64_t>(-1), {0x1c78f79c, 0x94a7662a, 0x211f3ea0, 0x243a6ba3}},
    };
    for (const Case& c : cases) {
        Random random(c.seed);
        for (std::uint32_t expected : c.outputs) EXPECT_EQ(random.NextUInt32(), expected) << c.seed;
    }
}

TEST(Random, DerivedDrawsMatchGoldenValues) {
    Random units(7);
    EXPECT_EQ(units.Value(), 0.4193505346775055f);
    EXPECT_EQ(units.Value(), 0.3618946969509125f);
    EXPECT_EQ(units.Value(), 0.6968157887458801f);

    // With the same seed as above, these are the unit values scaled into the interval: -1.5 + 3.75
    // * 0.41935 is about 0.07256.
    Random floats(7);
    EXPECT_EQ(floats.NextFloat(-1.5f, 2.25f), 0.0725645050406456f);
    EXPECT_EQ(floats.NextFloat(-1.5f, 2.25f), -0.1428948938846588f);
    EXPECT_EQ(floats.NextFloat(-1.5f, 2.25f), 1.113059163093567f);

    // Integers come from scaling, not from a remainder. The first raw output for seed 1,
    // 0x650941ba, is about 0.395 of the 32-bit range; times 10 that is 3.95, cut down to 3.
    Random ints(1);
    for (std::int32_t expected : {3, 3, 1, 2, 1, 9, 8, 6}) EXPECT_EQ(ints.NextInt(0, 10), expected);
}

TEST(Random, FloatDrawsIncludeBothEnds) {
    EXPECT_EQ(Random(SeedOfUnitOne).Value(), 1.0f);
    EXPECT_EQ(Random(SeedOfUnitZero).Value(), 0.0f);
    // The result must equal the bound itself, so rounding in the scaling may not land on a
    // neighbouring float.
    EXPECT_EQ(Random(SeedOfUnitOne).NextFloat(0.1f, 0.3f), 0.3f);
    EXPECT_EQ(Random(SeedOfUnitZero).NextFloat(0.1f, 0.3f), 0.1f);
    // Reversed bounds draw from the same interval.
    Random reversed(3);
    for (int i = 0; i < 1000; ++i) {
        const float value = reversed.NextFloat(5.0f, -2.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 5.0f);
    }
}

TEST(Random, IntDrawsExcludeMaxAndCoverTheSpan) {
    Random random(11);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t value = random.NextInt(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // The span from -3 up to but not including 4 holds seven integers, and each must have turned
    // up.
    EXPECT_EQ(seen.size(), 7u);

    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    Random wide(5);
    // The width of this span is 2^32 - 1, which does not fit a signed 32-bit integer, so it has to
    // be computed in a wider or unsigned type.
    for (int i = 0; i < 100; ++i) ASSERT_LT(wide.NextInt(lowest, highest), highest);
}

TEST(Random, EmptyIntSpanGivesMinWithoutDrawing) {
    Random random(9);
    EXPECT_EQ(random.NextInt(4, 4), 4);
    EXPECT_EQ(random.NextInt(4, -2), 4);
    // Matching the first output of a fresh generator with the same seed proves that neither empty
    // span consumed a draw.
    EXPECT_EQ(random.NextUInt32(), Random(9).NextUInt32());
}

TEST(Random, ReseedingRestartsTheSequenceAndCopiesAreIndependent) {
    Random random(21);
    const std::uint32_t first = random.NextUInt32();
    Random copy = random;
    // The copy takes over the state after the first draw, so both give the second output, and
    // drawing from one does not advance the other.
    EXPECT_EQ(copy.NextUInt32(), random.NextUInt32());
    random.Seed(21);
    EXPECT_EQ(random.NextUInt32(), first);

    // Seeding and drawing go through separate Global() calls, so both must reach the same
    // generator. The seed stays in effect for later users of it.
    Random::Global().Seed(21);
    EXPECT_EQ(Random::Global().NextUInt32(), first);
}

} // namespace
