/*
 * Builds one state per update from the targets, the camera's own transform and the later stages,
 * and keeps the camera's standing in its registry. Enabling joins the registry, takes a stamp and
 * clears the previous pose, so the next update goes straight to its goals.
 */
#include "platform/camera/virtual_camera.h"

#include "platform/camera/camera_impulse_listener.h"
#include "platform/scene/game_object.h"

namespace Platform {

void VirtualCamera::SetPriority(int priority) {
    // Setting the same priority again returns before the stamp is renewed, so repeating it does
    // not win a tie.
    if (priority == _priority) return;
    _priority = priority;
    Prioritize();
}

void VirtualCamera::Prioritize() {
    if (CameraRegistry* rig = _rig.get()) _activationStamp = rig->NextActivationStamp();
}

void VirtualCamera::SetTargets(Transform* target) {
    followTarget = target;
    lookAtTarget = target;
}

void VirtualCamera::UpdateState(float deltaTime, float aspect) {
    Transform& own = transform();
    Vector3 position = own.position();
    Quaternion rotation = own.rotation();
    if (Transform* target = followTarget.get()) {
        position = _hasPrevious ? follow.Approach(_rawPosition, target->position(), target->rotation(), deltaTime)
                                : follow.Goal(target->position(), target->rotation());
        own.SetPosition(position);
    }
    if (Transform* target = lookAtTarget.get()) {
        // The composer may yield no goal on an undamped update; the camera then keeps its own
        // rotation.
        rotation = _hasPrevious
                       ? composer.Approach(_rawRotation, position, target->position(), lens, aspect, deltaTime)
                       : composer.Goal(position, target->position(), lens, aspect).value_or(rotation);
        own.SetRotation(rotation);
    }
    // Saved before recomposing and impulses, so neither feeds into the next frame's damping.
    _rawPosition = position;
    _rawRotation = rotation;
    _hasPrevious = true;

    _state = recomposer.Apply({position, rotation, lens}, _turns);
    ListenerLookup& lookup = _listenerLookup;
    // A null result is cached too; the search runs again once the object's component change count
    // differs.
    if (!lookup.done || lookup.componentChanges != gameObject().componentChanges()) {
        lookup.listener = GetComponent<CameraImpulseListener>();
        lookup.componentChanges = gameObject().componentChanges();
        lookup.done = true;
    }
    const CameraImpulseListener* listener = lookup.listener;
    if (listener && listener->isActiveAndEnabled() && _rig.get()) _state = listener->Apply(_state, _rig.get()->impulses());
}

void VirtualCamera::Awake() { _state = {transform().position(), transform().rotation(), lens}; }

void VirtualCamera::OnEnable() {
    _hasPrevious = false;
    CameraRegistry& rig = _rig.Join(gameObject().manager());
    _activationStamp = rig.NextActivationStamp();
    rig.AddCamera(*this);
}

void VirtualCamera::OnDisable() {
    if (CameraRegistry* rig = _rig.get()) rig->RemoveCamera(*this);
}

} // namespace Platform
