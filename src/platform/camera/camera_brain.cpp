/*
 * Runs the camera rig once per frame: the virtual cameras update, running blends advance, the live
 * camera is chosen, and the blended picture goes to the output and the object's transform. The
 * brain joins its scene manager's registry when enabled and leaves it when disabled.
 */
#include "platform/camera/camera_brain.h"

#include <string_view>

#include "platform/camera/virtual_camera.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace Platform {

void CameraBrain::ManualUpdate(float deltaTime) {
    CameraRegistry& rig = _rig.Join(gameObject().manager());
    // Shared cameras and impulses are stepped only when this holds; otherwise the brain just
    // blends and writes its own output.
    const bool drives = rig.Drives(*this);
    if (drives) {
        float screenAspect = aspect();
        for (VirtualCamera* camera : rig.cameras()) camera->UpdateState(deltaTime, screenAspect);
    }

    // Advancing before BlendTo lets a blend begun in this frame start at elapsed 0.
    _blender.Advance(deltaTime);
    VirtualCamera* live = ChooseLiveCamera(rig);
    // When no camera is left to choose, the blender is not touched and keeps showing its last
    // shot.
    if (live && live != _blender.liveCamera()) {
        const VirtualCamera* previous = _blender.liveCamera();
        std::string_view from = previous ? std::string_view(previous->name()) : std::string_view();
        _blender.BlendTo(*live, FindCameraBlend(customBlends, from, live->name(), defaultBlend));
    }

    if (_blender.empty())
        _output = {transform().position(), transform().rotation(), _output.lens};
    else
        _output = _blender.Evaluate();
    transform().SetPositionAndRotation(_output.position, _output.rotation);

    // Impulses raised this frame were felt at their start; time moves on for the next frame.
    if (drives) rig.impulses().Advance(deltaTime);
}

VirtualCamera* CameraBrain::ChooseLiveCamera(const CameraRegistry& rig) const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : rig.cameras())
        if (!best || camera->priority() > best->priority() ||
            (camera->priority() == best->priority() && camera->activationStamp() > best->activationStamp()))
            best = camera;
    return best;
}

void CameraBrain::Awake() { _output = {transform().position(), transform().rotation(), {}}; }

void CameraBrain::OnEnable() { _rig.Join(gameObject().manager()).AddBrain(*this); }

void CameraBrain::OnDisable() {
    if (CameraRegistry* rig = _rig.get()) rig->RemoveBrain(*this);
}

void CameraBrain::LateUpdate() { ManualUpdate(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()); }

} // namespace Platform
