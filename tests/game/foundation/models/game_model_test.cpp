/*
 * Checks the default state of the game model, the sharing of its speed factors and the limits of
 * its Clear(). The model mixes saved player progress with values for the current run and level,
 * and the last test shows which of these survive a reset.
 */
#include "game/foundation/models/game_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Game::Models::GameModel;
using Plugins::Tavix::DataTypes::FloatValue;

TEST(GameModelTest, StartsEmpty) {
    const GameModel model;
    // Compares just the saved part, through the base class, with a default record. The fields
    // added by the model itself are checked one group at a time below.
    EXPECT_EQ(static_cast<const Game::DataTypes::PlayerStateData&>(model),
              Game::DataTypes::PlayerStateData{});
    EXPECT_FALSE(model.IsGemRushMode || model.IsRageMode || model.IsHeroBeaten ||
                 model.IsBossBeaten || model.IsWallWasReached || model.IsChestTimeout);
    EXPECT_EQ(model.HeroLevel + model.HeroTargetLevel + model.HeroMaxLevel + model.BossLevel +
                  model.BossCustomLevel + model.MobsCollected + model.GemsCollected +
                  model.GemsInLevel + model.MaxMobsInLevel,
              0);
    EXPECT_EQ(model.HeroSpeed + model.HeroPower + model.HeroMovingDelta + model.ActiveMultiplier,
              0.0f);
    EXPECT_EQ(model.HeroState, Game::Constants::HeroState::Idle);
    EXPECT_EQ(model.HeroColor, Game::Constants::ColorType::First);
    EXPECT_EQ(model.FightingMode, Game::Constants::FightingMode::Winner);
    for (const Platform::Vector3& position :
         {model.HeroHeadPosition, model.HeroPosition, model.CameraPointerPosition,
          model.BossPosition, model.ChestPosition})
        EXPECT_EQ(position, Platform::Vector3());
    EXPECT_EQ(model.CameraPointerRotation, Platform::Quaternion::identity());
    EXPECT_TRUE(model.HeroSpeedMultipliers.empty());
    EXPECT_TRUE(model.RoadPositions.empty());
}

// The model stores pointers, not numbers. A controller keeps its own pointer and later writes
// through it, so the list needs no update when a factor changes.
TEST(GameModelTest, SpeedFactorsAreSharedWithTheControllersThatAddedThem) {
    GameModel model;
    // Two controllers each add their own factor once and keep it.
    const auto lavaSlowdown = std::make_shared<FloatValue>(1.0f);
    // A factor starts at 1, the neutral value for a product, so adding it does not alter the speed
    // until its owner changes it.
    const auto rageBoost = std::make_shared<FloatValue>(1.0f);
    model.HeroSpeedMultipliers.push_back(lavaSlowdown);
    model.HeroSpeedMultipliers.push_back(rageBoost);

    lavaSlowdown->Value = 0.5f;
    rageBoost->Value = 1.5f;
    // Multiplies 1 by 0.5 and then by 1.5, giving 0.75. These values are exact in binary, so plain
    // equality is enough.
    float factor = 1.0f;
    for (const auto& multiplier : model.HeroSpeedMultipliers) factor *= multiplier->Value;
    EXPECT_EQ(factor, 0.75f);
    EXPECT_EQ(model.HeroSpeedMultipliers[0].get(), lavaSlowdown.get());
}

// Clear() empties the road pieces and zeroes the level's gem and mob totals. The 4 gems already
// collected and level 7 must remain, so moving either into Clear() would lose progress between
// levels.
TEST(GameModelTest, ClearResetsOnlyWhatLevelConstructionOwns) {
    GameModel model;
    model.RoadPositions.emplace_back(Game::Constants::RoadProfileType::Flat, 0.0f, 40.0f, 2.0f);
    model.GemsInLevel = 12;
    model.MaxMobsInLevel = 30;
    model.GemsCollected = 4;
    // Level comes from the saved player record, unlike the totals set above it.
    model.Level = 7;

    model.Clear();
    EXPECT_TRUE(model.RoadPositions.empty());
    EXPECT_EQ(model.GemsInLevel, 0);
    EXPECT_EQ(model.MaxMobsInLevel, 0);
    EXPECT_EQ(model.GemsCollected, 4);
    EXPECT_EQ(model.Level, 7);
}

} // namespace
