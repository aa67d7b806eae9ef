#pragma once
// The steering bot of `runner --autoplay`: it plays each level as a player would, with one
// finger. After the level has loaded it taps the screen (the start button takes the tap), then
// every frame it scans the track ahead (track_scanner.h), plans where the hero should be
// (steering_planner.h) and moves its finger there (finger_steering.h); the finger reaches the
// game through the input, as a real one does. It stops steering when the hero walks to the
// finale or falls. In the finale (from StartFighting) it taps at a human rate
// (fight_tapper.h) until the level ends: LevelCompleted (won, with the multiplier reached),
// LevelFailed (lost the fight, or failed on the road before it), or a time limit. It then
// goes through the screens that follow as a player would (popup_player.h): a won level's claim
// (the multiplied one while a video is offered), the unlock screen, and on the next start screen
// an upgrade it can afford; a failed level is restarted once through the fail popup, and a
// second failure moves on. The level is reported to its run once its claim is made (or at once
// when it failed or timed out), with the gems claimed and the balance.
//
// Bound by the gameplay context only when start-up is given an AutoplayRun. Listens to
// LevelLoaded, LevelRestart, StartRunning, BossReached, ChestReached, WallBreak, RageModeEnter,
// StartFighting, LevelCompleted, LevelFailed and ClaimGems; dispatches NextLevel only to move on
// from a level that timed out or failed twice, never from inside another event.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/controller.h"
#include "game/autoplay/autoplay_run.h"
#include "game/autoplay/fight_tapper.h"
#include "game/autoplay/finger_steering.h"
#include "game/autoplay/level_report.h"
#include "game/autoplay/popup_player.h"
#include "game/autoplay/steering_planner.h"
#include "game/autoplay/track_scanner.h"
#include "game/autoplay/track_snapshot.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/chest/chest_view.h"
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
    /// Game seconds from the start of the finale to the end of the level at most: a fight, the
    /// flight of the beaten boss, or a fatality and the boss's victory.
    static constexpr double FinaleSecondsLimit = 45.0;
    /// Game seconds the screens after a level may take before the bot gives up on them.
    static constexpr double PopupSecondsLimit = 60.0;

    AutoplayController(Models::GameModel& model, Platform::Input& input, Platform::CameraBrain& camera,
                       Configs::HeroSettings& heroSettings, Configs::WallSettings& wallSettings,
                       Configs::ObstaclesSettings& obstaclesSettings, Services::CharacterScaleUtil& scaleUtil, std::vector<Views::Gameplay::MobView*>& mobs,
                       std::vector<Views::Gameplay::PainterView*>& painters,
                       std::vector<Views::Gameplay::WallView*>& walls,
                       std::vector<Views::Gameplay::ObstacleView*>& obstacles,
                       std::vector<Views::Gameplay::LavaColliderView*>& lavaCells, Views::Gameplay::BossView& boss,
                       Views::Gameplay::ChestView& chest, Autoplay::AutoplayRun& run,
                       Views::Canvas::WinPopupView& winPopup, Views::Canvas::FailPopupView& failPopup,
                       Views::Canvas::SkinUnlockView& skinUnlock, Views::Canvas::UpgradeView& upgrades);

    /// Levels reported so far.
    std::int32_t LevelsPlayed() const { return _levelsPlayed; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    enum class Phase { WaitingForLevel, Tapping, Running, Finale, Popups, Failed, Done };

    void OnLevelLoaded();
    void OnLevelRestart();
    void BeginPlay();
    void OnLevelEnded(Autoplay::LevelResult result);
    void PlayPopups();
    void PlayFailPopup();
    void PressAt(Platform::Vector2 position);
    /// True once the run's levels are all reported.
    bool CountReport();
    void OnStartRunning();
    void OnStartFighting();
    void OnLevelFailed();
    void End(Autoplay::LevelResult result);
    void TapInFinale();
    void Tap();
    void Steer();
    void WatchHeadway();
    void Report(Autoplay::LevelResult result, std::int32_t gems = 0);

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
    Autoplay::FightTapper _tapper;
    Autoplay::PopupPlayer _popups;

    Phase _phase = Phase::WaitingForLevel;
    std::optional<Autoplay::LevelResult> _ending;
    // ActiveMultiplier when LevelCompleted came.
    float _multiplier = 0.0f;
    std::int32_t _levelsPlayed = 0;
    std::int32_t _wallsBroken = 0;
    std::int32_t _rageCount = 0;
    std::int32_t _shownLevel = 0;
    bool _bonus = false;
    int _taps = 0;
    int _framesUntilTap = 0;
    double _startTime = 0.0;
    double _finaleTime = 0.0;
    double _headwayTime = 0.0;
    double _popupTime = 0.0;
    std::int32_t _claimed = 0;
    bool _claimHeard = false;
    bool _claimReported = false;
    bool _restarted = false;
    bool _upgradeTried = false;
    bool _finishAtNextLoad = false;
    float _headwayZ = 0.0f;
};

} // namespace Game::Controllers::Debugging
