#pragma once
// The base of the physics components: a shape on a scene object that the physics world knows.
//
// A collider owns one object in the engine's physics world (see ScenePhysics):
// - isTrigger: a trigger volume. Volumes report bodies that detect triggers (a kinematic
//   Rigidbody with detectsTriggers: the hero) entering and leaving them.
// - otherwise a body: moved by the Rigidbody on the same object (kinematic or dynamic), or, with
//   none, a static body (a road, a wall), placed wherever code moves its object.
// The shape sits at `center` in the object's space and takes the object's world scale. The
// object's layer is the physics layer and its tag the body's tag.
//
// Enabling the collider (or activating its object) puts it into the world at the object's pose,
// disabling it (or deactivating the object) takes it out, and the volumes it was in report an
// exit after the next fixed step; destroying it removes it for good.

#include <cstdint>
#include <string>

#include "platform/engine/service_list.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"
#include "platform/scene/transform_watcher.h"

namespace Platform {

class Rigidbody;
class ScenePhysics;

class Collider : public Component, private TransformWatcher {
public:
    bool isTrigger() const { return _isTrigger; }
    /// Switches between trigger volume and body; takes effect at the next physics sync.
    void SetIsTrigger(bool isTrigger);
    /// Where the shape sits, in the object's space (scaled with the object).
    Vector3 center() const { return _center; }
    /// Throws std::invalid_argument for a non-finite center.
    void SetCenter(Vector3 center);

    /// The Rigidbody that moves this collider, or null (a static body, a volume, or not in the
    /// world yet).
    Rigidbody* attachedRigidbody() const { return _built.rigidbody; }
    /// The body in the physics world; none for a volume or while not built.
    BodyId body() const { return _body; }
    /// The trigger volume in the physics world; none for a body or while not built.
    TriggerId trigger() const { return _trigger; }

    /// The shape in the object's space before scaling, centred on the object's origin.
    virtual ColliderShape Shape() const = 0;

protected:
    Collider() = default;
    /// Copies the settings; the copy is not in any physics world.
    Collider(const Collider& other)
        : Component(other), TransformWatcher(), _isTrigger(other._isTrigger), _center(other._center) {}

    /// Hands the changed shape to the physics world (subclasses call it from their setters).
    void ShapeChanged();
    /// The next physics sync looks at this collider (its object moved, or a setting changed).
    void OnTransformChanged() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ScenePhysics;
    friend class Rigidbody;

    /// What the physics object was built as; a change of any of it rebuilds the object.
    struct BuiltAs {
        bool trigger = false;
        Rigidbody* rigidbody = nullptr;
        BodyType type = BodyType::Static;
        bool detectsTriggers = false;
        bool operator==(const BuiltAs&) const = default;
    };
    /// What the physics world last saw of the object.
    struct Synced {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        PhysicsPose bodyPose;
        std::uint32_t changeCount = 0; // the transform's, when the above were read
        int layer = 0;
        std::string tag;
        std::uint32_t tagOrLayerChanges = 0; // the object's, when layer and tag were read
    };

    bool _isTrigger = false;
    Vector3 _center;

    ScenePhysics* _physics = nullptr;
    BodyId _body;
    TriggerId _trigger;
    BuiltAs _built;
    Synced _synced;
    bool _needsReview = true;     // compare with what it should be at the next sync
    bool _needsPlacement = false; // switched on again: place it at its object at the next sync
    bool _poseDirty = false;      // push the pose at the next sync even if the object did not move
    bool _failed = false;         // the world refused its pose: wait for the object to move
    bool _syncDue = false;        // in the physics' list for the next sync
    ServiceSlot _slot;
};

/// Receives the trigger contacts of the colliders on its object: a component on either object
/// of a (volume, body) pair that implements it hears of the other's collider. Calls come after
/// the fixed step, in the physics world's event order, to components that are enabled on an
/// active object. The game filters by tag itself (other.gameObject().CompareTag("Hero")).
class ColliderTriggerListener {
public:
    virtual ~ColliderTriggerListener() = default;
    /// `other` began to overlap a collider of this object during the last fixed step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// `other` stopped overlapping, or one of the two was disabled or deactivated. A collider
    /// destroyed meanwhile is not reported.
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

} // namespace Platform
