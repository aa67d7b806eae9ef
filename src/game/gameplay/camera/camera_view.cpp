/*
 * Wakes, checks and drives a rig of virtual cameras by moving priority from one to another.
 * LoadFields only stores references; Awake verifies them, fills the camera table and opens it for
 * use. The per-camera operations look their camera up through GetCamera, which refuses a bad type,
 * an unwoken view or a destroyed camera. The table holds references that can go dead, so they are
 * resolved again at each use. Recompose changes nothing by itself: it returns a routine that the
 * caller has to run.
 */
#include "game/gameplay/camera/camera_view.h"

#include <stdexcept>
#include <string>

#include "framework/tweens/tween_clock.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/sequences/wait_conditions.h"

namespace Game::Views::Gameplay {

using Constants::GameCameraType;
using Constants::GameCameraTypeCount;
using Constants::GameCameraTypeNames;

namespace {

struct Framing {
    float zoom;
    float tilt;
    float pan;
};

// Blends from the fixed start framing, not from the camera's present values, so the change is
// linear in `progress`.
void ApplyFraming(Platform::VirtualCamera& camera, const Framing& from, const Framing& to, float progress) {
    camera.recomposer.zoomScale = Platform::Mathf::Lerp(from.zoom, to.zoom, progress);
    camera.recomposer.tilt = Platform::Mathf::Lerp(from.tilt, to.tilt, progress);
    camera.recomposer.pan = Platform::Mathf::Lerp(from.pan, to.pan, progress);
}

// The frame loop of the unscaled tweens (framework/tweens/frame_tween.h), written out: the
// operand of an inline co_await must not own anything under GCC 12, and the camera reference
// this holds does.
Platform::Routine BlendFraming(Platform::ObjectRef<Platform::VirtualCamera> camera, Framing to, float duration) {
    // The reference is a by-value parameter, so it lives in the coroutine's own frame across the
    // waits; the raw pointer is good only until the next suspension.
    Platform::VirtualCamera* live = camera.get();
    if (!live) co_return;
    const Framing from{live->recomposer.zoomScale, live->recomposer.tilt, live->recomposer.pan};
    // Keeps zero out of the division below; written as a negation, it sends a NaN duration here as
    // well.
    if (!(duration > 0.0f)) {
        ApplyFraming(*live, from, to, 1.0f);
        co_return;
    }
    for (float elapsed = 0.0f; elapsed < duration;) {
        // Time is added before the framing is applied, so the first pass already moves the camera.
        // The last pass can overshoot: a duration of 0.5 with frames of 0.2 gives progress 0.4,
        // 0.8, then 1.2.
        elapsed += Tavix::Animation::FrameDelta(Tavix::Animation::TweenClock::Unscaled);
        // Other code may have destroyed the camera during the wait, so the pointer is fetched anew
        // before each write.
        live = camera.get();
        if (!live) co_return;
        ApplyFraming(*live, from, to, elapsed / duration);
        co_await Platform::NextFrame{};
    }
}

std::string CameraNames() {
    std::string names;
    for (std::string_view name : GameCameraTypeNames) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

} // namespace

void CameraView::LoadFields(CameraView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_cameraPointer", view._cameraPointer);
    fields.ReadReference("_impulseSource", view._impulseSource);
    fields.ReadReference("_cameras", view._camerasContainer);
}

void CameraView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<CameraView>(TemplateTypeName, &CameraView::LoadFields);
}

void CameraView::Fail(const std::string& problem) const {
    throw std::logic_error("CameraView on '" + name() + "': " + problem);
}

// Goes from the plain references to the container and then to its children, since each check
// relies on the one before. The child count is settled before the loop, which keeps each GetChild
// index in range.
void CameraView::Awake() {
    if (!_cameraPointer) Fail("_cameraPointer names no object; give it the path of the point the cameras follow");
    if (!_impulseSource) Fail("_impulseSource names no object with a CameraImpulseSource");
    const Platform::Transform* container = _camerasContainer.get();
    if (!container) Fail("_cameras names no object; give it the path of the object holding the ten cameras");
    if (container->childCount() != static_cast<int>(GameCameraTypeCount))
        Fail("_cameras '" + container->gameObject().name() + "' must hold " + std::to_string(GameCameraTypeCount) +
             " virtual cameras (" + CameraNames() + "), not " + std::to_string(container->childCount()) + " children");
    // The child's position becomes its type's index in the table, so the name check is what ties
    // them together: child 2 must be "Fighting", or GetCamera(Fighting) would return another
    // camera.
    for (std::size_t index = 0; index < GameCameraTypeCount; ++index) {
        Platform::GameObject& child = container->GetChild(static_cast<int>(index)).gameObject();
        if (child.name() != GameCameraTypeNames[index])
            Fail("camera " + std::to_string(index) + " under '" + container->gameObject().name() + "' is '" +
                 child.name() + "', expected '" + std::string(GameCameraTypeNames[index]) +
                 "' (the cameras go in the order " + CameraNames() + ")");
        auto* camera = child.GetComponent<Platform::VirtualCamera>();
        if (!camera) Fail("camera '" + child.name() + "' has no VirtualCamera component");
        _cameras[index] = *camera;
        // Index 0 is Idle, matching the current camera set below; priorities left over from the
        // template are overwritten.
        camera->SetPriority(index == 0 ? CurrentPriority : 0);
    }
    _currentCamera = GameCameraType::Idle;
    // Set last, so a view whose checks threw partway still refuses GetCamera instead of offering a
    // half-filled table.
    _awoken = true;
}

// The range test comes before the table is indexed. A negative type is caught by it too, because
// the cast to an unsigned index turns -1 into a huge number.
Platform::VirtualCamera& CameraView::GetCamera(GameCameraType type) const {
    const std::size_t index = Constants::ToIndex(type);
    if (index >= GameCameraTypeCount)
        Fail("there is no camera type " + std::to_string(static_cast<int>(type)));
    if (!_awoken) Fail("the cameras are used before the view has woken");
    Platform::VirtualCamera* camera = _cameras[index].get();
    if (!camera) Fail("the " + std::string(GameCameraTypeNames[index]) + " camera has been destroyed");
    return *camera;
}

void CameraView::ChangeCamera(GameCameraType type) {
    // Looked up before anything changes: if this throws, the old camera keeps its priority and
    // stays current.
    Platform::VirtualCamera& next = GetCamera(type);
    // Lowering the old camera must come before raising the new one. When both are the same camera,
    // the reverse order would leave it at 0. A destroyed old camera is just skipped.
    if (Platform::VirtualCamera* current = _cameras[Constants::ToIndex(_currentCamera)].get()) current->SetPriority(0);
    next.SetPriority(CurrentPriority);
    _currentCamera = type;
}

void CameraView::SetRunningOffset(float x, float y) {
    Platform::CameraFollow& transposer = GetCamera(GameCameraType::Running).follow;
    transposer.offset.x = x;
    transposer.offset.y = y;
}

// The yaw uses the quaternion's y component as it stands, not the hero's angle: a pure turn of 30
// degrees has y = sin 15° ≈ 0.26, so the pointer turns about 0.26 degrees. Pitch and roll are
// dropped.
void CameraView::SetPointerTransform(Platform::Vector3 position, Platform::Quaternion rotation) {
    CameraPointer().SetLocalPositionAndRotation({position.x * PointerSidewaysShare, position.y, position.z},
                                                Platform::Quaternion::Euler(0.0f, rotation.y, 0.0f));
}

void CameraView::SetCameraPoisition(GameCameraType type, Platform::Vector3 position) {
    GetCamera(type).transform().SetLocalPosition(position);
}

void CameraView::SetCameraPointer(GameCameraType type, Platform::Transform* target) { GetCamera(type).SetTargets(target); }

Platform::Routine CameraView::Recompose(GameCameraType type, float zoom, float tilt, float pan, float duration) const {
    GetCamera(type);  // refuses a bad type or a destroyed camera now rather than silently later
    // Passes the stored reference rather than the camera just checked, so the routine can notice
    // if the camera is destroyed before or during the blend.
    return BlendFraming(_cameras[Constants::ToIndex(type)], {zoom, tilt, pan}, duration);
}

void CameraView::Shake(float force) {
    Platform::CameraImpulseSource* source = _impulseSource.get();
    if (!source) Fail("the impulse source has been destroyed");
    source->GenerateImpulse(force);
}

// Doesn't depend on the view having woken, unlike GetCamera; the reference itself is tested at
// each call.
Platform::Transform& CameraView::CameraPointer() const {
    Platform::Transform* pointer = _cameraPointer.get();
    if (!pointer) Fail("the camera pointer is not set or has been destroyed");
    return *pointer;
}

} // namespace Game::Views::Gameplay
