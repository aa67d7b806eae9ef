#pragma once
// The hero during a level: he waits for the first tap, runs along +z at the level's speed, steers
// sideways after the finger within the road piece's limits, follows the road surface, leans his
// yaw into the steering, grows and shrinks with mobs, lava and walls, takes the painters'
// colours, falls at obstacles and at walls too strong for him, and finally walks to the boss or
// the chest and starts the fight. It owns GameModel.HeroState until the fight starts.
//
// Events heard, in this order:
//
//   TouchBegan         unless Attack: a steering sequence that drags the sideways target by
//                      90 % of the finger's (or the held mouse's) sideways world movement until
//                      it is lifted, then holds the target where the hero is
//   LevelLoaded        reset (below)
//   LevelRestart       reset
//   PainterReached     the painter's colour: ColorChanged, then a colour blend
//   MobCollected       own colour: MobsCollected + 1, level + 1, ScaleIncreased, grow;
//                      another colour: shrink (in rage mode only MobsCollected + 1)
//   ScreenClicked      while Idle: Running, trigger "Run", StartRunning
//   BossReached        walk to the boss, then start the fight
//   ChestReached       walk to the chest, then start the fight
//   WallBreak          "Push", AfterWallScaleDelay, then the scale of the lowered level
//   WallSmash          held against the wall (its z), falls, LevelFailed
//   Upgrade            the upgrade burst
//   CollideObstacle    every other sequence stops; the hero falls, LevelFailed
//   LavaDamage         shrink
//   LavaEnter/Exit     the lava smoke on / off
//   HorisontalMove     keyboard steering, KeyboardRunningSpeedX per second
//   HeroLevelChanged   the scale of HeroLevel at once
//   FastCompleteLevel  the hero jumps in front of the boss and the fight starts
//
// Dispatched: StartRunning, ColorChanged, ScaleIncreased, ScaleDecreased, ScaleChanded (after
// every scale applied), StartFighting, LevelFailed.
//
// Reset (LevelLoaded and LevelRestart) stops every sequence of this controller, puts the view
// back (HeroView::ResetState), and sets HeroState Idle, HeroLevel 0, HeroColor First,
// IsHeroBeaten false and the "IsDead" flag off. A hero who is Locked or beaten ignores further
// obstacle and wall contacts: a run fails once. A shrink at level 0 keeps level 0 but still
// dispatches ScaleDecreased.
//
// Movement runs in the fixed-step tick: Running moves, follows the road surface (a ray down
// against the "Roads" layer), turns and records the model; Locked only turns.

#include <cstdint>

#include "framework/core/controller.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/constants/color_type.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/gameplay/characters/color_util.h"
#include "game/gameplay/characters/hero_view.h"
#include "platform/camera/camera_brain.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics_types.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Gameplay {

class HeroController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(HeroController, Tavix::Essence::Controller<>)

public:
    /// Height the road ray starts from, and its length.
    static constexpr float RaycastDistance = 10.0f;
    /// Share of the pointer's sideways world movement that moves the steering target.
    static constexpr float PointerFollowFactor = 0.9f;
    /// Seconds the camera pointer takes to reach the middle of the fight.
    static constexpr float CameraPointerMoveTime = 0.5f;
    /// The bit of the engine layer "Roads", which the road ray hits.
    static Platform::PhysicsLayerMask RoadsLayerMask();

    /// The camera turns the pointer's screen position into world space; `input` is the frame's
    /// touches and mouse. Everything must outlive the controller, and an engine must be running
    /// (its physics finds the road surface).
    HeroController(Platform::CameraBrain& camera, Views::Gameplay::HeroView& view, Models::GameModel& model,
                   const Configs::HeroSettings& settings, const Services::CharacterScaleUtil& scaleUtil,
                   const Services::ColorUtil& colorUtil, const Platform::Input& input);

    /// The sideways position the hero is steered towards.
    float TargetX() const { return _targetX; }
    /// The hero's sideways position as the steering moves it.
    float CurrentX() const { return _currentX; }
    /// Index in GameModel.RoadPositions of the road piece last found under the hero.
    std::int32_t RoadIndex() const { return _roadIndex; }

protected:
    void OnFixedUpdate() override;

private:
    void OnTouchBegan(const Platform::Vector3& screenPosition);
    void OnLevelLoaded();
    void OnLevelRestart();
    void OnPainterReached(const Constants::ColorType& color);
    void OnMobCollected(const Constants::ColorType& color);
    void OnScreenClicked();
    void OnBossReached();
    void OnChestReached();
    void OnWallBreak();
    void OnWallSmash(const float& wallZ);
    void OnUpgrade();
    void OnCollideObstacle();
    void OnLavaDamage();
    void OnLavaEnter();
    void OnLavaExit();
    void OnHorisontalMove(const float& direction);
    void OnHeroLevelChanged();
    void OnFastCompleteLevel();

    void Reset();
    /// Whether the run has already ended for the hero (held, fallen, walking to the finale).
    bool IsOutOfPlay() const;
    void Move(float deltaTime);
    /// The steering target allowed on the piece under the hero at z.
    float LimitTarget(float z);
    /// The first road piece containing z from _roadIndex on; moves _roadIndex there.
    const DataTypes::RoadPositionData* FindRoadPiece(float z);
    float ForwardSpeed() const;
    void FollowRoadSurface();
    void Turn();
    void RecordModel();
    /// Sets the view's scale to that of HeroLevel, then dispatches ScaleChanded.
    void ApplyScale(bool immediate);
    /// Distance kept in front of the boss, from both scales.
    float BossOffsetZ() const;

    bool IsPointerHeld() const;
    Platform::Vector3 PointerWorldPosition() const;

    Platform::Routine Steer();
    Platform::Routine ChangeColor(Constants::ColorType color);
    Platform::Routine CollectMob();
    Platform::Routine Shrink();
    Platform::Routine BreakWall();
    Platform::Routine SmashAgainstWall(float wallZ);
    Platform::Routine FallAtObstacle();
    Platform::Routine WalkToFinale(Platform::Vector3 end, Platform::Vector3 lookPoint);
    Platform::Routine StartFighting();

    Platform::CameraBrain& _camera;
    Views::Gameplay::HeroView& _view;
    Models::GameModel& _model;
    const Configs::HeroSettings& _settings;
    const Services::CharacterScaleUtil& _scaleUtil;
    const Services::ColorUtil& _colorUtil;
    const Platform::Input& _input;
    Platform::Engine& _engine;

    float _currentX = 0.0f;
    float _targetX = 0.0f;
    float _currentRotation = 0.0f;
    float _targetRotation = 0.0f;
    float _prevPositionX = 0.0f;
    std::int32_t _roadIndex = 0;
};

} // namespace Game::Controllers::Gameplay
