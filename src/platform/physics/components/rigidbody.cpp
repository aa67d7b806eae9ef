/*
 * Carries the settings of a moving body and passes calls on to the physics world. Setters store
 * the value and then either write it to the existing body or ask the colliders for a review; calls
 * that act on a body go through Body(), which syncs the colliders first and throws when none can
 * be moved. The body's id lives on the collider, so _physics and _collider must both be set before
 * the world can be reached. OnEnable sets _physics, and the pairing ends in ReleaseCollider.
 */
#include "platform/physics/components/rigidbody.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/scene_physics.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/game_object.h"

namespace Platform {

// Copies the settings and the parked flag but leaves _physics and _collider null: the copy must
// pair with a collider of its own object.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable(other), _mass(other._mass), _useGravity(other._useGravity), _isKinematic(other._isKinematic),
      _detectsTriggers(other._detectsTriggers), _parked(other._parked) {}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f)
        throw std::invalid_argument("Rigidbody::SetMass: the mass must be a finite value > 0, got " + std::to_string(mass));
    _mass = mass;
    // Without a body yet, the stored value is enough, as it is applied when the body is built.
    if (_collider && _collider->_body) _physics->World().SetMass(_collider->_body, mass);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_collider && _collider->_body) _physics->World().SetGravityEnabled(_collider->_body, useGravity);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    ReviewColliders();
}

void Rigidbody::SetDetectsTriggers(bool detectsTriggers) {
    if (_detectsTriggers == detectsTriggers) return;
    _detectsTriggers = detectsTriggers;
    ReviewColliders();
}

Vector3 Rigidbody::velocity() const { return _physics->World().GetLinearVelocity(Body("velocity")); }

void Rigidbody::SetVelocity(Vector3 velocity) { _physics->World().SetLinearVelocity(Body("SetVelocity"), velocity); }

Vector3 Rigidbody::angularVelocity() const { return _physics->World().GetAngularVelocity(Body("angularVelocity")); }

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    _physics->World().SetAngularVelocity(Body("SetAngularVelocity"), velocity);
}

void Rigidbody::AddForce(Vector3 force) { _physics->World().AddForce(Body("AddForce"), force); }

void Rigidbody::AddImpulse(Vector3 impulse) { _physics->World().AddImpulse(Body("AddImpulse"), impulse); }

void Rigidbody::AddImpulseAtPosition(Vector3 impulse, Vector3 point) {
    _physics->World().AddImpulseAtPoint(Body("AddImpulseAtPosition"), impulse, point);
}

void Rigidbody::MovePosition(Vector3 position) { transform().SetPosition(position); }

void Rigidbody::MoveRotation(Quaternion rotation) { transform().SetRotation(rotation); }

bool Rigidbody::IsSleeping() const { return _physics->World().IsSleeping(Body("IsSleeping")); }

void Rigidbody::WakeUp() { _physics->World().WakeUp(Body("WakeUp")); }

void Rigidbody::Park() {
    // Fetched before the flag changes, so a throw leaves _parked as it was.
    const BodyId body = Body("Park");
    _parked = true;
    _physics->World().Park(body);
}

void Rigidbody::Unpark() {
    // Called for its check and its sync; once it returns, _collider is set and can be dereferenced
    // below.
    Body("Unpark");
    _parked = false;
    _physics->Unpark(*_collider);
}

BodyId Rigidbody::Body(const char* operation) const {
    auto fail = [&](const std::string& problem) -> BodyId {
        throw std::logic_error("Rigidbody::" + std::string(operation) + " on '" + name() + "': " + problem);
    };
    if (!_physics || !isActiveAndEnabled())
        return fail("the Rigidbody is not enabled on an active object, so it has no body");
    if (_collider) {
        if (_collider->isActiveAndEnabled()) _physics->Sync(*_collider);
    } else {
        // With no pairing yet, the enabled colliders are synced in component order. _collider is
        // read again afterwards because a sync can set it.
        for (std::size_t i = 0; i < gameObject().componentCount(); ++i)
            if (auto* collider = dynamic_cast<Collider*>(&gameObject().GetComponentAt(i));
                collider && collider->isActiveAndEnabled())
                _physics->Sync(*collider);
    }
    if (!_collider || !_collider->_body || !_collider->isActiveAndEnabled())
        return fail("the object has no enabled collider that is not a trigger for it to move");
    return _collider->_body;
}

void Rigidbody::ReviewColliders() const {
    if (!_physics) return; // not enabled yet: OnEnable reviews them
    for (std::size_t i = 0; i < gameObject().componentCount(); ++i)
        if (auto* collider = dynamic_cast<Collider*>(&gameObject().GetComponentAt(i))) {
            // The flag marks the collider for comparison, and the transform notice is sent even
            // though the pose has not changed.
            collider->_needsReview = true;
            collider->OnTransformChanged();
        }
}

void Rigidbody::OnEnable() {
    _physics = &ScenePhysics::Of(*this);
    ReviewColliders();
}

void Rigidbody::OnDisable() {
    // A deactivated object keeps the pairing for when it comes back; a Rigidbody disabled on its
    // own leaves its collider static.
    if (gameObject().activeInHierarchy()) ReleaseCollider();
}

// Releases even on an inactive object, where OnDisable kept the pairing, so the collider is not
// left pointing at a destroyed Rigidbody.
void Rigidbody::OnDestroy() { ReleaseCollider(); }

void Rigidbody::ReleaseCollider() {
    if (_collider) {
        // The pairing is held on both sides, so both pointers are cleared before the review runs.
        _collider->_built.rigidbody = nullptr;
        _collider = nullptr;
    }
    ReviewColliders();
}

} // namespace Platform
