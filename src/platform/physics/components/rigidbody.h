#pragma once
// Moves the collider on its object with the physics world: kinematic (moved by code through its
// object's transform, pushing dynamic bodies in the way) or dynamic (moved by the simulation,
// which writes its pose back into the object's transform after every fixed step).
//
// A Rigidbody moves one collider: the first collider on its object that is not a trigger and is
// enabled; further body colliders on that object stay out of the world with a warning (trigger
// colliders on it are volumes that follow the object). While the Rigidbody is disabled or
// destroyed its collider is a static body. Settings made before the body exists apply when it
// is built; the calls that act on the body (velocities, forces, parking) build it first and
// throw std::logic_error when the object has no collider that can carry it.

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

namespace Platform {

class Collider;
class ScenePhysics;

class Rigidbody final : public Cloneable<Rigidbody> {
public:
    static constexpr float DefaultMass = 1.0f;

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    float mass() const { return _mass; }
    /// Throws std::invalid_argument for a mass that is not a finite value > 0.
    void SetMass(float mass);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return _isKinematic; }
    /// Kinematic ↔ dynamic; the body keeps its id unless it detects triggers.
    void SetIsKinematic(bool isKinematic);
    /// Kinematic bodies only: the body enters trigger volumes (the hero). Each such body costs
    /// an overlap cache, so keep it to the few that need it.
    bool detectsTriggers() const { return _detectsTriggers; }
    void SetDetectsTriggers(bool detectsTriggers);

    /// The collider it moves, or null.
    Collider* collider() const { return _collider; }

    Vector3 velocity() const;
    /// Dynamic bodies: sets the linear velocity.
    void SetVelocity(Vector3 velocity);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    /// Dynamic bodies: a force applied during the next fixed step only.
    void AddForce(Vector3 force);
    /// Dynamic bodies: changes the velocity at once by impulse / mass.
    void AddImpulse(Vector3 impulse);
    /// As AddImpulse, at a world point, which also spins the body.
    void AddImpulseAtPosition(Vector3 impulse, Vector3 point);
    /// Moves the object (and with it the body) to a world position: a kinematic body sweeps
    /// there during the next fixed step, pushing dynamic bodies; a dynamic one is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void WakeUp();
    /// Takes the body out of the simulation at rest; its object stays where it is.
    void Park();
    /// Puts a parked body back at its object's current pose, at rest.
    void Unpark();
    bool isParked() const { return _parked; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ScenePhysics;

    /// The body, built first if it is due; throws naming `operation` when there is none.
    BodyId Body(const char* operation) const;
    /// Asks every collider on the object to compare itself with this Rigidbody at the next sync.
    void ReviewColliders() const;
    /// Lets go of its collider, which becomes a static body at the next sync.
    void ReleaseCollider();

    float _mass = DefaultMass;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _detectsTriggers = false;

    ScenePhysics* _physics = nullptr;
    Collider* _collider = nullptr;
    bool _parked = false;
};

} // namespace Platform
