#pragma once
// The physics world: static, kinematic and dynamic bodies, trigger volumes, joints and ray
// casts, advanced by the main loop in fixed steps. Headless; the physics library stays behind
// this interface.
//
// Contracts shared by every call:
// - Handles of destroyed (or never created) objects are programming errors and throw
//   std::invalid_argument naming the call and the id. So do non-finite poses, scales, forces
//   and layers outside 0–31.
// - Layers: a body or volume lives on one layer; two objects meet only when their layers
//   collide (SetLayersCollide, all pairs by default). Volumes meet only bodies that detect
//   triggers; static and kinematic bodies never meet each other.
// - Trigger events are computed after each Step by comparing the overlaps with those of the
//   step before. A pair reports Enter once when it begins to overlap and Exit once when it
//   stops; switching a volume or body off (disable, park, collisions off, destroy) counts as
//   stopping and is reported after the next Step. The events of one step are ordered by
//   trigger id, then body id, and stay readable until the next Step.
// - Determinism: the same calls in the same order on a new world give bit-identical results.

#include <memory>
#include <span>
#include <string_view>

#include "platform/physics/physics_types.h"

namespace Platform {

class PhysicsWorld {
public:
    static constexpr Vector3 DefaultGravity{0.0f, -9.81f, 0.0f};

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Advances the simulation by dt seconds (> 0), then computes the trigger events.
    void Step(float dt);
    /// Trigger events of the last Step, ordered by trigger id, then body id.
    std::span<const TriggerEvent> TriggerEvents() const;
    /// Hands the last Step's events to the listener in TriggerEvents() order. The listener may
    /// create, change and destroy objects; their effect shows after the next Step.
    void DispatchTriggerEvents(TriggerListener& listener) const;
    /// Gives the solver's step lists room for twice the most a step ever needed, so that later
    /// steps with more contacts (up to twice as many) allocate nothing. For moments when
    /// allocating is fine, such as a level's load.
    void ReserveHeadroom();

    void SetGravity(Vector3 gravity);
    Vector3 Gravity() const;

    /// Whether objects on layers a and b meet (symmetric). Changing it re-files every object.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    /// The tag of that name, created on first use; comparing tags is an integer compare.
    PhysicsTag Tag(std::string_view name);
    std::string_view TagName(PhysicsTag tag) const;

    // Bodies.
    BodyId CreateBody(const BodyDesc& desc);
    /// Removes the body and every joint attached to it.
    void DestroyBody(BodyId body);
    bool Exists(BodyId body) const;
    BodyType GetType(BodyId body) const;
    /// Switches between kinematic and dynamic (not to or from static); velocities are kept
    /// when becoming dynamic and dropped when becoming kinematic.
    void SetType(BodyId body, BodyType type);
    PhysicsPose GetPose(BodyId body) const;
    /// Places the body there at once, without velocity (a teleport, also for kinematic bodies).
    void SetPose(BodyId body, const PhysicsPose& pose);
    /// Kinematic bodies: moves the body there over the next step, pushing dynamic bodies in the
    /// way with the velocity that the move implies.
    void MoveKinematic(BodyId body, const PhysicsPose& pose);
    /// Scales the body's shape (see BulletShape for zero and non-uniform scales).
    void SetScale(BodyId body, Vector3 scale);
    /// Replaces the shape (a rebuilt road mesh); the new shape is hit by queries at once.
    void SetShape(BodyId body, const ColliderShape& shape);
    void SetLayer(BodyId body, int layer);
    int GetLayer(BodyId body) const;
    void SetTag(BodyId body, PhysicsTag tag);
    PhysicsTag GetTag(BodyId body) const;
    /// Off: the body is out of the simulation and of every query, but keeps its pose and can be
    /// moved; volumes it was in report Exit.
    void SetCollisionsEnabled(BodyId body, bool enabled);
    bool CollisionsEnabled(BodyId body) const;

    // Dynamic bodies.
    void SetMass(BodyId body, float mass);
    float GetMass(BodyId body) const;
    void SetGravityEnabled(BodyId body, bool enabled);
    bool GravityEnabled(BodyId body) const;
    Vector3 GetLinearVelocity(BodyId body) const;
    void SetLinearVelocity(BodyId body, Vector3 velocity);
    /// Radians per second about each world axis.
    Vector3 GetAngularVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, Vector3 velocity);
    /// Changes the velocity at once by impulse / mass, at the centre of mass.
    void AddImpulse(BodyId body, Vector3 impulse);
    /// As AddImpulse, at a world point, which also spins the body.
    void AddImpulseAtPoint(BodyId body, Vector3 impulse, Vector3 point);
    /// Applies the force during the next step only.
    void AddForce(BodyId body, Vector3 force);
    /// A resting body falls asleep and stops costing simulation until something touches it.
    bool IsSleeping(BodyId body) const;
    void WakeUp(BodyId body);
    /// Zeroes the velocities and takes the body out of the simulation (a fallen brick, a
    /// ragdoll switched off). Its pose stays readable.
    void Park(BodyId body);
    /// Puts a parked body back into the simulation at the given pose, at rest.
    void Unpark(BodyId body, const PhysicsPose& pose);
    bool IsParked(BodyId body) const;

    // Trigger volumes: static sensors, moved only by explicit calls.
    TriggerId CreateTrigger(const TriggerDesc& desc);
    void DestroyTrigger(TriggerId trigger);
    bool Exists(TriggerId trigger) const;
    /// Disabled: the volume reports nothing, and Exit for every body that was inside.
    void SetTriggerEnabled(TriggerId trigger, bool enabled);
    bool TriggerEnabled(TriggerId trigger) const;
    PhysicsPose GetPose(TriggerId trigger) const;
    void SetPose(TriggerId trigger, const PhysicsPose& pose);
    void SetScale(TriggerId trigger, Vector3 scale);
    void SetShape(TriggerId trigger, const ColliderShape& shape);
    void SetTagFilter(TriggerId trigger, std::optional<PhysicsTag> tag);

    // Joints.
    /// Joins two bodies at their current poses. Throws for a static body or a body joined to itself.
    JointId CreateJoint(const JointDesc& desc);
    void DestroyJoint(JointId joint);
    bool Exists(JointId joint) const;

    /// Whether the two bodies touched (a contact point between them) at the end of the last
    /// Step; false for bodies out of the simulation. Costs a walk over the step's contact pairs.
    bool Touching(BodyId a, BodyId b) const;

    /// The closest body (not volume) on a layer of `layers` hit by the ray from origin along
    /// direction within maxDistance; none for a zero direction or a distance <= 0.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      PhysicsLayerMask layers = AllLayers) const;

    /// Number of (trigger, body) pairs overlapping after the last Step.
    std::size_t TriggerOverlapCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform
