/*
 * Checks the arithmetic behind a wall, without a scene: where each brick lies, how many there are,
 * the single mesh of the intact wall and how many rows a given height needs. Positions are the
 * common ground, since the static mesh holds one copy of the brick mesh for each position. Bricks
 * are placed by their centres, with the wall centred on x = 0 and its bottom row at y = 0.
 */
#include "game/level/walls/wall_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using Game::Configs::WallSettings;
using Game::Services::WallLayout;
using Platform::Vector3;

WallSettings Settings(std::int32_t columns) {
    WallSettings settings;
    settings.BrickMesh = std::string(WallSettings::BoxBrickMesh);
    settings.BrickSize = {0.8f, 0.4f, 0.5f};
    settings.WallCols = columns;
    settings.MinWallSize = 2;
    settings.MaxWallSize = 4;
    return settings;
}

// Only x is given a tolerance, so y and z have to come out as exactly the same floats as in the
// expected value.
void ExpectNear(Vector3 actual, Vector3 expected, int brick) {
    constexpr float Tolerance = 1e-6f;
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << "brick " << brick;
    EXPECT_EQ(actual.y, expected.y) << "brick " << brick;
    EXPECT_EQ(actual.z, expected.z) << "brick " << brick;
}

TEST(WallLayoutTest, BricksLieInARunningBondTopRowFirst) {
    const WallSettings settings = Settings(5);
    const WallLayout layout(settings);
    const float w = settings.BrickSize.x;
    const float h = settings.BrickSize.y;
    const auto positions = layout.GetBrickPositions(3, 12.0f);
    ASSERT_EQ(positions.size(), 14u) << "5 + 4 + 5";
    // Five centres around zero lie at (i - 2) x 0.8, from -1.6 to 1.6, and the top row of three is
    // at 2 x 0.4 = 0.8.
    for (int i = 0; i < 5; ++i) ExpectNear(positions[i], {w * (i - 2), 2 * h, 12.0f}, i);
    // Four bricks are centred with i - 1.5, giving -1.2, -0.4, 0.4 and 1.2. That is half a brick
    // off the rows above and below, so the joints do not line up.
    for (int i = 0; i < 4; ++i) ExpectNear(positions[5 + i], {w * (i - 1.5f), h, 12.0f}, 5 + i);
    for (int i = 0; i < 5; ++i) ExpectNear(positions[9 + i], {w * (i - 2), 0.0f, 12.0f}, 9 + i);
}

TEST(WallLayoutTest, BrickCountsFollowTheRowsAndColumns) {
    struct Case {
        std::int32_t columns;
        std::int32_t rows;
        std::size_t bricks;
    };
    // Every second row has one brick fewer: 4 columns and 4 rows give 4 + 3 + 4 + 3 = 14. With a
    // single column those rows are empty, so 3 rows give 1 + 0 + 1 = 2.
    const Case cases[] = {{5, 0, 0}, {5, 1, 5}, {5, 2, 9}, {4, 4, 14}, {1, 3, 2}, {6, 7, 6 * 4 + 5 * 3}};
    for (const Case& test : cases) {
        const WallSettings settings = Settings(test.columns);
        EXPECT_EQ(WallLayout(settings).GetBrickPositions(test.rows, 0.0f).size(), test.bricks)
            << test.columns << " columns, " << test.rows << " rows";
    }
    const WallSettings settings = Settings(5);
    // Zero rows give an empty list, but a negative count is an error.
    EXPECT_THROW(WallLayout(settings).GetBrickPositions(-1, 0.0f), std::invalid_argument);
}

TEST(WallLayoutTest, TheIntactWallIsOneMeshOfEveryBrickKeptPerRowCount) {
    const WallSettings settings = Settings(5);
    WallLayout layout(settings);
    const auto prepared = layout.GetStaticMesh(3);
    // Comparing pointers shows that the second call returns the kept mesh and does not build an
    // equal one.
    EXPECT_EQ(layout.GetStaticMesh(3), prepared) << "made at construction";
    EXPECT_EQ(prepared->name, "Wall_3");
    EXPECT_EQ(prepared->vertexCount(), 14 * layout.BrickMesh()->vertexCount());
    EXPECT_EQ(prepared->indexCount(), 14 * layout.BrickMesh()->indexCount());
    const Vector3 size = settings.BrickSize;
    // Five bricks of 0.8 reach 2.0 to each side. In y the bounds run from -0.2 to 1.0, because the
    // bottom centres lie at 0 and half a brick hangs below them.
    EXPECT_FLOAT_EQ(prepared->bounds().min().x, -2.5f * size.x);
    EXPECT_FLOAT_EQ(prepared->bounds().max().x, 2.5f * size.x);
    EXPECT_FLOAT_EQ(prepared->bounds().min().y, -0.5f * size.y);
    EXPECT_FLOAT_EQ(prepared->bounds().max().y, 2.5f * size.y);
    EXPECT_FLOAT_EQ(prepared->bounds().max().z, 0.5f * size.z);

    // Nine rows exceed the MaxWallSize of 4. Such a mesh is made on first request and then kept
    // like the others.
    const auto later = layout.GetStaticMesh(9);
    EXPECT_EQ(later->name, "Wall_9");
    EXPECT_EQ(layout.GetStaticMesh(9), later) << "made once, outside the prepared range";
}

TEST(WallLayoutTest, RowsCoverTheWallHeightAndAnUnknownHeightIsFullSize) {
    const WallSettings settings = Settings(5);
    const WallLayout layout(settings);
    const float h = settings.BrickSize.y;
    struct Case {
        float height;
        std::int32_t rows;
    };
    // Heights are rounded up to whole rows of 0.4, so 1.6 gives 4 rows and 1.61 gives 5, even
    // though that is above MaxWallSize. Zero and negative heights still give one row. Infinity and
    // NaN cannot be turned into a count and give MaxWallSize - 1, here 3.
    const Case cases[] = {{4 * h, 4},
                          {4 * h + 0.01f, 5},
                          {0.01f, 1},
                          {0.0f, 1},
                          {-2.0f, 1},
                          {std::numeric_limits<float>::infinity(), settings.MaxWallSize - 1},
                          {std::numeric_limits<float>::quiet_NaN(), settings.MaxWallSize - 1}};
    for (const Case& test : cases) EXPECT_EQ(layout.GetWallRows(test.height), test.rows) << test.height;
}

} // namespace
