/*
 * Lays out a track of multiplier segments ending in a wall, flies the beaten boss along it and
 * completes the level. HeroFatality places and labels the track; HeroFatalityCompleted starts the
 * flight, which plans its distance, moves the boss by a curve and hands him to a ragdoll motion.
 * The flight's own BossStartFlying event starts a second sequence, which follows the boss's head
 * to recycle segments and colour those passed, raising ActiveMultiplier. Landing signals count
 * only between the ragdoll's start and the next reset.
 */
#include "game/finale/finish_track/finish_track_controller.h"

#include <algorithm>

#include "framework/tweens/tweener.h"
#include "framework/values/rounding.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/constants/triggers.h"
#include "game/level/factory/prefab_templates.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"

namespace Game::Controllers::Gameplay {

namespace {

using Constants::Events;
using Tavix::Signals::BindMethod;
using Views::Gameplay::FinishSegmentView;
using Views::Gameplay::FinishWallView;
namespace Mathf = Platform::Mathf;
namespace Tweener = Tavix::Animation::Tweener;

constexpr const char* ControllerName = "FinishTrackController";

/// The view on the root of the template a FinishTrackSettings field names.
template <class T>
T& FindTrackPrefab(const char* field, const std::string& name) {
    try {
        return Services::FindPrefab<T>(Services::RunningTemplates(ControllerName), field, name);
    } catch (const Configs::FieldError& fault) {
        throw Tavix::TavixException(std::string(ControllerName) + ": FinishTrackSettings." + fault.what());
    }
}

} // namespace

FinishTrackController::FinishTrackController(Views::Gameplay::LevelView& levelView,
                                             Views::Gameplay::BossView& bossView, Models::GameModel& model,
                                             const Configs::FinishTrackSettings& settings,
                                             const Services::UpgradeUtil& upgradeUtil,
                                             const Services::CharacterScaleUtil& scaleUtil)
    : _levelView(levelView), _bossView(bossView), _model(model), _settings(settings), _upgradeUtil(upgradeUtil),
      _scaleUtil(scaleUtil), _normalCurve(Configs::BuildCurve(settings.NormalCurve)),
      _wallCurve(Configs::BuildCurve(settings.WallCurve)), _grayGradient(settings.GrayGradient.Build()),
      _colorGradient(settings.ColorGradient.Build()) {
    Platform::Transform& container = levelView.gameObject().CreateChild(ContainerName).transform();
    container.SetLocalPosition({0.0f, settings.BossOffset.y, 0.0f});
    _container = &container;

    // Added straight to the boss view's signals, so OnDispose must remove these three by hand with
    // the same bindings.
    bossView.Falling.AddListener(BindMethod<&FinishTrackController::OnBossFalling>(this));
    bossView.FallingCompleted.AddListener(BindMethod<&FinishTrackController::OnBossFallingCompleted>(this));
    bossView.WallSmash.AddListener(BindMethod<&FinishTrackController::OnBossWallSmash>(this));

    AddListener(Events::LevelLoaded, BindMethod<&FinishTrackController::OnReset>(this));
    AddListener(Events::LevelRestart, BindMethod<&FinishTrackController::OnReset>(this));
    AddListener(Events::LevelCompleted, BindMethod<&FinishTrackController::OnLevelCompleted>(this));
    AddListener(Events::HeroFatality, BindMethod<&FinishTrackController::OnHeroFatality>(this));
    AddListener(Events::BossStartFlying, BindMethod<&FinishTrackController::OnBossStartFlying>(this));
    AddListener(Events::HeroFatalityCompleted, BindMethod<&FinishTrackController::OnHeroFatalityCompleted>(this));
}

// Templates are checked at start-up and read synchronously, so the pool is made at once.
void FinishTrackController::OnInitialized() {
    Platform::Transform* container = _container.get();
    if (!container) return;
    FinishSegmentView& segmentPrefab = FindTrackPrefab<FinishSegmentView>("SegmentPrefab", _settings.SegmentPrefab);
    FinishWallView& wallPrefab = FindTrackPrefab<FinishWallView>("WallPrefab", _settings.WallPrefab);
    _segments.reserve(static_cast<std::size_t>(_settings.MaxSegments));
    for (std::int32_t i = 0; i < _settings.MaxSegments; ++i) {
        auto* segment = Platform::Instantiate(segmentPrefab.gameObject(), container).GetComponent<FinishSegmentView>();
        segment->SetVisible(false);
        // Coloured now, so that its renderer holds the colour it overrides before play lays it out.
        segment->SetColor(_grayGradient.Evaluate(0.0f), true);
        _segments.push_back(segment);
    }
    _wallView = Platform::Instantiate(wallPrefab.gameObject(), container).GetComponent<FinishWallView>();
    _wallView->SetVisible(false);
}

void FinishTrackController::OnDisabled() {
    StopAllCoroutines();
    HideTrack();
}

void FinishTrackController::OnDispose() {
    _bossView.Falling.RemoveListener(BindMethod<&FinishTrackController::OnBossFalling>(this));
    _bossView.FallingCompleted.RemoveListener(BindMethod<&FinishTrackController::OnBossFallingCompleted>(this));
    _bossView.WallSmash.RemoveListener(BindMethod<&FinishTrackController::OnBossWallSmash>(this));
    // The segments and the wall were created under the container and go with it, so the pointers
    // to them are dropped right after.
    if (Platform::Transform* container = _container.get()) Platform::Destroy(container->gameObject());
    _segments.clear();
    _wallView = nullptr;
}

void FinishTrackController::OnReset() {
    _model.ActiveMultiplier = 1.0f;
    StopAllCoroutines();
    HideTrack();
    // Animation signals left over from the stopped flight are ignored from here until the next
    // ragdoll starts.
    _isLandingAwaited = false;
    if (_isSmokeEnabled) _bossView.StopSmokeEffect();
    _isSmokeEnabled = false;
}

// The track stays visible, and the smoke goes on because OnUpdate runs it outside the sequences.
void FinishTrackController::OnLevelCompleted() { StopAllCoroutines(); }

void FinishTrackController::HideTrack() {
    for (FinishSegmentView* segment : _segments) segment->SetVisible(false);
    if (_wallView) _wallView->SetVisible(false);
}

// OnHeroFatality keeps _totalSegments at 1 or more, so the division holds. In a track of 10, the
// last segment gives 0.9.
float FinishTrackController::TrackPosition(std::int32_t index) const {
    return static_cast<float>(index) / static_cast<float>(_totalSegments);
}

// Greying matters for reuse as well as looks: MovingSequence colours only grey segments, so a
// recycled one must be made grey again. With a step of 0.1, index 3 gets the multiplier 1.3.
void FinishTrackController::LayOut(FinishSegmentView& segment, std::int32_t index) {
    segment.SetLocalZ(_settings.SegmentSize * static_cast<float>(index));
    segment.SetColor(_grayGradient.Evaluate(TrackPosition(index)), true);
    segment.SetMultiplier(1.0f + _upgradeUtil.MultiplierIncrementValue() * static_cast<float>(index));
}

void FinishTrackController::OnHeroFatality() {
    Platform::Transform* container = _container.get();
    if (!container) return;
    const float step = _upgradeUtil.MultiplierIncrementValue();
    _maxMultiplier = _upgradeUtil.GetMultiplier(_model.MultiplierLevel);
    Platform::Vector3 placed = container->localPosition();
    placed.z = _model.BossPosition.z + _settings.BossOffset.z;
    container->SetLocalPosition(placed);

    // Step 0.1 and maximum 2 give 1.1 / 0.1 = 11 segments, labelled 1.0 to 2.0, and the wall
    // follows at index 11 with 2.1. Rounding absorbs float error, where truncation could turn
    // 10.9999 into 10.
    _totalSegments = std::max(1, Tavix::Basics::RoundToInt((step + _maxMultiplier - 1.0f) / step));
    _visibleSegments = std::min(_totalSegments, static_cast<std::int32_t>(_segments.size()));
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        FinishSegmentView& segment = *_segments[i];
        const auto index = static_cast<std::int32_t>(i);
        segment.SetVisible(index < _visibleSegments);
        if (index < _visibleSegments) LayOut(segment, index);
    }
    if (_wallView) {
        _wallView->SetLocalZ(_settings.SegmentSize * static_cast<float>(_totalSegments));
        _wallView->SetMultiplier(step + _maxMultiplier);
        _wallView->SetVisible(true);
    }
}

void FinishTrackController::OnBossStartFlying() {
    StopCoroutine(_moving);
    _moving = StartCoroutine(MovingSequence());
}

// Segment k of the track (from 0) sits at SegmentSize x k. The list holds the pool's views near
// to far; the first `recycled` track segments have been left behind, so list entry i shows track
// segment i + recycled.
Platform::Routine FinishTrackController::MovingSequence() {
    std::int32_t recycled = 0;
    while (true) {
        Platform::Transform* container = _container.get();
        if (!container || _segments.empty()) co_return;
        const float diff = container->InverseTransformPoint(_bossView.HeadPosition()).z;
        // The first track segment not yet shown. With 20 views, size 2 and a culling distance of
        // 30, segment 20 at z 40 is laid out once the head passes z 10. Rotating moves the nearest
        // view to the far end and keeps the list in order. This happens only when the track
        // outnumbers the pool, and then every view is visible, so no hidden one is rotated in.
        std::int32_t next = _visibleSegments + recycled;
        while (next < _totalSegments &&
               _settings.SegmentSize * static_cast<float>(next) - diff < _settings.CullingDistance) {
            FinishSegmentView& segment = *_segments.front();
            std::rotate(_segments.begin(), _segments.begin() + 1, _segments.end());
            LayOut(segment, next);
            ++recycled;
            ++next;
        }
        // The list runs near to far, so the first segment not passed ends the scan. The grey test
        // makes a segment count once, and the maximum keeps ActiveMultiplier from falling.
        for (std::int32_t i = 0; i < _visibleSegments; ++i) {
            FinishSegmentView& segment = *_segments[static_cast<std::size_t>(i)];
            if (!(segment.LocalZ() < diff)) break;
            if (!segment.IsGrayScale()) continue;
            segment.SetColor(_colorGradient.Evaluate(TrackPosition(i + recycled)), false);
            _model.ActiveMultiplier = std::max(_model.ActiveMultiplier, segment.Multiplier());
        }
        co_await Platform::NextFrame{};
    }
}

void FinishTrackController::OnHeroFatalityCompleted() {
    StopCoroutine(_flying);
    _flying = StartCoroutine(FlyingSequence());
}

// Must run once per flight, because it also advances _ragdollPresetIndex so that the next flight
// asks for the next preset.
FinishTrackController::Flight FinishTrackController::PlanFlight() {
    Flight flight;
    // The casts avoid integer division: level 30 of 40 gives 0.75, and a power of 2 then passes
    // 1.5 to the target lookup. Without a maximum level the ratio counts as full.
    const float heroRatio =
        _model.HeroMaxLevel > 0
            ? Mathf::Clamp01(static_cast<float>(_model.HeroLevel) / static_cast<float>(_model.HeroMaxLevel))
            : 1.0f;
    const float power = std::max(_model.HeroPower, _settings.PowerBase);
    const float target = _upgradeUtil.GetTargetMultiplier(_model.KickLevel, heroRatio * power);
    const float cap = _upgradeUtil.GetMultiplier(_model.MultiplierLevel);
    const float multiplier = std::min(target, cap);
    // A target equal to the cap does not reach the wall; only a greater one does. Target 3.4 with
    // cap 3 flies the distance for 3 and hits the wall.
    flight.WallReached = target > cap;

    const float distance = _upgradeUtil.GetFlyingDistance(multiplier, _settings.SegmentSize);
    flight.Duration = _settings.FlyingDurationRange.Clamp(distance * _settings.FlyingDurationByMeter);
    flight.Curve = flight.WallReached ? &_wallCurve : &_normalCurve;
    flight.Preset = flight.WallReached ? _settings.GetWallRagdollPreset(_ragdollPresetIndex)
                                       : _settings.GetRagdollPreset(distance, _ragdollPresetIndex);

    const Platform::Transform& boss = _bossView.transform();
    flight.StartPosition = boss.localPosition();
    flight.EndPosition = {0.0f, _settings.BossOffset.y, flight.StartPosition.z + _settings.BossOffset.z + distance};

    // On level 0, or above BossLevelForMaxScale, the boss changes size in flight towards the scale
    // of that level. Otherwise EndScale only serves to size the ragdoll's path below.
    flight.IsScaleMustBeChanged = _model.Level == 0 || _model.BossLevel > _settings.BossLevelForMaxScale;
    flight.StartScale = boss.localScale().x;
    flight.EndScale = _scaleUtil.GetBossScale(flight.IsScaleMustBeChanged ? _settings.BossLevelForMaxScale
                                                                           : _model.BossLevel);
    // The ragdoll motion covers the last stretch itself, and its length grows with the boss: end
    // 50, preset distance 6 and scale 1.5 hand over at 41.
    flight.MaxRagdollZ = flight.EndPosition.z - flight.Preset.Distance * flight.EndScale;
    // At or behind the start the ragdoll begins on the first tick, and there is no way to scale over.
    if (flight.StartPosition.z >= flight.MaxRagdollZ) {
        flight.MaxRagdollZ = flight.StartPosition.z;
        flight.IsScaleMustBeChanged = false;
    }
    ++_ragdollPresetIndex;
    return flight;
}

Platform::Routine FinishTrackController::FlyingSequence() {
    _bossView.PlayAnimation(Constants::Triggers::FlyingStart);
    DelayedCall(_settings.FlyingCameraDelay, [this] { DispatchEvent(Events::BossStartFlying); });
    co_await Platform::WaitForSeconds{_settings.FlyingDelay};

    // Planned after the delay, so the levels and the boss's place are read as he leaves. The
    // coroutine waits for the tween, so the callback may hold the flight by reference.
    Flight flight = PlanFlight();
    if (flight.Duration >= _settings.FlyingWindFromDuration) _bossView.PlayWindEffect();
    co_await Tweener::Tween(flight.Duration, [this, &flight](float ratio) { FlyTo(flight, ratio); });

    // The ragdoll may outlast the tween. A 3 second preset begun with 1.2 seconds left is followed
    // for another 1.8.
    const float followPelvis = flight.Preset.Duration - flight.RagdollDuration;
    if (followPelvis > 0.0f)
        co_await Tweener::Tween(followPelvis, [this](float) { _model.CameraPointerPosition.z = _bossView.PlevisPosition().z; });

    // Set before the event so that listeners can read it. The event comes last because this
    // controller hears it too and stops its sequences.
    _model.IsWallWasReached = flight.WallReached;
    DispatchEvent(Events::LevelCompleted);
}

void FinishTrackController::FlyTo(Flight& flight, float ratio) {
    Platform::Transform& boss = _bossView.transform();
    Platform::Vector3 position = boss.localPosition();
    position.y = Mathf::Lerp(0.0f, flight.EndPosition.y, ratio);
    const float z = std::min(Mathf::Lerp(flight.StartPosition.z, flight.EndPosition.z, flight.Curve->Evaluate(ratio)),
                             flight.MaxRagdollZ);
    // Scale follows the distance covered rather than time: between z 10 and 41, reaching 25.5
    // gives half the change. PlanFlight clears the flag when the divisor would not be positive.
    if (flight.IsScaleMustBeChanged)
        _bossView.SetScale(Mathf::Lerp(flight.StartScale, flight.EndScale,
                                       (z - flight.StartPosition.z) / (flight.MaxRagdollZ - flight.StartPosition.z)));
    // From here the ragdoll motion carries the body forward, so the root keeps its z and only its
    // height moves; the camera follows the pelvis instead.
    if (flight.IsRagdoll) {
        boss.SetLocalPosition(position);
        _model.CameraPointerPosition.z = _bossView.PlevisPosition().z;
        return;
    }
    // A curve that ends short of the ragdoll point still lands the boss where the flight ends.
    if (z >= flight.MaxRagdollZ || ratio >= 1.0f) StartRagdoll(flight, ratio);
    position.z = z;
    boss.SetLocalPosition(position);
    _model.CameraPointerPosition.z = z;
}

void FinishTrackController::StartRagdoll(Flight& flight, float ratio) {
    _isLandingAwaited = true;
    _bossView.PlayRagdollAnimation(flight.Preset.Name, flight.Preset.Speed);
    _bossView.StopWindEffect();
    flight.IsRagdoll = true;
    // The tween time still left, which FlyingSequence compares with the preset's length: 2 seconds
    // at ratio 0.4 leave 1.2.
    flight.RagdollDuration = flight.Duration - flight.Duration * ratio;
    if (flight.WallReached) DispatchEvent(Events::BossSwitchedToRagdoll);
}

void FinishTrackController::OnBossFalling() {
    if (_isLandingAwaited) StartSmoke();
}

void FinishTrackController::OnBossFallingCompleted() {
    if (!_isLandingAwaited) return;
    _bossView.PlayFinishEffects();
    // Restarts the smoke timer that OnBossFalling began, so the full duration counts from the end
    // of the fall.
    StartSmoke();
    DispatchEvent(Events::BossCompleteFlying);
}

void FinishTrackController::OnBossWallSmash() {
    if (!_isLandingAwaited) return;
    DispatchEvent(Events::CameraShake, WallSmashShakeForce);
    DispatchEvent(Events::FinishWallReached);
}

void FinishTrackController::StartSmoke() {
    _isSmokeEnabled = true;
    _bossView.PlaySmokeEffect();
    _smokeTimer = _settings.SmokeEffectDuration;
}

void FinishTrackController::OnUpdate(float) {
    if (!_isSmokeEnabled) return;
    // The timer is lowered by unscaled time, so slow motion does not stretch the smoke. It is
    // tested before it is lowered, so the smoke ends a frame after it runs out.
    if (_smokeTimer <= 0.0f) {
        _bossView.StopSmokeEffect();
        _isSmokeEnabled = false;
    }
    _bossView.UpdateSmokePosition();
    _smokeTimer -= Platform::Time::unscaledDeltaTime();
}

} // namespace Game::Controllers::Gameplay
