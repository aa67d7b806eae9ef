/*
 * Checks the arithmetic behind level building, as free functions that take their settings as
 * arguments and need no scene or container. The cases cover grid positions, colour order, obstacle
 * and circle mob kinds, gem rings, difficulty rows, bonus level numbers and row keys. Expected
 * values are written out by hand, so a changed formula shows up as a changed number.
 */
#include "game/level/build/level_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Game::Controllers::Gameplay::LevelLayout {
namespace {

using Constants::ColorType;
using Constants::LevelObjectType;

TEST(LevelLayoutTest, GridCellsAreCentredAndStretchedAlongZ) {
    GridMetrics grid;
    grid.SizeX = 1.0f;
    grid.SizeY = 0.5f;
    grid.SizeZ = 2.0f;
    // Nine columns of width 1 are centred by moving them (9 - 1) / 2 = 4 to the left, so column 0
    // lies at x -4 and column 8 at x 4.
    grid.CellsX = 9.0f;
    grid.SpeedScale = 1.5f;
    const Platform::Vector3 first = grid.ToWorld({0, 0, 0}, 10.0f);
    const Platform::Vector3 last = grid.ToWorld({8, 2, 3}, 10.0f);
    EXPECT_FLOAT_EQ(first.x, -4.0f);
    EXPECT_FLOAT_EQ(first.z, 10.0f);
    EXPECT_FLOAT_EQ(last.x, 4.0f);
    EXPECT_FLOAT_EQ(last.y, 1.0f);
    // Only z is stretched by the speed scale: row 3 lies 3 x 2 x 1.5 = 9 beyond the start at 10,
    // while y stays 2 x 0.5 = 1.
    EXPECT_FLOAT_EQ(last.z, 10.0f + 2.0f * 1.5f * 3.0f);
}

TEST(LevelLayoutTest, MobColoursFollowTheLevelsColourOrderFromTheCurrentColour) {
    // The order is deliberately not that of the enum, so a result counted from enum values would
    // fail.
    const std::array colors{ColorType::Third, ColorType::First, ColorType::Second};
    struct Case {
        ColorType current;
        LevelObjectType kind;
        ColorType expected;
    };
    // MobA has the current colour, MobB the next in the level's order and MobC the one after,
    // wrapping at the end. With Second current, which is last, MobB wraps to Third and MobC is
    // First.
    const Case cases[] = {
        {ColorType::First, LevelObjectType::MobA, ColorType::First},
        {ColorType::First, LevelObjectType::MobB, ColorType::Second},
        {ColorType::First, LevelObjectType::MobC, ColorType::Third},
        {ColorType::Second, LevelObjectType::MobB, ColorType::Third},
        {ColorType::Second, LevelObjectType::MobC, ColorType::First},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MobColor(colors, c.current, c.kind), c.expected)
            << "current " << int(c.current) << " kind " << int(c.kind);
    EXPECT_EQ(NextColor(colors, ColorType::Second), ColorType::Third);
    EXPECT_EQ(NextColor(colors, ColorType::First), ColorType::Second);
}

TEST(LevelLayoutTest, ObstacleKindShiftsByIterationThenSwapsForTheHerosSize) {
    // The lists are paired by index: 1 goes with 2, and 3 with 4.
    const std::vector<std::int32_t> big{1, 3};
    const std::vector<std::int32_t> small{2, 4};
    // Explicit cases, each with its reasoning: big heroes (scale >= 1) get the big-list
    // counterpart of a small-list kind, small heroes the small-list counterpart of a big one.
    EXPECT_EQ(ObstacleKind(7, 0, 5.0f, 1.0f, big, small), 7);
    // Kinds run from 0 to 7, so 7 shifted by one wraps to 0, which is in neither list and stays.
    EXPECT_EQ(ObstacleKind(7, 1, 0.5f, 1.0f, big, small), 0);
    EXPECT_EQ(ObstacleKind(1, 1, 2.0f, 1.0f, big, small), 1);  // 2 is small-list #0 -> big #0 = 1
    EXPECT_EQ(ObstacleKind(0, 1, 0.5f, 1.0f, big, small), 2);  // 1 is big-list #0 -> small #0 = 2
    EXPECT_EQ(ObstacleKind(2, 1, 0.5f, 1.0f, big, small), 4);  // 3 is big-list #1 -> small #1 = 4
    EXPECT_EQ(ObstacleKind(3, 1, 2.0f, 1.0f, big, small), 3);  // 4 is small-list #1 -> big #1 = 3
    EXPECT_EQ(ObstacleKind(4, 1, 2.0f, 1.0f, big, small), 5);  // 5 is in neither list
}

TEST(LevelLayoutTest, RotatingCircleMobKindsForTwelveMobs) {
    const LevelObjectType A = LevelObjectType::MobA, B = LevelObjectType::MobB, C = LevelObjectType::MobC;
    // Odd places hold A; the even ones repeat B, C, C, so the pattern has a period of six.
    const std::array expected{B, A, C, A, C, A, B, A, C, A, C, A};
    for (std::int32_t i = 0; i < 12; ++i) EXPECT_EQ(CircleMobKind(i), expected[static_cast<std::size_t>(i)]) << i;
}

TEST(LevelLayoutTest, GemPatternsPlaceRingsEvenlyStartingStraightAhead) {
    DataTypes::GemsCirclePattern pattern;
    // Each pair is a radius and a number of gems. The ring of four fills positions 0 to 3 and the
    // single gem of the second ring is position 4.
    pattern.Circles = {{2.0f, 4.0f}, {1.0f, 1.0f}};
    std::vector<Platform::Vector3> positions;
    AppendGemPositions(pattern, {0, 0, 10}, positions);
    ASSERT_EQ(positions.size(), 5u);
    EXPECT_NEAR(positions[0].z, 12.0f, 1e-5f);
    EXPECT_NEAR(positions[1].x, 2.0f, 1e-5f);  // a quarter turn about y
    EXPECT_NEAR(positions[2].z, 8.0f, 1e-5f);
    EXPECT_NEAR(positions[4].z, 11.0f, 1e-5f);

    pattern.Type = Constants::GemsCirclePatternType::Square;
    // Without this the five ring positions could still be there, and the check for an empty list
    // would say nothing about Square.
    positions.clear();
    AppendGemPositions(pattern, {0, 0, 10}, positions);
    EXPECT_TRUE(positions.empty());
}

TEST(LevelLayoutTest, DifficultyRowIsTheLastThatApplies) {
    const std::vector<DataTypes::DifficultyData> rows{{1, 0, 8.0f}, {4, 1, 9.0f}, {10, 2, 10.0f}};
    EXPECT_EQ(DifficultyRowFor(rows, 1), &rows[0]);
    EXPECT_EQ(DifficultyRowFor(rows, 9), &rows[1]);
    EXPECT_EQ(DifficultyRowFor(rows, 30), &rows[2]);
    const std::vector<DataTypes::DifficultyData> late{{5, 0, 8.0f}};
    // A level before the first row has no row at all, so callers must be ready for null.
    EXPECT_EQ(DifficultyRowFor(late, 2), nullptr);
}

TEST(LevelLayoutTest, GemRushLevelNumberCountsTheBonusLevelsReached) {
    // With a bonus every 3 levels, the count is (level + 1) / 3 - 1: level 2 gives 0, level 5
    // gives 1 and level 8 gives 2.
    EXPECT_EQ(GemRushLevelNumber(2, 3), 0);
    EXPECT_EQ(GemRushLevelNumber(5, 3), 1);
    EXPECT_EQ(GemRushLevelNumber(8, 3), 2);
    EXPECT_EQ(GemRushLevelNumber(0, 0), 0);  // a zero divisor is treated as one level between
}

TEST(LevelLayoutTest, RowKeysRoundHalvesToEven) {
    // A half goes to the even neighbour, so 2.5 drops to 2 while 3.5 rises to 4.
    EXPECT_EQ(RowKey(2.5f), 2);
    EXPECT_EQ(RowKey(3.5f), 4);
    EXPECT_EQ(RowKey(3.49f), 3);
}

} // namespace
} // namespace Game::Controllers::Gameplay::LevelLayout
