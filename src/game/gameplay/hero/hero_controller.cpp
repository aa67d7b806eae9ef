/*
 * Drives the hero from the first click to the finale. Events change the state in the model or
 * start coroutines, while the fixed update moves, grounds and turns him as the state allows. Steer
 * and the keyboard handler only shift _targetX; Move brings the hero towards it. RecordModel
 * copies the view's placement into the model, where the camera pointer and the next road raycast
 * take it from. Locked and Attack hand his movement over to the coroutines, and Reset returns
 * everything to Idle.
 */
#include "game/gameplay/hero/hero_controller.h"

#include "framework/core/tavix_exception.h"
#include "framework/tweens/tweener.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/constants/flags.h"
#include "game/foundation/constants/triggers.h"
#include "game/gameplay/hero/fighting_mode_rule.h"
#include "platform/math/mathf.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/transform.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"

namespace Game::Controllers::Gameplay {

namespace {

using Constants::Events;
using Constants::HeroState;
using Constants::Triggers;
namespace Mathf = Platform::Mathf;
using Platform::Vector3;
using Tavix::Signals::BindMethod;
namespace Tweener = Tavix::Animation::Tweener;

/// The midpoint of two positions.
constexpr float Half = 0.5f;

Platform::Engine& RunningEngine() {
    if (Platform::Engine* engine = Platform::Engine::Current()) return *engine;
    throw Tavix::TavixException("HeroController: no engine runs, so there is no physics to find the road "
                                "surface with; create the controller inside the running game.");
}

} // namespace

Platform::PhysicsLayerMask HeroController::RoadsLayerMask() {
    // The layer name is looked up on the first call and the mask kept, since the road raycast
    // needs it in each running step.
    static const Platform::PhysicsLayerMask mask = Platform::LayerMask::GetMask({"Roads"});
    return mask;
}

HeroController::HeroController(Platform::CameraBrain& camera, Views::Gameplay::HeroView& view,
                               Models::GameModel& model, const Configs::HeroSettings& settings,
                               const Services::CharacterScaleUtil& scaleUtil, const Services::ColorUtil& colorUtil,
                               const Platform::Input& input)
    : _camera(camera), _view(view), _model(model), _settings(settings), _scaleUtil(scaleUtil),
      _colorUtil(colorUtil), _input(input), _engine(RunningEngine()) {
    // Registration starts after the initialiser list, so when RunningEngine throws, none of these
    // listeners has been added.
    AddListener(Events::TouchBegan, BindMethod<&HeroController::OnTouchBegan>(this));
    AddListener(Events::LevelLoaded, BindMethod<&HeroController::OnLevelLoaded>(this));
    AddListener(Events::LevelRestart, BindMethod<&HeroController::OnLevelRestart>(this));
    AddListener(Events::PainterReached, BindMethod<&HeroController::OnPainterReached>(this));
    AddListener(Events::MobCollected, BindMethod<&HeroController::OnMobCollected>(this));
    AddListener(Events::ScreenClicked, BindMethod<&HeroController::OnScreenClicked>(this));
    AddListener(Events::BossReached, BindMethod<&HeroController::OnBossReached>(this));
    AddListener(Events::ChestReached, BindMethod<&HeroController::OnChestReached>(this));
    AddListener(Events::WallBreak, BindMethod<&HeroController::OnWallBreak>(this));
    AddListener(Events::WallSmash, BindMethod<&HeroController::OnWallSmash>(this));
    AddListener(Events::Upgrade, BindMethod<&HeroController::OnUpgrade>(this));
    AddListener(Events::CollideObstacle, BindMethod<&HeroController::OnCollideObstacle>(this));
    AddListener(Events::LavaDamage, BindMethod<&HeroController::OnLavaDamage>(this));
    AddListener(Events::LavaEnter, BindMethod<&HeroController::OnLavaEnter>(this));
    AddListener(Events::LavaExit, BindMethod<&HeroController::OnLavaExit>(this));
    AddListener(Events::HorisontalMove, BindMethod<&HeroController::OnHorisontalMove>(this));
    AddListener(Events::HeroLevelChanged, BindMethod<&HeroController::OnHeroLevelChanged>(this));
    AddListener(Events::FastCompleteLevel, BindMethod<&HeroController::OnFastCompleteLevel>(this));
}

void HeroController::OnTouchBegan(const Vector3&) {
    // Steer ends itself in Attack, so starting it then would have no use.
    if (_model.HeroState != HeroState::Attack) StartCoroutine(Steer());
}

void HeroController::OnLevelLoaded() { Reset(); }

void HeroController::OnLevelRestart() { Reset(); }

// A new level stops the sequences as a restart does: a fall or a walk of the level before must
// not go on into the new one.
void HeroController::Reset() {
    // Stopping comes first, so that no running sequence can write over the values set below.
    StopAllCoroutines();
    _targetRotation = 0.0f;
    _currentX = 0.0f;
    _targetX = 0.0f;
    _currentRotation = 0.0f;
    _prevPositionX = 0.0f;
    // FindRoadPiece searches only forward from this index, so a new run must begin at the first
    // piece again.
    _roadIndex = 0;
    _model.HeroState = HeroState::Idle;
    _view.ResetState();
    _model.HeroLevel = 0;
    _model.HeroColor = Constants::ColorType::First;
    _model.IsHeroBeaten = false;
    _view.SetAnimationFlag(Constants::Flags::IsDead, false);
    // Recorded after the view's reset, so the model holds the starting placement before the first
    // running step casts its ray from it.
    RecordModel();
}

void HeroController::OnPainterReached(const Constants::ColorType& color) { StartCoroutine(ChangeColor(color)); }

void HeroController::OnMobCollected(const Constants::ColorType& color) {
    // A mob of the hero's colour makes him grow. Another colour is merely counted in rage mode,
    // without growth, and otherwise costs a level.
    if (color == _model.HeroColor) {
        StartCoroutine(CollectMob());
    } else if (_model.IsRageMode) {
        _model.MobsCollected += 1;
    } else {
        StartCoroutine(Shrink());
    }
}

void HeroController::OnScreenClicked() {
    // Only the first click of a run counts: the state leaves Idle here and returns to it in Reset.
    if (_model.HeroState != HeroState::Idle) return;
    _model.HeroState = HeroState::Running;
    _view.PlayAnimation(Triggers::Run);
    DispatchEvent(Events::StartRunning);
}

void HeroController::OnBossReached() {
    if (_model.IsHeroBeaten) return;
    // The end point lies short of the boss along z, so the two stand apart by a distance that
    // grows with both their scales.
    const Vector3 end = _model.BossPosition - Vector3::forward() * BossOffsetZ();
    StartCoroutine(WalkToFinale(end, _model.BossPosition));
}

void HeroController::OnChestReached() {
    if (_model.IsHeroBeaten) return;
    // Only the hero's own scale widens this gap, unlike BossOffsetZ, which averages two scales.
    const float offset = _scaleUtil.GetScale(_model.HeroLevel) * _settings.FightingPositionOffsetZ;
    StartCoroutine(WalkToFinale(_model.ChestPosition - Vector3::forward() * offset, _model.ChestPosition));
}

void HeroController::OnWallBreak() {
    if (!IsOutOfPlay()) StartCoroutine(BreakWall());
}

void HeroController::OnWallSmash(const float& wallZ) {
    if (!IsOutOfPlay()) StartCoroutine(SmashAgainstWall(wallZ));
}

void HeroController::OnUpgrade() { _view.PlayUpgradeFX(); }

void HeroController::OnCollideObstacle() {
    if (IsOutOfPlay()) return;
    // The running sequences, steering among them, are stopped before the fall starts; the other
    // way round the fall would be stopped too.
    StopAllCoroutines();
    StartCoroutine(FallAtObstacle());
}

void HeroController::OnLavaDamage() { StartCoroutine(Shrink()); }

void HeroController::OnLavaEnter() { _view.PlayLavaFx(); }

void HeroController::OnLavaExit() { _view.StopLavaFx(); }

void HeroController::OnHorisontalMove(const float& direction) {
    const float step = _settings.KeyboardRunningSpeedX * Platform::Time::deltaTime();
    // Only the sign of the direction matters. The target is shifted here, and Move applies the
    // road limits in its next step.
    _targetX += direction > 0.0f ? step : -step;
}

void HeroController::OnHeroLevelChanged() { ApplyScale(true); }

void HeroController::OnFastCompleteLevel() {
    ApplyScale(false);
    // Skips the walk: the hero is put at fighting distance along z and the fight starts from
    // there, with x and y left as they are.
    _view.SetPositionZ(_model.BossPosition.z - BossOffsetZ());
    StartCoroutine(StartFighting());
}

// Locked also covers the walk to the finale, when IsHeroBeaten is still false, so walls and
// obstacles are ignored there too.
bool HeroController::IsOutOfPlay() const { return _model.IsHeroBeaten || _model.HeroState == HeroState::Locked; }

void HeroController::OnFixedUpdate() {
    switch (_model.HeroState) {
    case HeroState::Running:
        // The order matters: Turn measures the sideways step Move has just made, and RecordModel
        // comes last so the model gets the finished placement.
        Move(Platform::Time::fixedDeltaTime());
        FollowRoadSurface();
        Turn();
        RecordModel();
        break;
    case HeroState::Locked:
        // Forward running is off, but the yaw keeps easing: with x at rest the target yaw is 0 and
        // the hero straightens up.
        Turn();
        break;
    default:
        break;
    }
}

void HeroController::Move(float deltaTime) {
    // The limited target is stored back, so pushing past an edge does not pile up an excess that
    // must be steered back first.
    _targetX = LimitTarget(_view.transform().localPosition().z);
    // The lerp sets the wish and MoveTowards caps it. From 0 towards 2 with RunningLerpX 0.25 the
    // aim is 0.5; at RunningSpeedX 10 and a 0.02 s step the hero moves just 0.2.
    const float aim = _currentX + (_targetX - _currentX) * Mathf::Clamp01(_settings.RunningLerpX);
    _currentX = Mathf::MoveTowards(_currentX, aim, _settings.RunningSpeedX * deltaTime);
    _model.HeroMovingDelta = ForwardSpeed() * deltaTime;
    _view.MoveZ(_model.HeroMovingDelta);
    _view.SetPositionX(_currentX);
}

// A split piece keeps the hero on his part with a clearance growing with his scale; the road's
// edges bound every target, on a piece or between pieces.
float HeroController::LimitTarget(float z) {
    float target = _targetX;
    if (const DataTypes::RoadPositionData* piece = FindRoadPiece(z); piece && piece->HasHeightDifference)
        target = piece->Clamp(_currentX, target, _view.transform().localScale().x);
    return Mathf::Clamp(target, -_settings.MaxMoveOffsetX, _settings.MaxMoveOffsetX);
}

const DataTypes::RoadPositionData* HeroController::FindRoadPiece(float z) {
    const auto& pieces = _model.RoadPositions;
    // Starts at the piece found last, as z grows during a run. Both ends are inclusive, so at z =
    // 10 pieces 0 to 10 and 10 to 20 yield the earlier one. In a gap the result is null and the
    // index stays.
    for (std::size_t index = static_cast<std::size_t>(_roadIndex); index < pieces.size(); ++index) {
        if (pieces[index].StartZ <= z && z <= pieces[index].EndZ) {
            _roadIndex = static_cast<std::int32_t>(index);
            return &pieces[index];
        }
    }
    return nullptr;
}

float HeroController::ForwardSpeed() const {
    float speed = _model.HeroSpeed * _settings.SpeedScale;
    // Empty entries are skipped and the rest multiply together: a base of 5 with multipliers 2 and
    // 0.5 stays 5.
    for (const auto& multiplier : _model.HeroSpeedMultipliers)
        if (multiplier) speed *= multiplier->Value;
    return speed;
}

// The ray starts above the position recorded in the previous step.
void HeroController::FollowRoadSurface() {
    Vector3 origin = _model.HeroPosition;
    // Start height and reach are equal, so the ray ends at y = 0. Road surfaces between that
    // height and 0 can be found, and a miss puts the hero at 0.
    origin.y = RaycastDistance;
    const auto hit = _engine.Raycast(origin, Vector3::down(), RaycastDistance, RoadsLayerMask());
    _view.SetPositionY(hit ? hit->point.y : 0.0f);
}

void HeroController::Turn() {
    const float x = _view.Position().x;
    // The sideways step becomes a share of the full yaw. With RotationOffsetX 0.1 and MaxRotationY
    // 30, a step of 0.05 aims at 15 degrees, and steps of 0.1 or more at 30.
    const float dx = Mathf::Clamp(x - _prevPositionX, -_settings.RotationOffsetX, _settings.RotationOffsetX);
    _prevPositionX = x;
    _targetRotation = dx / _settings.RotationOffsetX * _settings.MaxRotationY;
    // Once the yaw has settled the view is left alone, so a rotation set by LookAt or a tween is
    // not overwritten.
    if (_currentRotation == _targetRotation) return;
    _currentRotation = Mathf::LerpAngle(_currentRotation, _targetRotation, _settings.RotationLerpSpeed);
    _view.SetRotationY(_currentRotation);
}

void HeroController::RecordModel() {
    const Platform::Transform& hero = _view.transform();
    _model.HeroPosition = hero.localPosition();
    // The camera pointer is put back on the hero with each call, so its move in StartFighting
    // needs a time when nothing records.
    _model.CameraPointerPosition = _model.HeroPosition;
    _model.CameraPointerRotation = hero.localRotation();
    _model.HeroHeadPosition = _view.CrownPosition();
}

void HeroController::ApplyScale(bool immediate) {
    // The scale is derived from the model's level, so callers change HeroLevel first.
    _view.SetScale(_scaleUtil.GetScale(_model.HeroLevel), immediate);
    DispatchEvent(Events::ScaleChanded);
}

float HeroController::BossOffsetZ() const {
    // The mean of both scales times the setting: scales 1 and 2 with an offset of 2 give 1.5 x 2 =
    // 3.
    return (_scaleUtil.GetScale(_model.HeroLevel) + _scaleUtil.GetScale(_model.BossLevel)) * Half *
           _settings.FightingPositionOffsetZ;
}

bool HeroController::IsPointerHeld() const {
    return _input.touchCount() > 0 || _input.GetMouseButton(Platform::MouseButton::Left);
}

// The first touch, or the mouse when no finger is down, at the hero's depth before the camera.
Vector3 HeroController::PointerWorldPosition() const {
    const Platform::Vector2 screen = _input.touchCount() > 0 ? _input.GetTouch(0).position : _input.mousePosition();
    // Taken at the hero's depth, a pointer shift in world units matches what is seen at the hero;
    // under perspective another depth would make it larger or smaller.
    const float depth = _view.transform().position().z - _camera.outputState().position.z;
    return _camera.Projection().ScreenToWorldPoint({screen.x, screen.y, depth});
}

Platform::Routine HeroController::Steer() {
    // Steering works on differences, so touching down far from the hero does not make him jump
    // there.
    Vector3 previous = PointerWorldPosition();
    while (true) {
        if (!IsPointerHeld() || _model.HeroState == HeroState::Attack) {
            // On release the target becomes the present x, which ends the sideways glide instead
            // of letting it run on to the old target.
            _targetX = _view.transform().localPosition().x;
            co_return;
        }
        const Vector3 pointer = PointerWorldPosition();
        _targetX += (pointer.x - previous.x) * PointerFollowFactor;
        previous = pointer;
        co_await Platform::NextFrame{};
    }
}

Platform::Routine HeroController::ChangeColor(Constants::ColorType color) {
    // The model takes the new colour at once, so mobs touched while the blend is still running are
    // judged by it.
    _model.HeroColor = color;
    _view.PlayChangeColorFx(color);
    DispatchEvent(Events::ColorChanged);
    co_await _view.BlendColor(_colorUtil.GetColorValue(color), _settings.ColorTweenTime);
}

Platform::Routine HeroController::CollectMob() {
    if (_model.IsRageMode) _view.PlayChangeColorFx(_model.HeroColor);
    else _view.PlayCollectMobFx(_model.HeroColor);
    _model.MobsCollected += 1;
    // The level rises before the event and before ApplyScale, which both rely on the new value
    // being in the model.
    _model.HeroLevel += 1;
    DispatchEvent(Events::ScaleIncreased);
    ApplyScale(false);
    co_await _view.PlayIncreaseScaleFX();
}

Platform::Routine HeroController::Shrink() {
    // The level never drops below 0 here. At 0 the size is left alone, yet the event and the
    // effect still follow.
    if (_model.HeroLevel > 0) {
        _model.HeroLevel -= 1;
        ApplyScale(false);
    }
    DispatchEvent(Events::ScaleDecreased);
    co_await _view.PlayDecreaseScaleFX(true);
}

// The walls' controller has lowered the level already.
Platform::Routine HeroController::BreakWall() {
    _view.PlayAnimation(Triggers::Push);
    // The size follows the lowered level only after this delay, while the push animation has
    // already begun.
    co_await Platform::WaitForSeconds{_settings.AfterWallScaleDelay};
    ApplyScale(false);
    co_await _view.PlayDecreaseScaleFX(false);
}

Platform::Routine HeroController::SmashAgainstWall(float wallZ) {
    // Locked stops Move, leaving z to the tween below, and IsHeroBeaten makes later boss, chest,
    // wall and obstacle events return early.
    _model.HeroState = HeroState::Locked;
    _model.IsHeroBeaten = true;
    const float startZ = _view.Position().z;
    co_await Tweener::TweenUnscaled(_settings.WallSmashDuration, [this, startZ, wallZ](float progress) {
        _view.SetPositionZ(Mathf::LerpUnclamped(startZ, wallZ, progress));
    });
    _view.DisableCollides();
    co_await _view.PlayAnimationAndWaitForEnd(Triggers::Fall);
    DispatchEvent(Events::LevelFailed);
}

Platform::Routine HeroController::FallAtObstacle() {
    _model.HeroState = HeroState::Locked;
    _model.IsHeroBeaten = true;
    // LevelFailed waits for the end of the fall; a Reset in between stops this coroutine, and the
    // event is then not sent.
    co_await _view.PlayAnimationAndWaitForEnd(Triggers::Fall);
    DispatchEvent(Events::LevelFailed);
}

// Without a forward distance to cover or a speed to cover it with, the hero stands at the end
// point at once.
Platform::Routine HeroController::WalkToFinale(Vector3 end, Vector3 lookPoint) {
    _model.HeroState = HeroState::Locked;
    const Vector3 start = _view.transform().localPosition();
    _view.LookAt(lookPoint);
    const float distance = end.z - start.z;
    // Both tests guard the division: 10 units at speed 5 take 2 s, while a zero speed or a
    // negative distance would give no usable duration. HeroSpeed is used bare, without SpeedScale
    // or the multipliers.
    if (distance > 0.0f && _model.HeroSpeed > 0.0f) {
        co_await Tweener::Tween(distance / _model.HeroSpeed, [this, start, end](float progress) {
            _view.SetPosition(Vector3::LerpUnclamped(start, end, progress));
            // The fixed update records nothing while Locked, so the walk does it itself to keep
            // the camera pointer on the hero.
            RecordModel();
        });
    } else {
        _view.SetPosition(end);
        RecordModel();
    }
    co_await StartFighting();
    // Read only once the attack has started, so the turn begins at the yaw shown then. LerpAngle
    // takes the short way: from 350 to 0 it covers 10 degrees.
    const float fromYaw = _view.GetRotationY();
    co_await Tweener::Tween(_settings.ResetRotationTime, [this, fromYaw](float progress) {
        _view.SetRotationY(Mathf::LerpAngle(fromYaw, 0.0f, progress));
    });
}

Platform::Routine HeroController::StartFighting() {
    // Attack ends Steer and makes the fixed update idle, so nothing there overwrites the camera
    // pointer during its tween.
    _model.HeroState = HeroState::Attack;
    // With MinBossScaleForWin 0.5 and a boss of level 10 past the first level, hero level 5 gives
    // AlmostLoose and 4 gives Looser.
    _model.FightingMode = ChooseFightingMode(_model.Level, _model.HeroLevel, _model.BossLevel,
                                             _settings.MinBossScaleForWin);
    RecordModel();
    const Vector3 opponent = _model.IsGemRushMode ? _model.ChestPosition : _model.BossPosition;
    const Vector3 from = _model.CameraPointerPosition;
    const Vector3 to = (_model.HeroPosition + opponent) * Half;
    // Started on its own rather than awaited, so the camera pointer glides to the midpoint while
    // the attack animation is getting under way.
    StartCoroutine(Tweener::Tween(CameraPointerMoveTime, [this, from, to](float progress) {
        _model.CameraPointerPosition = Vector3::LerpUnclamped(from, to, progress);
    }));
    co_await _view.PlayAnimationAndWaitForStart(Triggers::Attack);
    DispatchEvent(Events::StartFighting);
}

} // namespace Game::Controllers::Gameplay
