#pragma once
// The one run-time model of the game, shared by every gameplay controller of the gameplay
// context, which binds exactly one. It is the live player record (the PlayerStateData fields it
// derives) plus the state of the level being played. It starts empty (zeros, false, zero
// vectors, the identity rotation, empty lists) and is never recreated between levels: the
// controller owning a field resets it, and Clear() resets what level construction owns.
//
// Not copyable: controllers hold it by reference. Save the player record through
// PlayerStateData (player_state_storage.h), which takes only the record's fields.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/values/float_value.h"
#include "game/foundation/constants/color_type.h"
#include "game/foundation/constants/fighting_mode.h"
#include "game/foundation/constants/hero_state.h"
#include "game/foundation/data/player_state_data.h"
#include "game/foundation/data/road_position_data.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Game::Models {

class GameModel : public DataTypes::PlayerStateData {
public:
    GameModel() = default;
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    /// Empties RoadPositions and zeroes GemsInLevel and MaxMobsInLevel; level construction
    /// calls it when it clears a level.
    void Clear();

    /// The current level is a gem-rush bonus level.
    bool IsGemRushMode = false;
    bool IsRageMode = false;
    /// The hero has lost the run (obstacle, wall or boss fight).
    bool IsHeroBeaten = false;
    /// The boss has lost the fight.
    bool IsBossBeaten = false;
    /// The flying boss reached the finish track's wall.
    bool IsWallWasReached = false;
    /// The gem-rush chest phase has timed out.
    bool IsChestTimeout = false;
    /// The hero's growth level.
    std::int32_t HeroLevel = 0;
    /// The level the hero is measured against (the boss's on boss levels).
    std::int32_t HeroTargetLevel = 0;
    /// The highest hero level reachable in the loaded level.
    std::int32_t HeroMaxLevel = 0;
    /// Forward running speed for the loaded level, before the speed factors.
    float HeroSpeed = 0.0f;
    /// Power gathered in the energy bar, spent by the finish-track flight.
    float HeroPower = 0.0f;
    /// Distance the hero moved forward in the last frame.
    float HeroMovingDelta = 0.0f;
    std::int32_t BossLevel = 0;
    /// Boss level set from the debug tools.
    std::int32_t BossCustomLevel = 0;
    /// Mobs collected in the current run.
    std::int32_t MobsCollected = 0;
    /// Gems collected on the road in the current run.
    std::int32_t GemsCollected = 0;
    /// Gems placed by level construction.
    std::int32_t GemsInLevel = 0;
    /// Mobs placed by level construction.
    std::int32_t MaxMobsInLevel = 0;
    /// Reward multiplier reached on the finish track or in the gem rush.
    float ActiveMultiplier = 0.0f;
    Constants::HeroState HeroState = Constants::HeroState::Idle;
    /// World position of the hero's crown anchor.
    Platform::Vector3 HeroHeadPosition;
    /// The hero's local position.
    Platform::Vector3 HeroPosition;
    /// The point the gameplay camera follows.
    Platform::Vector3 CameraPointerPosition;
    /// Orientation of the camera pointer (the hero's local rotation).
    Platform::Quaternion CameraPointerRotation = Platform::Quaternion::identity();
    Constants::ColorType HeroColor = Constants::ColorType::First;
    /// The outcome the boss fight is set up to have.
    Constants::FightingMode FightingMode = Constants::FightingMode::Winner;
    Platform::Vector3 BossPosition;
    Platform::Vector3 ChestPosition;
    /// Factors of the hero's speed. A controller that slows or speeds the hero adds its own
    /// value once, when it is constructed, keeps the pointer and changes only that value; the
    /// hero multiplies his speed by every entry.
    std::vector<std::shared_ptr<Plugins::Tavix::DataTypes::FloatValue>> HeroSpeedMultipliers;
    /// Steering limits of the built level's road pieces, in construction order.
    std::vector<DataTypes::RoadPositionData> RoadPositions;
};

} // namespace Game::Models
