/*
 * Checks how a road's kind follows from its objects, the level number and the level type, with a
 * table of cases. The rows fix the precedence: tutorial level, then the MobA in the lowest row,
 * then gems, then Unknown.
 */
#include "game/level/data/road_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::Constants::LevelObjectType;
using Game::Constants::LevelType;
using Game::Constants::RoadType;
using Game::DataTypes::LevelObjectData;
using Game::DataTypes::RoadTypeRule;

LevelObjectData At(LevelObjectType type, float column, float row) {
    return LevelObjectData(type, Platform::Vector3{column, 0.0f, row});
}

TEST(RoadTypeRuleTest, TheFirstMatchingRuleGivesTheKind) {
    struct Case {
        const char* name;
        std::int32_t levelNumber;
        LevelType levelType;
        RoadType expected;
        std::vector<LevelObjectData> objects;
    };
    const LevelType regular = LevelType::Regular;
    const LevelObjectData gem = At(LevelObjectType::Gem, 4, 0);
    // Column 0 would put the road on the left, so the first case shows that the tutorial rule
    // comes before the mobs.
    const LevelObjectData mobAt0 = At(LevelObjectType::MobA, 0, 0);
    // The columns test the borders: 2.5 is still left, 3 and 5.9 are centre and 6 is right. Two
    // MobA in the same row are settled by list order, so column 6 listed first beats column 0.
    const std::vector<Case> cases = {
        {"tutorial levels win", 2, regular, RoadType::Tutorial, {mobAt0}},
        {"earliest MobA on the left", 3, regular, RoadType::Left,
         {At(LevelObjectType::MobA, 8, 5), At(LevelObjectType::MobA, 2.5f, 1)}},
        {"earliest MobA in the centre", 3, regular, RoadType::Center,
         {At(LevelObjectType::MobA, 3, 2), At(LevelObjectType::MobB, 0, 0)}},
        {"first listed among equal rows", 3, regular, RoadType::Right,
         {At(LevelObjectType::MobA, 6, 1), At(LevelObjectType::MobA, 0, 1)}},
        {"mobs before gems", 3, LevelType::GemRush, RoadType::Center,
         {gem, At(LevelObjectType::MobA, 5.9f, 3)}},
        {"gems on a regular level", 3, regular, RoadType::Bonus, {gem}},
        {"gems on a gem-rush level", 7, LevelType::GemRush, RoadType::GemRush, {gem}},
        {"the first gem-rush levels are no tutorial", 0, LevelType::GemRush, RoadType::GemRush, {gem}},
        {"nothing that counts", 3, regular, RoadType::Unknown,
         {At(LevelObjectType::MobB, 1, 1), At(LevelObjectType::Lava, 1, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoadTypeRule::Classify(c.objects, c.levelNumber, c.levelType), c.expected);
    }
}

} // namespace
