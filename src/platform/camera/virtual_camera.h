#pragma once
// A virtual camera: one shot of the camera rig. It does not draw; each frame it computes a
// camera state (position, rotation, lens) from its follow and look-at targets, and the brain
// shows the live one, the enabled camera of highest priority (on a tie, the most recently
// activated), blending when the live camera changes.
//
// Each frame's state comes from these stages, in order:
// 1. Position: with a follow target, the follow stage places the camera at its offset from the
//    target (damped); without one, the camera's own transform gives it.
// 2. Rotation: with a look-at target, the composer turns the camera so that the target shows at
//    its screen position (damped); without one, the camera's own transform gives it.
//    The result of 1 and 2 is written back to the camera's transform.
// 3. The recompose stage re-frames the shot (tilt, pan, dutch, zoom).
// 4. An enabled CameraImpulseListener on the same object adds the impulses in flight.
// A camera that has just become enabled (or was told to) takes its first state without damping.

#include <cstdint>

#include "platform/camera/camera_composer.h"
#include "platform/camera/camera_follow.h"
#include "platform/camera/camera_recomposer.h"
#include "platform/camera/camera_registry.h"
#include "platform/camera/camera_state.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace Platform {

class CameraImpulseListener;

class VirtualCamera : public Cloneable<VirtualCamera> {
public:
    LensSettings lens;
    /// The transform followed; none keeps the camera where its transform is.
    ObjectRef<Transform> followTarget;
    /// The transform looked at; none keeps the camera's own rotation.
    ObjectRef<Transform> lookAtTarget;
    CameraFollow follow;
    CameraComposer composer;
    CameraRecomposer recomposer;

    int priority() const { return _priority; }
    /// A new value makes the camera the most recently activated one.
    void SetPriority(int priority);
    /// Makes the camera the most recently activated one, so it wins ties of priority.
    void Prioritize();
    /// When the camera last became a candidate or changed priority (larger is more recent).
    std::uint64_t activationStamp() const { return _activationStamp; }

    /// Follows and looks at the same transform (null clears both).
    void SetTargets(Transform* target);

    /// The state computed by the last UpdateState (the transform's pose before the first).
    const CameraState& state() const { return _state; }
    /// Computes this frame's state; `aspect` is the width over height of the screen it will be
    /// shown on. The brain calls it once per frame for every enabled camera.
    void UpdateState(float deltaTime, float aspect);
    /// The next UpdateState jumps to its goals without damping (after a target was teleported).
    void SnapNextUpdate() { _hasPrevious = false; }

    /// Reads the template fields (listed in camera_components.h).
    static void LoadFields(VirtualCamera& camera, FieldReader& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 0;
    std::uint64_t _activationStamp = 0;
    CameraState _state;
    // The pose of stages 1 and 2 in the last update, which damping starts from.
    Vector3 _rawPosition;
    Quaternion _rawRotation;
    bool _hasPrevious = false;
    CameraRigLink _rig;
    // The object's impulse listener as last looked up, and the object's component count of
    // changes then (a copy looks up its own).
    struct ListenerLookup {
        const CameraImpulseListener* listener = nullptr;
        std::uint32_t componentChanges = 0;
        bool done = false;
        ListenerLookup() = default;
        ListenerLookup(const ListenerLookup&) {}
        ListenerLookup& operator=(const ListenerLookup&) {
            done = false;
            return *this;
        }
    };
    ListenerLookup _listenerLookup;
    RecomposeTurns _turns;
};

} // namespace Platform
