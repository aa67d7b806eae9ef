#pragma once
// The physics of the scene objects: keeps the colliders and rigidbodies of the engine's scenes
// and the physics world in step, routes trigger contacts to components and answers ray casts
// with colliders.
//
// Once per fixed step the engine calls, in this order:
//   SyncTransforms   before the step's FixedUpdate, so that it sees what Update moved
//   Simulate(dt)     after FixedUpdate: SyncTransforms again (what FixedUpdate moved counts in
//                    this step), the world's Step, dynamic bodies' poses written back to their
//                    objects, then the step's trigger contacts delivered to the listeners
// SyncTransforms builds the colliders that are due (new, enabled again, changed kind) in the
// order they were enabled, and pushes the objects that moved since the last sync: static bodies
// and volumes are placed (SetPose), kinematic bodies swept (MoveKinematic), dynamic bodies
// placed; scale, layer and tag changes go along. Each collider watches its transform, so a sync
// looks only at the colliders whose object may have moved or been relabelled since the last one
// (or whose settings changed), in the order they were enabled; a moved object is then confirmed
// by its transform's changeCount and its tagOrLayerChanges, and by comparing its pose with the
// one last synced bit by bit. Unmoved objects cost nothing.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/component_listeners.h"
#include "platform/engine/service_list.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/physics_world.h"

namespace Platform {

class GameObject;
class SceneManager;

/// What a ray cast through the scene hit.
struct ColliderHit {
    /// The collider of the body hit; null for a body no collider owns (a ragdoll part).
    Collider* collider = nullptr;
    BodyId body;
    float distance = 0.0f;
    Vector3 point;
    /// Unit normal of the surface at the hit point.
    Vector3 normal;
};

class ScenePhysics final : private TriggerListener {
public:
    /// Both must outlive this object; the scene manager's objects must be gone before it is.
    ScenePhysics(PhysicsWorld& world, SceneManager& scenes);
    ~ScenePhysics() override;
    ScenePhysics(const ScenePhysics&) = delete;
    ScenePhysics& operator=(const ScenePhysics&) = delete;

    /// The scene physics serving the component's scene manager (the running engine's). Throws
    /// std::logic_error naming the component when there is none.
    static ScenePhysics& Of(const Component& component);

    PhysicsWorld& World() { return _world; }
    const PhysicsWorld& World() const { return _world; }

    /// Builds the colliders that are due and pushes moved objects into the world.
    void SyncTransforms();
    /// One fixed step of dt seconds (see above).
    void Simulate(float deltaTime);

    /// The closest body on a layer of `layers` along the ray, within maxDistance. Volumes are
    /// never hit. Syncs first, so the ray meets the objects where they are now.
    std::optional<ColliderHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                       PhysicsLayerMask layers = AllLayers);

    /// The collider owning a body or volume of the world, or null.
    Collider* ColliderOf(BodyId body) const;
    Collider* ColliderOf(TriggerId trigger) const;
    /// Enabled colliders on active objects.
    std::size_t ActiveColliderCount() const { return _colliders.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    // Called by the components.
    void Enable(Collider& collider);
    void Disable(Collider& collider);
    void Destroyed(Collider& collider);
    void ShapeChanged(Collider& collider);
    /// Brings one collider up to date now (what SyncTransforms does for each).
    void Sync(Collider& collider);
    /// The next SyncTransforms looks at the collider (listed, enabled colliders only).
    void SyncDue(Collider& collider);
    /// Takes the collider off the lists of the next and of the running sync.
    void ForgetDue(Collider& collider);

    /// What the collider should be built as now; nothing when it must stay out of the world
    /// (logged when `report`).
    std::optional<Collider::BuiltAs> Wanted(const Collider& collider, bool report) const;
    void Rebuild(Collider& collider, const Collider::BuiltAs& wanted);
    void Build(Collider& collider, const Collider::BuiltAs& wanted);
    void Release(Collider& collider);
    void Place(Collider& collider);
    void PushIfMoved(Collider& collider);
    /// Whether the object's world pose or scale differs from what the world last saw.
    bool ObjectMoved(const Collider& collider) const;
    void PullDynamicBodies();
    PhysicsPose BodyPose(const Collider& collider, Vector3 position, Quaternion rotation, Vector3 scale) const;
    void RecordSynced(Collider& collider, const PhysicsPose& bodyPose);
    /// The same with the transform's pose and scale as just read from it.
    void RecordSynced(Collider& collider, const PhysicsPose& bodyPose, Vector3 position, Quaternion rotation,
                      Vector3 scale);
    void ApplyRigidbodySettings(Collider& collider);
    void Unpark(Collider& collider);
    /// Forgets the owners of objects released before the step just dispatched.
    void ForgetRetired(std::size_t count);

    void OnTriggerEnter(const TriggerEvent& event) override { Deliver(event, true); }
    void OnTriggerExit(const TriggerEvent& event) override { Deliver(event, false); }
    void Deliver(const TriggerEvent& event, bool enter);

    PhysicsWorld& _world;
    SceneManager& _scenes;
    ServiceList<Collider, &Collider::_slot> _colliders;
    // The colliders the next sync looks at, and those the running sync is looking at (the two
    // swap their storage, so steady steps allocate nothing).
    std::vector<Collider*> _due;
    std::vector<Collider*> _syncing;
    // The colliders of dynamic bodies, in the list's order, gathered again after a build, a
    // release, a change of kind or of the list: the step's poses are read back from these only.
    std::vector<Collider*> _dynamic;
    bool _dynamicStale = true;
    // Owners by handle value (handles are dense and never reused).
    std::vector<Collider*> _bodyOwners;
    std::vector<Collider*> _triggerOwners;
    // Objects released (rebuilt, or switched kind) keep their owner until the exits they cause
    // have been delivered, after the next step.
    struct Retired {
        BodyId body;
        TriggerId trigger;
    };
    std::vector<Retired> _retired;
    ComponentListeners<ColliderTriggerListener> _listeners;
};

} // namespace Platform
