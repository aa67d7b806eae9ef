/*
 * Tests a road piece built from a profile, a Z range and the road's half width. One table checks
 * which profiles count as split into two heights. The other checks how a hero's sideways move is
 * limited by the dividing line and the road's edge.
 */
#include "game/foundation/data/road_position_data.h"

#include <gtest/gtest.h>

namespace {

using Game::Constants::RoadProfileType;
using Game::DataTypes::RoadPositionData;

constexpr float MaxOffsetX = 2.0f;

TEST(RoadPositionDataTest, OnlySplitProfilesHaveAHeightDifference) {
    struct Case {
        RoadProfileType profile;
        bool split;
    };
    const Case cases[] = {
        {RoadProfileType::Flat, false},     {RoadProfileType::Slide, false},
        {RoadProfileType::DoubleSlide, false}, {RoadProfileType::LeftHalf, true},
        {RoadProfileType::LeftThird, true}, {RoadProfileType::RightHalf, true},
        {RoadProfileType::RightThird, true},
    };
    for (const Case& test : cases) {
        const RoadPositionData piece(test.profile, 10.0f, 50.0f, MaxOffsetX);
        EXPECT_EQ(piece.HasHeightDifference, test.split) << static_cast<int>(test.profile);
        EXPECT_EQ(piece.StartZ, 10.0f);
        EXPECT_EQ(piece.EndZ, 50.0f);
    }
}

// The current X picks the side of the dividing line, and the target is then limited to that side.
// The clearance in these rows is 0.28 times the scale: on LeftThird at scale 2 it is 0.56, so a
// hero at -1.5 stops at -0.68 - 0.56 = -1.24, and one at 0 stops at -0.68 + 0.56 = -0.12. A hero
// exactly on the line, as in the LeftHalf row at 0, is kept to the right of it. At scale 10 the
// limit would be -2.8, beyond the edge, so -2 is returned.
TEST(RoadPositionDataTest, AHeroStaysOnHisPartWithAClearanceThatGrowsWithHisScale) {
    struct Case {
        RoadProfileType profile;
        float currentX;
        float targetX;
        float scale;
        float expected;
    };
    // Dividing lines at maxOffsetX 2: LeftThird -0.68, RightThird 0.68, the halves 0.
    const Case cases[] = {
        {RoadProfileType::LeftThird, -1.5f, 0.0f, 2.0f, -1.24f},
        {RoadProfileType::LeftThird, -1.5f, -1.6f, 2.0f, -1.6f},
        {RoadProfileType::LeftThird, -1.5f, -5.0f, 2.0f, -2.0f},
        {RoadProfileType::LeftThird, 0.0f, -2.0f, 2.0f, -0.12f},
        {RoadProfileType::LeftThird, 0.0f, 5.0f, 2.0f, 2.0f},
        {RoadProfileType::RightThird, 1.0f, 0.0f, 1.0f, 0.96f},
        {RoadProfileType::RightThird, 0.5f, 1.0f, 1.0f, 0.4f},
        {RoadProfileType::LeftHalf, 0.0f, -1.0f, 1.0f, 0.28f},
        {RoadProfileType::RightHalf, -0.1f, 1.0f, 1.0f, -0.28f},
        // Clearances wider than the part: the road's edge holds.
        {RoadProfileType::LeftHalf, -1.0f, 0.0f, 10.0f, -2.0f},
        {RoadProfileType::RightThird, 1.5f, 0.0f, 10.0f, 2.0f},
    };
    for (const Case& test : cases) {
        const RoadPositionData piece(test.profile, 0.0f, 40.0f, MaxOffsetX);
        EXPECT_FLOAT_EQ(piece.Clamp(test.currentX, test.targetX, test.scale), test.expected)
            << static_cast<int>(test.profile) << " from " << test.currentX << " to "
            << test.targetX;
    }
}

} // namespace
