/*
 * Drives the bot as a state machine: event handlers move the phase or note what happened, and
 * OnUpdate picks the work for the current phase. A level goes from Tapping through Running and
 * Finale to Popups or Failed, then back to Tapping when the next load or a restart calls
 * BeginPlay. While the hero runs, data flows from the scanner through the planner to the finger,
 * and taps go through that same finger. An ending heard in an event waits in _ending until the
 * next update, where OnLevelEnded turns it into a report and the next phase.
 */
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
    std::vector<Views::Gameplay::LavaColliderView*>& lavaCells, Views::Gameplay::BossView& boss,
    Views::Gameplay::ChestView& chest, Autoplay::AutoplayRun& run,
    Views::Canvas::WinPopupView& winPopup, Views::Canvas::FailPopupView& failPopup,
    Views::Canvas::SkinUnlockView& skinUnlock, Views::Canvas::UpgradeView& upgrades)
    : _model(model), _input(input), _camera(camera), _heroSettings(heroSettings), _scaleUtil(scaleUtil), _run(run),
      _scanner({mobs, painters, walls, obstacles, lavaCells, {&boss.gameObject(), &chest.gameObject()}},
               wallSettings.BrickSize, {obstaclesSettings, model}),
      _planner(LimitsOf(heroSettings, wallSettings)), _steering(run.Finger),
      _tapper(Platform::Random::Global().NextUInt32()), _popups({winPopup, failPopup, skinUnlock, upgrades}) {
    AddListener(Events::LevelLoaded, [this] { OnLevelLoaded(); });
    AddListener(Events::LevelRestart, [this] { OnLevelRestart(); });
    // The first claim after a win counts; a later one in the same popups must not change the
    // amount before PlayPopups reports it. OnLevelEnded clears both for the next win.
    AddListener(Events::ClaimGems, [this](const DataTypes::ClaimGemsData& claim) {
        if (_phase != Phase::Popups || _claimHeard) return;
        _claimHeard = true;
        _claimed = claim.Amount;
    });
    AddListener(Events::StartRunning, [this] { OnStartRunning(); });
    AddListener(Events::BossReached, [this] { _steering.Release(); });
    AddListener(Events::ChestReached, [this] { _steering.Release(); });
    AddListener(Events::WallBreak, [this] { ++_wallsBroken; });
    AddListener(Events::RageModeEnter, [this] { ++_rageCount; });
    AddListener(Events::StartFighting, [this] { OnStartFighting(); });
    // The multiplier is taken here because the report is written only after the claim, when the
    // model may no longer hold it.
    AddListener(Events::LevelCompleted, [this] {
        _multiplier = _model.ActiveMultiplier;
        End(LevelResult::Won);
    });
    AddListener(Events::LevelFailed, [this] { OnLevelFailed(); });
}

void AutoplayController::OnLevelLoaded() {
    if (_phase == Phase::Done) return;
    // Set by Report when the last level was won, so this load closes the run instead of starting
    // another level.
    if (_finishAtNextLoad) {
        _phase = Phase::Done;
        _run.Finished();
        return;
    }
    // These two are cleared here and not in BeginPlay, which a restart also uses: a replay must
    // remember that it is one, and does not try the upgrade again.
    _restarted = false;
    _upgradeTried = false;
    BeginPlay();
}

// A restart through the fail popup replays the built level: the level's figures start again.
void AutoplayController::OnLevelRestart() {
    if (_phase != Phase::Failed) return;
    _restarted = true;
    BeginPlay();
}

// Common start for a fresh level and a replay. With _framesUntilTap at zero, the first Tap acts on
// the next update without a pause.
void AutoplayController::BeginPlay() {
    _phase = Phase::Tapping;
    _ending.reset();
    _multiplier = 0.0f;
    _wallsBroken = 0;
    _rageCount = 0;
    // Level counts from zero here, so Level 0 is reported as 1. It is kept now because the report
    // comes later, when the model may have moved on.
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
    // The stall clock starts together with the level clock, so the time spent tapping on the start
    // screen counts towards neither limit.
    _headwayTime = _startTime;
    _headwayZ = _model.HeroPosition.z;
}

void AutoplayController::OnStartFighting() {
    if (_phase != Phase::Running) return;
    _phase = Phase::Finale;
    // Lifts the steering finger first, so that the finale's taps start from a released finger.
    _steering.Release();
    _finaleTime = Platform::Time::time();
    _tapper.Begin(_finaleTime);
}

void AutoplayController::OnLevelFailed() {
    // The phase still tells where the hero fell, because endings do not change it until the next
    // update.
    End(_phase == Phase::Finale ? LevelResult::LostTheFight : LevelResult::FailedOnTheRoad);
}

// Noted now, acted on in the next update: the level is not left from inside another event.
void AutoplayController::End(LevelResult result) {
    // The first ending wins: a LevelFailed that follows LevelCompleted before the next update
    // leaves the level won. Endings in other phases are dropped.
    if ((_phase == Phase::Running || _phase == Phase::Finale) && !_ending) _ending = result;
}

void AutoplayController::OnUpdate(float) {
    switch (_phase) {
    case Phase::WaitingForLevel:
    case Phase::Done: return;
    case Phase::Tapping: Tap(); return;
    case Phase::Popups: PlayPopups(); return;
    case Phase::Failed: PlayFailPopup(); return;
    case Phase::Running:
    case Phase::Finale: break;
    }
    // Checked before steering or tapping, so a level that has ended gets no more input from this
    // update.
    if (_ending) {
        OnLevelEnded(*_ending);
        return;
    }
    if (_phase == Phase::Finale) {
        TapInFinale();
        return;
    }
    // A walking or beaten hero gets no steering, yet WatchHeadway still runs below, so a level
    // that stays in that state ends as timed out.
    if (_model.HeroState == HeroState::Running && !_model.IsHeroBeaten) Steer();
    else _steering.Release();
    WatchHeadway();
}

void AutoplayController::Tap() {
    // The count is tested before it is lowered: from 30, thirty updates return and the next one
    // acts.
    if (_framesUntilTap-- > 0) return;
    // On the start screen, before the run: an upgrade the balance affords, once a visit.
    if (_taps == 0 && !_upgradeTried) {
        // Marked before asking, so a visit without an affordable upgrade is not asked again; the
        // start tap then follows in the same update. An upgrade press does not count towards
        // MaxTaps.
        _upgradeTried = true;
        if (auto press = _popups.UpgradePress()) {
            PressAt(*press);
            _framesUntilTap = FramesBetweenTaps;
            return;
        }
    }
    if (_taps == MaxTaps) {
        // The run never began, so _startTime still belongs to an earlier level or is zero; setting
        // it now makes the reported duration about zero.
        _startTime = Platform::Time::time();
        OnLevelEnded(LevelResult::TimedOut);
        return;
    }
    ++_taps;
    _framesUntilTap = FramesBetweenTaps;
    _steering.Tap(_input.screenSize() * Half);
}

void AutoplayController::TapInFinale() {
    const double now = Platform::Time::time();
    if (now - _finaleTime > FinaleSecondsLimit) {
        OnLevelEnded(LevelResult::TimedOut);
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
    _scanner.Scan(hero, Autoplay::SteeringPlanner::PlanOrigin(hero.Z), Autoplay::SteeringPlanner::LookAhead, _track);
    const float wantedX = _planner.Plan(hero, _track, _model.RoadPositions);
    const Platform::CameraProjection projection = _camera.Projection();
    // Distance along z from the camera to the hero, which the finger needs to relate screen
    // movement to sideways movement at the hero. A hero at z 50 and a camera at z 42 give 8.
    const float depth = hero.Z - _camera.outputState().position.z;
    _steering.Steer(wantedX, {projection, _input.screenSize(), hero.X, depth, _heroSettings.MaxMoveOffsetX});
}

// A hero who stops getting anywhere (held by something the bot cannot see, or a finale that
// never begins), or who runs on past the boss or the chest, ends the level rather than the run
// hanging.
void AutoplayController::WatchHeadway() {
    const double now = Platform::Time::time();
    // The mark moves only past HeadwayDistance, so jitter does not reset the clock: from a mark at
    // 10.0, z 10.4 changes nothing and 10.6 becomes the new mark. A hero who is not running makes
    // no headway, which also bounds the wait for StartFighting.
    if (_model.HeroState == HeroState::Running && _model.HeroPosition.z > _headwayZ + HeadwayDistance) {
        _headwayZ = _model.HeroPosition.z;
        _headwayTime = now;
    }
    const float finaleZ = _model.IsGemRushMode ? _model.ChestPosition.z : _model.BossPosition.z;
    // With the boss at z 200, a hero still running beyond 220 has missed the finale.
    const bool ranPastTheFinale =
        _model.HeroState == HeroState::Running && _model.HeroPosition.z > finaleZ + PastFinaleDistance;
    if (ranPastTheFinale || now - _headwayTime > StallSeconds || now - _startTime > LevelSecondsLimit)
        _ending = LevelResult::TimedOut;
}

void AutoplayController::PressAt(Platform::Vector2 position) { _steering.Tap(position); }

// Called from updates only, never from an event handler. A win is not reported here: PlayPopups
// does that once the claim is known.
void AutoplayController::OnLevelEnded(LevelResult result) {
    _steering.Release();
    _ending.reset();
    _popupTime = Platform::Time::time();
    _framesUntilTap = FramesBetweenTaps;
    switch (result) {
    case LevelResult::Won:
        _phase = Phase::Popups;
        _claimHeard = false;
        _claimReported = false;
        _claimed = 0;
        return;
    case LevelResult::LostTheFight:
    case LevelResult::FailedOnTheRoad:
        Report(result);
        // Report may have ended the run with this level; overwriting Done would set the bot
        // playing again.
        if (_phase != Phase::Done) _phase = Phase::Failed;
        return;
    case LevelResult::TimedOut: break;
    }
    Report(result);
    if (_phase == Phase::Done) return;
    // The phase changes before the dispatch, because a LevelLoaded raised during it moves the
    // phase to Tapping, and a later assignment would undo that.
    _phase = Phase::WaitingForLevel;
    DispatchEvent(Events::NextLevel);
}

// The claim is reported when it is made; the bot then goes on pressing through the unlock
// screen until the next level loads.
void AutoplayController::PlayPopups() {
    if (_claimHeard && !_claimReported) {
        _claimReported = true;
        Report(LevelResult::Won, _claimed);
    }
    if (Platform::Time::time() - _popupTime > PopupSecondsLimit) {
        // A win whose claim never came is reported as timed out; one already reported is not
        // counted twice.
        if (!_claimReported) Report(LevelResult::TimedOut);
        if (_phase == Phase::Done) return;
        _phase = Phase::WaitingForLevel;
        DispatchEvent(Events::NextLevel);
        return;
    }
    if (_framesUntilTap-- > 0) return;
    _framesUntilTap = FramesBetweenTaps;
    // Without a button to press, the bot simply looks again after the next pause.
    if (auto press = _popups.ClaimPress()) PressAt(*press);
}

// A failed level is played again once through the fail popup; after a second failure the bot
// moves on to the next level.
void AutoplayController::PlayFailPopup() {
    if (_restarted) {
        _phase = Phase::WaitingForLevel;
        DispatchEvent(Events::NextLevel);
        return;
    }
    if (_framesUntilTap-- > 0) return;
    _framesUntilTap = FramesBetweenTaps;
    // Pressing repeats after each pause until LevelRestart arrives and OnLevelRestart leaves this
    // phase.
    if (auto press = _popups.RestartPress()) PressAt(*press);
}

// Counts reports, so a failed level and its replay count as two: a run of two levels is over after
// both.
bool AutoplayController::CountReport() {
    ++_levelsPlayed;
    return _levelsPlayed >= _run.Levels();
}

void AutoplayController::Report(LevelResult result, std::int32_t gems) {
    _steering.Release();
    // Figures from the model are read at this moment, and the duration runs up to it, so a won
    // level's time includes the wait for its claim.
    _run.LevelPlayed({_shownLevel, _bonus, result, _multiplier, _model.HeroLevel, _model.MobsCollected,
                      _wallsBroken, Platform::Time::time() - _startTime, _model.GemsCollected, _rageCount, gems,
                      _model.GemsBalance});
    if (!CountReport()) return;
    // A won level's unlock screen and record still follow its claim: the run ends when the next
    // level has loaded. Anything else ends it now.
    if (_phase == Phase::Popups) {
        _finishAtNextLoad = true;
        return;
    }
    // Done is set before the callback, so events raised from inside it find the bot already
    // stopped.
    _phase = Phase::Done;
    _run.Finished();
}

} // namespace Game::Controllers::Debugging
