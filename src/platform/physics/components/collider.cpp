/*
 * Keeps the physics world informed about one collider: setters store a value and queue the
 * collider for the next sync, while shape changes, enabling, disabling and destruction are passed
 * on at once. Before the first OnEnable, _physics is null and setters just store.
 */
#include "platform/physics/components/collider.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/scene_physics.h"

namespace Platform {

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    _needsReview = true;
    OnTransformChanged();
}

void Collider::SetCenter(Vector3 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z))
        throw std::invalid_argument("Collider::SetCenter: the center must be finite");
    _center = center;
    _poseDirty = true;
    OnTransformChanged();
}

void Collider::OnTransformChanged() {
    if (_physics) _physics->SyncDue(*this);
}

void Collider::ShapeChanged() {
    if (_physics) _physics->ShapeChanged(*this);
}

void Collider::OnEnable() {
    _physics = &ScenePhysics::Of(*this);
    _physics->Enable(*this);
}

void Collider::OnDisable() {
    // _physics stays set, so changes made while disabled still reach it.
    if (_physics) _physics->Disable(*this);
}

void Collider::OnDestroy() {
    if (_physics) _physics->Destroyed(*this);
    _physics = nullptr;
}

} // namespace Platform
