/*
 * Chooses and frames the gameplay cameras in response to level events and feeds the rig new values
 * on each update. Plain switches come from a table, while fights, fatalities, the boss's victory
 * and its flight go through ComposeCamera, which turns a fighter level into zoom, tilt and pan.
 * OnUpdate copies the model's camera pointer to the view and eases the running offset. OnReset
 * returns the smoothed offset, the blends and the cameras to their starting state for a new or
 * restarted level.
 */
#include "game/gameplay/camera/camera_controller.h"

#include <algorithm>
#include <stdexcept>

#include "game/foundation/constants/events.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/render/components/camera_output.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Constants::GameCameraType;
using Tavix::Signals::BindMethod;

namespace {

/// Layer 0 always gets the culled draw distance, whatever the range.
constexpr std::size_t AlwaysCulledLayer = 0;

// Events that need framing are absent here because their own handlers both blend and switch. The
// array size is written out, so adding a row means raising it.
const std::array<CameraController::CameraSwitch, 9> CameraByEvent{{
    {&Events::NextLevel, GameCameraType::Idle},
    {&Events::StartRunning, GameCameraType::Running},
    {&Events::BossReached, GameCameraType::Fighting},
    {&Events::BossCompleteFlying, GameCameraType::Wall},
    {&Events::WallReached, GameCameraType::Wall},
    {&Events::WallPassed, GameCameraType::Running},
    {&Events::CollideObstacle, GameCameraType::Wall},
    {&Events::ChestReached, GameCameraType::GemRush},
    {&Events::GemRushCompleted, GameCameraType::ChestOpen},
}};

} // namespace

std::span<const CameraController::CameraSwitch> CameraController::CameraSwitches() { return CameraByEvent; }

// Layers left out of the range keep the 0 they are initialised with. A range of 8 to 10 fills
// layers 0, 8, 9 and 10.
std::array<float, Platform::LayerCount> CameraController::CullDistances(const Configs::CameraSettings& settings) {
    std::array<float, Platform::LayerCount> distances{};
    distances[AlwaysCulledLayer] = settings.ObjectsCullingDistance;
    // Negative settings are raised to 0 before the cast, since -1 as std::size_t would be a huge
    // index. The upper end is also capped at the last layer. When the minimum exceeds the maximum
    // the loop does not run, and only layer 0 is set.
    const auto first = static_cast<std::size_t>(std::max(settings.MinCullingLayer, 0));
    const auto last = std::min(static_cast<std::size_t>(std::max(settings.MaxCullingLayer, 0)), distances.size() - 1);
    for (std::size_t layer = first; layer <= last; ++layer) distances[layer] = settings.ObjectsCullingDistance;
    return distances;
}

// The view, camera, model and settings are kept as references, so they must outlive the
// controller.
CameraController::CameraController(Views::Gameplay::CameraView& view, Platform::CameraBrain& camera,
                                   Models::GameModel& model, Configs::CameraSettings& settings)
    : _view(view), _camera(camera), _model(model), _settings(settings), _yOffset(settings.RunningOffsetRangeY.Min) {
    auto* output = _camera.GetComponent<Platform::CameraOutput>();
    if (!output)
        throw std::logic_error("CameraController: the main camera '" + _camera.gameObject().name() +
                               "' has no CameraOutput to give the draw distances of small objects to; add one "
                               "beside its CameraBrain in the scene's template.");
    // Computed once, at construction; a later change to the culling settings does not reach the
    // camera through this class.
    output->camera.layerCullDistances = CullDistances(_settings);

    AddListener(Events::LevelLoaded, BindMethod<&CameraController::OnReset>(this));
    AddListener(Events::LevelRestart, BindMethod<&CameraController::OnReset>(this));
    AddListener(Events::StartFighting, BindMethod<&CameraController::OnStartFighting>(this));
    AddListener(Events::HeroFatality, BindMethod<&CameraController::OnHeroFatality>(this));
    AddListener(Events::BossVictory, BindMethod<&CameraController::OnBossVictory>(this));
    AddListener(Events::BossStartFlying, BindMethod<&CameraController::OnBossStartFlying>(this));
    AddListener(Events::BossFatality, BindMethod<&CameraController::OnBossFatality>(this));
    AddListener(Events::CameraShake, BindMethod<&CameraController::OnCameraShake>(this));
    // The camera type is copied into the lambda, so each listener keeps its own target after the
    // loop moves on.
    for (const CameraSwitch& entry : CameraByEvent)
        AddListener(*entry.Event, [this, camera = entry.Camera] { _view.ChangeCamera(camera); });
}

void CameraController::OnUpdate(float) {
    _view.SetPointerTransform(_model.CameraPointerPosition, _model.CameraPointerRotation);
    // The casts avoid integer division. With MaxLevelForOffset 100, hero level 50 gives 0.5 * 0.5
    // = 0.25, and any level from 100 up gives 0.5.
    const float size = Platform::Mathf::Clamp01(static_cast<float>(_model.HeroLevel) /
                                                static_cast<float>(_settings.MaxLevelForOffset)) *
                       SizeShareOfOffset;
    const float height = _settings.HeroHeightRange.GetPosition(_model.HeroPosition.y);
    // The horizontal range is read from its far end: position 1 at hero level 0, falling to 0.5 at
    // full size.
    const float offsetX = _settings.RunningOffsetRangeX.GetValueByPosition(1.0f - size);
    // The larger share wins and the two are not added. Size never exceeds 0.5, so a height
    // position above that decides alone.
    const float targetY = _settings.RunningOffsetRangeY.GetValueByPosition(std::max(size, height));
    // A gap of 1.0 to a steady target shrinks to 0.8, 0.64 and 0.512 over three updates.
    _yOffset += (targetY - _yOffset) * OffsetSmoothing;
    _view.SetRunningOffset(offsetX, _yOffset);
}

void CameraController::OnReset() {
    _yOffset = _settings.RunningOffsetRangeY.Min;
    // Ends blends started by ComposeCamera, which would otherwise go on reframing cameras after
    // the reset.
    StopAllCoroutines();
    _view.SetCameraPoisition(GameCameraType::Idle,
                             _model.IsGemRushMode ? _settings.GemRushIdlePosition : _settings.DefaultIdlePosition);
    // The hero and the pointer go back to the start: no camera should glide there.
    for (std::size_t index = 0; index < Constants::GameCameraTypeCount; ++index)
        _view.GetCamera(static_cast<GameCameraType>(index)).SnapNextUpdate();
    _view.ChangeCamera(GameCameraType::Idle);
}

void CameraController::OnStartFighting() {
    if (_model.IsGemRushMode) return;
    ComposeCamera(GameCameraType::Fighting, LargestFighterLevel(), _settings.FightingCameraPreset);
}

void CameraController::OnHeroFatality() {
    ComposeCamera(GameCameraType::HeroFatality, LargestFighterLevel(), _settings.HeroFatalityCameraPreset);
}

void CameraController::OnBossFatality() {
    ComposeCamera(GameCameraType::BossFatality, LargestFighterLevel(), _settings.BossFatalityCameraPreset);
}

// Without a winner the camera is still framed and made current; only its targets stay as they
// were.
void CameraController::OnBossVictory(Platform::Transform* winner) {
    if (winner) _view.SetCameraPointer(GameCameraType::Loosing, winner);
    else
        Platform::Log::Warning("CameraController: BossVictory carried no transform of the winner; the Loosing "
                               "camera keeps the targets it had.");
    ComposeCamera(GameCameraType::Loosing, _model.BossLevel, _settings.LoosingCameraPreset);
}

void CameraController::OnBossStartFlying() {
    ComposeCamera(GameCameraType::FinishTrack, _model.BossLevel, _settings.FlyingCameraPreset);
}

void CameraController::OnCameraShake(float force) { _view.Shake(force); }

// A single position, taken from the level within FocusLevelsRange, picks the zoom, tilt and pan
// together, so the three stay matched for a given fighter level.
void CameraController::ComposeCamera(GameCameraType type, std::int32_t level, const Configs::CameraPreset& preset) {
    const float position = _settings.FocusLevelsRange.GetClampedPosition(level);
    // The blend runs as a coroutine of this controller, which is how OnReset can stop it. The
    // switch below does not wait for it to finish.
    StartCoroutine(_view.Recompose(type, preset.ZoomRange.GetValueByPosition(position),
                                   preset.TiltRange.GetValueByPosition(position),
                                   preset.PanRange.GetValueByPosition(position), preset.BlendDuration));
    _view.ChangeCamera(type);
}

// Frames for the bigger fighter: hero level 12 against boss level 20 gives 20.
std::int32_t CameraController::LargestFighterLevel() const { return std::max(_model.HeroLevel, _model.BossLevel); }

} // namespace Game::Controllers::Gameplay
