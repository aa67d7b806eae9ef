#pragma once
// Drives the gameplay camera rig (CameraView) through a level. Events heard, in this order:
//
//   LevelLoaded, LevelRestart  reset: the vertical offset back to the bottom of its range, the
//                              framing blends stopped, the idle camera put at its regular or
//                              gem-rush position, every camera snapped to its target, Idle current
//   StartFighting              the fight camera framed for max(HeroLevel, BossLevel), except on
//                              gem-rush levels (the chest keeps the GemRush camera)
//   HeroFatality, BossFatality their cameras framed for max(HeroLevel, BossLevel)
//   BossVictory (winner)       the losing camera follows and looks at the winner, framed for
//                              BossLevel
//   BossStartFlying            the finish-track camera framed for BossLevel
//   CameraShake (force)        one camera impulse of that force
//   NextLevel … GemRushCompleted  the plain switches of CameraSwitches()
//
// Framing a camera starts a blend of its zoom, tilt and pan on unscaled time (so slow motion
// does not slow it) and makes it current. Every frame the rig's pointer takes the model's camera
// pointer, and the running camera's follow offset follows the hero's level and height.
// At construction the engine camera (the CameraOutput beside the CameraBrain) gets the draw
// distances of CullDistances().

#include <array>
#include <span>

#include "framework/core/controller.h"
#include "framework/core/tavix_event.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/camera/camera_settings.h"
#include "game/gameplay/camera/camera_view.h"
#include "game/gameplay/camera/game_camera_type.h"
#include "platform/camera/camera_brain.h"
#include "platform/layers.h"

namespace Platform {
class Transform;
}

namespace Game::Controllers::Gameplay {

class CameraController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(CameraController, Tavix::Essence::Controller<>)

public:
    /// Share of the remaining distance to its target the vertical offset covers per frame.
    static constexpr float OffsetSmoothing = 0.2f;
    /// Share of the running offset ranges the hero's size reaches at MaxLevelForOffset.
    static constexpr float SizeShareOfOffset = 0.5f;

    /// An event that switches to a camera without framing it.
    struct CameraSwitch {
        const Tavix::Essence::TavixEvent<>* Event;
        Constants::GameCameraType Camera;
    };
    /// The plain switches, in the order they are registered.
    static std::span<const CameraSwitch> CameraSwitches();

    /// Per engine layer, the draw distance: ObjectsCullingDistance for layer 0 and the layers
    /// MinCullingLayer … MaxCullingLayer, 0 (the camera's far plane) for the others.
    static std::array<float, Platform::LayerCount> CullDistances(const Configs::CameraSettings& settings);

    /// Throws std::logic_error when `camera`'s object has no CameraOutput to take the draw
    /// distances.
    CameraController(Views::Gameplay::CameraView& view, Platform::CameraBrain& camera, Models::GameModel& model,
                     Configs::CameraSettings& settings);

    /// The running camera's smoothed vertical follow offset.
    float YOffset() const { return _yOffset; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnReset();
    void OnStartFighting();
    void OnHeroFatality();
    void OnBossVictory(Platform::Transform* winner);
    void OnBossStartFlying();
    void OnBossFatality();
    void OnCameraShake(float force);

    /// Frames the camera for a fighter of `level` with `preset`, then makes it current.
    void ComposeCamera(Constants::GameCameraType type, std::int32_t level, const Configs::CameraPreset& preset);
    std::int32_t LargestFighterLevel() const;

    Views::Gameplay::CameraView& _view;
    Platform::CameraBrain& _camera;
    Models::GameModel& _model;
    Configs::CameraSettings& _settings;
    float _yOffset = 0.0f;
};

} // namespace Game::Controllers::Gameplay
