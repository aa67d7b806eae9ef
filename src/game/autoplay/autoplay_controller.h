#pragma once
// The steering bot of `runner --autoplay`: it plays each level as a player would, with one
// finger. After the level has loaded it taps the screen (the start button takes the tap), then
// every frame it scans the track ahead (track_scanner.h), plans where the hero should be
// (steering_planner.h) and moves its finger there (finger_steering.h); the finger reaches the
// game through the input, as a real one does. A level ends with the hand-over to the finale
// (the fight with the boss or the chest's gem rush begins) or with a failure; the bot then
// reports the level to its run and, until it has played the run's levels, dispatches
// NextLevel. It stops steering when the hero walks to the finale or falls.
//
// Bound by the gameplay context only when start-up is given an AutoplayRun. Listens to
// LevelLoaded, StartRunning, BossReached, ChestReached, WallBreak, WallSmash, CollideObstacle,
// StartFighting and LevelFailed; dispatches NextLevel, never from inside another event.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/controller.h"
#include "game/autoplay/autoplay_run.h"
#include "game/autoplay/finger_steering.h"
#include "game/autoplay/level_report.h"
#include "game/autoplay/steering_planner.h"
#include "game/autoplay/track_scanner.h"
#include "game/autoplay/track_snapshot.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/lava/lava_collider_view.h"
#include "game/gameplay/obstacles/obstacle_view.h"
#include "game/gameplay/painters/painter_view.h"
#include "game/level/walls/wall_settings.h"
#include "game/level/walls/wall_view.h"
#include "platform/camera/camera_brain.h"
#include "platform/input/input.h"

namespace Game::Controllers::Debugging {

class AutoplayController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(AutoplayController, Tavix::Essence::Controller<>)

public:
    /// Frames between taps while the run has not started.
    static constexpr int FramesBetweenTaps = 30;
    /// Taps before the level counts as not started.
    static constexpr int MaxTaps = 10;
    /// Game seconds without headway (or without an end after the hero stopped running) before
    /// the level counts as stalled.
    static constexpr double StallSeconds = 20.0;
    /// Game seconds a level may take at most.
    static constexpr double LevelSecondsLimit = 600.0;
    /// How far past the boss or the chest the hero may run before the finale counts as missed.
    static constexpr float PastFinaleDistance = 20.0f;

    AutoplayController(Models::GameModel& model, Platform::Input& input, Platform::CameraBrain& camera,
                       Configs::HeroSettings& heroSettings, Configs::WallSettings& wallSettings,
                       Configs::ObstaclesSettings& obstaclesSettings, Services::CharacterScaleUtil& scaleUtil, std::vector<Views::Gameplay::MobView*>& mobs,
                       std::vector<Views::Gameplay::PainterView*>& painters,
                       std::vector<Views::Gameplay::WallView*>& walls,
                       std::vector<Views::Gameplay::ObstacleView*>& obstacles,
                       std::vector<Views::Gameplay::LavaColliderView*>& lavaCells, Autoplay::AutoplayRun& run);

    /// Levels reported so far.
    std::int32_t LevelsPlayed() const { return _levelsPlayed; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    enum class Phase { WaitingForLevel, Tapping, Running, Done };

    void OnLevelLoaded();
    void OnStartRunning();
    void End(Autoplay::LevelResult result);
    void Tap();
    void Steer();
    void WatchHeadway();
    void Report(Autoplay::LevelResult result);

    Models::GameModel& _model;
    Platform::Input& _input;
    Platform::CameraBrain& _camera;
    Configs::HeroSettings& _heroSettings;
    Services::CharacterScaleUtil& _scaleUtil;
    Autoplay::AutoplayRun& _run;
    Autoplay::TrackScanner _scanner;
    Autoplay::SteeringPlanner _planner;
    Autoplay::FingerSteering _steering;
    Autoplay::TrackSnapshot _track;

    Phase _phase = Phase::WaitingForLevel;
    std::optional<Autoplay::LevelResult> _ending;
    std::optional<Autoplay::LevelResult> _failure;
    std::int32_t _levelsPlayed = 0;
    std::int32_t _wallsBroken = 0;
    std::int32_t _shownLevel = 0;
    bool _bonus = false;
    int _taps = 0;
    int _framesUntilTap = 0;
    double _startTime = 0.0;
    double _headwayTime = 0.0;
    float _headwayZ = 0.0f;
};

} // namespace Game::Controllers::Debugging
