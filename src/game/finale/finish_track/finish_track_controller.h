#pragma once
// The finish track and the beaten boss's flight down it. The track is a row of segments behind
// the boss labelled X1.0, X1.0 + step, ... up to the multiplier cap (the multiplier upgrade's
// multiplier), ending in a wall labelled one step beyond it. The kick carries the boss as far as
// the hero's growth, the tapping power and the kick upgrade reach, at most to the start of the
// cap's segment; a kick beyond the cap smashes the boss into the wall instead. Segments whose
// start the boss's head passes light up, and the highest of them is GameModel.ActiveMultiplier.
//
// Events heard, in this order:
//   LevelLoaded, LevelRestart  reset: ActiveMultiplier 1, every sequence stopped, the track hidden
//   LevelCompleted             every sequence stopped (ActiveMultiplier keeps its value)
//   HeroFatality               the track is laid out behind the boss and shown
//   BossStartFlying            the moving sequence: each frame segments behind the boss are moved
//                              ahead (while the track is longer than the pool) and passed ones light
//   HeroFatalityCompleted      the flight: take-off, BossStartFlying after FlyingCameraDelay, the
//                              flight after FlyingDelay, the ragdoll landing, LevelCompleted
// Dispatched: BossStartFlying, BossSwitchedToRagdoll (wall hits), BossCompleteFlying (the landing
// ended), CameraShake(2) and FinishWallReached (the wall hit), LevelCompleted.
//
// Reads GameModel.MultiplierLevel, KickLevel, HeroLevel, HeroMaxLevel, HeroPower, Level,
// BossLevel and BossPosition (the boss's stand, for laying the track); writes ActiveMultiplier,
// CameraPointerPosition.z and IsWallWasReached. The flight moves and scales the boss's own
// object; the boss's controller puts it back on reset.
//
// Whole segments are counted, never summed: segment k (from 0) is labelled 1 + step x k, the
// track has round(cap / step) segments wherever the pool's views are, and recycling stops at the
// cap's segment, so it never passes the cap or the wall. The ragdoll landing always comes: a
// flight whose curve ends short of the ragdoll point starts the ragdoll motion at its end.

#include <cstdint>
#include <vector>

#include "framework/core/controller.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/finish_track/finish_segment_view.h"
#include "game/finale/finish_track/finish_track_settings.h"
#include "game/finale/finish_track/finish_wall_view.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/level/factory/level_view.h"
#include "game/progression/upgrades/upgrade_util.h"
#include "platform/animation/animation_curve.h"
#include "platform/animation/gradient.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Gameplay {

class FinishTrackController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(FinishTrackController, Tavix::Essence::Controller<>)

public:
    /// The name of the track's root object, made under the level view.
    static constexpr const char* ContainerName = "FinishTrack";
    /// Camera shake of the boss hitting the wall.
    static constexpr float WallSmashShakeForce = 2.0f;

    /// Everything given must outlive the controller.
    FinishTrackController(Views::Gameplay::LevelView& levelView, Views::Gameplay::BossView& bossView,
                          Models::GameModel& model, const Configs::FinishTrackSettings& settings,
                          const Services::UpgradeUtil& upgradeUtil, const Services::CharacterScaleUtil& scaleUtil);

    /// The pool of segment views, ordered from near to far along the track.
    const std::vector<Views::Gameplay::FinishSegmentView*>& Segments() const { return _segments; }
    Views::Gameplay::FinishWallView* WallView() const { return _wallView; }
    /// The track's root object; null once destroyed.
    Platform::Transform* Container() const { return _container.get(); }
    /// Segments of the track laid out last, and how many of them the pool shows at once.
    std::int32_t TotalSegments() const { return _totalSegments; }
    std::int32_t VisibleSegments() const { return _visibleSegments; }
    bool IsSmokeEnabled() const { return _isSmokeEnabled; }

protected:
    /// Makes the pool: MaxSegments segments, then the wall, all hidden.
    void OnInitialized() override;
    /// A gem-rush level: the track hidden and its sequences stopped.
    void OnDisabled() override;
    void OnUpdate(float deltaTime) override;
    void OnDispose() override;

private:
    /// What the flight needs from its start to its end.
    struct Flight {
        Configs::RagdollPreset Preset;
        const Platform::AnimationCurve* Curve = nullptr;
        Platform::Vector3 StartPosition;
        Platform::Vector3 EndPosition;
        float Duration = 0.0f;
        float StartScale = 1.0f;
        float EndScale = 1.0f;
        float MaxRagdollZ = 0.0f;
        bool IsScaleMustBeChanged = false;
        bool WallReached = false;
        bool IsRagdoll = false;
        float RagdollDuration = 0.0f;
    };

    void OnReset();
    void OnLevelCompleted();
    void OnHeroFatality();
    void OnBossStartFlying();
    void OnHeroFatalityCompleted();
    void OnBossFalling();
    void OnBossFallingCompleted();
    void OnBossWallSmash();

    void HideTrack();
    /// The flight's plan from the model and the settings; counts the flight for the presets.
    Flight PlanFlight();
    /// One tick of the flight at `ratio` (0, 1].
    void FlyTo(Flight& flight, float ratio);
    void StartRagdoll(Flight& flight, float ratio);
    void StartSmoke();
    /// Position 0 ... 1 along the track of segment `index`.
    float TrackPosition(std::int32_t index) const;
    /// Segment `segment` becomes the track's segment `index`: placed, grey, labelled.
    void LayOut(Views::Gameplay::FinishSegmentView& segment, std::int32_t index);

    Platform::Routine MovingSequence();
    Platform::Routine FlyingSequence();

    Views::Gameplay::LevelView& _levelView;
    Views::Gameplay::BossView& _bossView;
    Models::GameModel& _model;
    const Configs::FinishTrackSettings& _settings;
    const Services::UpgradeUtil& _upgradeUtil;
    const Services::CharacterScaleUtil& _scaleUtil;
    const Platform::AnimationCurve _normalCurve;
    const Platform::AnimationCurve _wallCurve;
    const Platform::Gradient _grayGradient;
    const Platform::Gradient _colorGradient;

    std::vector<Views::Gameplay::FinishSegmentView*> _segments;
    Platform::ObjectRef<Platform::Transform> _container;
    Views::Gameplay::FinishWallView* _wallView = nullptr;
    bool _isSmokeEnabled = false;
    float _smokeTimer = 0.0f;
    float _maxMultiplier = 1.0f;
    /// Counts flights while the game runs, so successive flights take successive presets.
    std::int32_t _ragdollPresetIndex = 0;
    std::int32_t _totalSegments = 0;
    std::int32_t _visibleSegments = 0;
    /// The boss's landing signals count only once its ragdoll motion has started in this level.
    bool _isLandingAwaited = false;
    Tavix::Essence::TavixCoroutine _moving;
    Tavix::Essence::TavixCoroutine _flying;
};

} // namespace Game::Controllers::Gameplay
