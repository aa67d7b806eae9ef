#pragma once
// Compares two level data assets record by record, field by field, naming the first place that
// differs. A road's objects are compared in grid order: the editor writes them in the order it
// visits its cells (row, then column, then height), and the game builds each object where it
// stands, whatever its place in the list. Header-only.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "game/level/data/levels_data.h"

namespace TestSupport {

inline std::vector<Game::DataTypes::LevelObjectData> InGridOrder(
    std::vector<Game::DataTypes::LevelObjectData> objects) {
    std::sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
        const auto key = [](const Game::DataTypes::LevelObjectData& o) {
            return std::tuple(o.GridPosition().z, o.GridPosition().x, o.GridPosition().y, static_cast<int>(o.Type()));
        };
        return key(a) < key(b);
    });
    return objects;
}

inline void ExpectSameLevelData(const Game::Configs::LevelsData& expected, const Game::Configs::LevelsData& actual) {
    ASSERT_EQ(actual.DifficultyData().size(), expected.DifficultyData().size());
    for (std::size_t i = 0; i < expected.DifficultyData().size(); ++i) {
        SCOPED_TRACE("_difficultyData[" + std::to_string(i) + "]");
        EXPECT_EQ(actual.DifficultyData()[i].MinLevel(), expected.DifficultyData()[i].MinLevel());
        EXPECT_EQ(actual.DifficultyData()[i].BossLevelDelta(), expected.DifficultyData()[i].BossLevelDelta());
        EXPECT_EQ(actual.DifficultyData()[i].HeroSpeed(), expected.DifficultyData()[i].HeroSpeed());
    }
    ASSERT_EQ(actual.Levels().size(), expected.Levels().size());
    for (std::size_t i = 0; i < expected.Levels().size(); ++i) {
        SCOPED_TRACE("_levels[" + std::to_string(i) + "]");
        EXPECT_EQ(actual.Levels()[i]->Type, expected.Levels()[i]->Type);
        EXPECT_EQ(actual.Levels()[i]->Segments, expected.Levels()[i]->Segments);
    }
    ASSERT_EQ(actual.RoadProfiles().size(), expected.RoadProfiles().size());
    for (std::size_t i = 0; i < expected.RoadProfiles().size(); ++i) {
        EXPECT_EQ(actual.RoadProfiles()[i].Type(), expected.RoadProfiles()[i].Type());
        EXPECT_EQ(actual.RoadProfiles()[i].Mesh(), expected.RoadProfiles()[i].Mesh());
        EXPECT_EQ(actual.RoadProfiles()[i].ColliderMesh(), expected.RoadProfiles()[i].ColliderMesh());
    }
    ASSERT_EQ(actual.Roads().size(), expected.Roads().size());
    for (std::size_t i = 0; i < expected.Roads().size(); ++i) {
        const auto& want = *expected.Roads()[i];
        const auto& got = *actual.Roads()[i];
        SCOPED_TRACE("road " + std::to_string(want.Id()));
        EXPECT_EQ(got.Id(), want.Id());
        EXPECT_EQ(got.Type(), want.Type());
        EXPECT_EQ(got.ProfileType(), want.ProfileType());
        EXPECT_EQ(got.Steps, want.Steps);
        EXPECT_EQ(got.HasLava, want.HasLava);
        EXPECT_EQ(InGridOrder(got.Objects()), InGridOrder(want.Objects()));
    }
}

} // namespace TestSupport
