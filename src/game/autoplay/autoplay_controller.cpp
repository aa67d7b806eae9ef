#include "game/autoplay/autoplay_controller.h"

#include "game/foundation/constants/events.h"
#include "platform/camera/camera_projection.h"
#include "platform/random.h"
#include "platform/time/time.h"

namespace Game::Controllers::Debugging {

using Autoplay::LevelResult;
using Constants::Events;
using Constants::HeroState;

namespace {

constexpr float Half = 0.5f;
// Headway: the hero counts as moving on once he is this much farther along.
constexpr float HeadwayDistance = 0.5f;

Autoplay::PlannerLimits LimitsOf(const Configs::HeroSettings& hero, const Configs::WallSettings& walls) {
    return {hero.MaxMoveOffsetX, hero.RunningSpeedX, walls.WallBreakMinPercent};
}

} // namespace

AutoplayController::AutoplayController(
    Models::GameModel& model, Platform::Input& input, Platform::CameraBrain& camera,
    Configs::HeroSettings& heroSettings, Configs::WallSettings& wallSettings,
    Configs::ObstaclesSettings& obstaclesSettings, Services::CharacterScaleUtil& scaleUtil,
    std::vector<Views::Gameplay::MobView*>& mobs, std::vector<Views::Gameplay::PainterView*>& painters,
    std::vector<Views::Gameplay::WallView*>& walls, std::vector<Views::Gameplay::ObstacleView*>& obstacles,
    std::vector<Views::Gameplay::LavaColliderView*>& lavaCells, Autoplay::AutoplayRun& run)
    : _model(model), _input(input), _camera(camera), _heroSettings(heroSettings), _scaleUtil(scaleUtil), _run(run),
      _scanner({mobs, painters, walls, obstacles, lavaCells}, wallSettings.BrickSize, {obstaclesSettings, model}),
      _planner(LimitsOf(heroSettings, wallSettings)), _steering(run.Finger),
      _tapper(Platform::Random::Global().NextUInt32()) {
    AddListener(Events::LevelLoaded, [this] { OnLevelLoaded(); });
    AddListener(Events::StartRunning, [this] { OnStartRunning(); });
    AddListener(Events::BossReached, [this] { _steering.Release(); });
    AddListener(Events::ChestReached, [this] { _steering.Release(); });
    AddListener(Events::WallBreak, [this] { ++_wallsBroken; });
    AddListener(Events::RageModeEnter, [this] { ++_rageCount; });
    AddListener(Events::StartFighting, [this] { OnStartFighting(); });
    AddListener(Events::LevelCompleted, [this] {
        _multiplier = _model.ActiveMultiplier;
        End(LevelResult::Won);
    });
    AddListener(Events::LevelFailed, [this] { OnLevelFailed(); });
}

void AutoplayController::OnLevelLoaded() {
    if (_phase == Phase::Done) return;
    _phase = Phase::Tapping;
    _ending.reset();
    _multiplier = 0.0f;
    _wallsBroken = 0;
    _rageCount = 0;
    _shownLevel = _model.Level + 1;
    _bonus = _model.IsGemRushMode;
    _taps = 0;
    _framesUntilTap = 0;
    _steering.Reset();
    _scanner.Reset();
}

void AutoplayController::OnStartRunning() {
    if (_phase != Phase::Tapping) return;
    _phase = Phase::Running;
    _startTime = Platform::Time::time();
    _headwayTime = _startTime;
    _headwayZ = _model.HeroPosition.z;
}

void AutoplayController::OnStartFighting() {
    if (_phase != Phase::Running) return;
    _phase = Phase::Finale;
    _steering.Release();
    _finaleTime = Platform::Time::time();
    _tapper.Begin(_finaleTime);
}

void AutoplayController::OnLevelFailed() {
    End(_phase == Phase::Finale ? LevelResult::LostTheFight : LevelResult::FailedOnTheRoad);
}

// Noted now, acted on in the next update: the level is not left from inside another event.
void AutoplayController::End(LevelResult result) {
    if ((_phase == Phase::Running || _phase == Phase::Finale) && !_ending) _ending = result;
}

void AutoplayController::OnUpdate(float) {
    switch (_phase) {
    case Phase::WaitingForLevel:
    case Phase::Done: return;
    case Phase::Tapping: Tap(); return;
    case Phase::Running:
    case Phase::Finale: break;
    }
    if (_ending) {
        Report(*_ending);
        return;
    }
    if (_phase == Phase::Finale) {
        TapInFinale();
        return;
    }
    if (_model.HeroState == HeroState::Running && !_model.IsHeroBeaten) Steer();
    else _steering.Release();
    WatchHeadway();
}

void AutoplayController::Tap() {
    if (_framesUntilTap-- > 0) return;
    if (_taps == MaxTaps) {
        _startTime = Platform::Time::time();
        Report(LevelResult::TimedOut);
        return;
    }
    ++_taps;
    _framesUntilTap = FramesBetweenTaps;
    _steering.Tap(_input.screenSize() * Half);
}

void AutoplayController::TapInFinale() {
    const double now = Platform::Time::time();
    if (now - _finaleTime > FinaleSecondsLimit) {
        Report(LevelResult::TimedOut);
        return;
    }
    if (_tapper.IsTapDue(now)) _steering.Tap(_input.screenSize() * Half);
}

void AutoplayController::Steer() {
    const Autoplay::HeroSnapshot hero{_model.HeroPosition.x,
                                      _model.HeroPosition.z,
                                      _scaleUtil.GetScale(_model.HeroLevel),
                                      _model.HeroLevel,
                                      _model.HeroColor,
                                      _model.HeroSpeed * _heroSettings.SpeedScale};
    _scanner.Scan(hero.Z, Autoplay::SteeringPlanner::PlanOrigin(hero.Z), Autoplay::SteeringPlanner::LookAhead, _track);
    const float wantedX = _planner.Plan(hero, _track, _model.RoadPositions);
    const Platform::CameraProjection projection = _camera.Projection();
    const float depth = hero.Z - _camera.outputState().position.z;
    _steering.Steer(wantedX, {projection, _input.screenSize(), hero.X, depth, _heroSettings.MaxMoveOffsetX});
}

// A hero who stops getting anywhere (held by something the bot cannot see, or a finale that
// never begins), or who runs on past the boss or the chest, ends the level rather than the run
// hanging.
void AutoplayController::WatchHeadway() {
    const double now = Platform::Time::time();
    if (_model.HeroState == HeroState::Running && _model.HeroPosition.z > _headwayZ + HeadwayDistance) {
        _headwayZ = _model.HeroPosition.z;
        _headwayTime = now;
    }
    const float finaleZ = _model.IsGemRushMode ? _model.ChestPosition.z : _model.BossPosition.z;
    const bool ranPastTheFinale =
        _model.HeroState == HeroState::Running && _model.HeroPosition.z > finaleZ + PastFinaleDistance;
    if (ranPastTheFinale || now - _headwayTime > StallSeconds || now - _startTime > LevelSecondsLimit)
        _ending = LevelResult::TimedOut;
}

void AutoplayController::Report(LevelResult result) {
    _steering.Release();
    _run.LevelPlayed({_shownLevel, _bonus, result, _multiplier, _model.HeroLevel, _model.MobsCollected,
                      _wallsBroken, Platform::Time::time() - _startTime, _model.GemsCollected, _rageCount});
    ++_levelsPlayed;
    if (_levelsPlayed >= _run.Levels()) {
        _phase = Phase::Done;
        _run.Finished();
        return;
    }
    _phase = Phase::WaitingForLevel;
    DispatchEvent(Events::NextLevel);
}

} // namespace Game::Controllers::Debugging
