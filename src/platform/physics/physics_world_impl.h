#pragma once
// The physics world's state over Bullet, shared by the files that implement PhysicsWorld.
//
// How Bullet is used: trigger volumes are static sensor objects (no contact response, never
// moved by the simulation, their bounds updated only when code moves them); a body that
// detects triggers carries one pair-caching ghost that collects its overlaps with volumes, so
// finding overlaps costs a walk over that body's own pairs; bounds of static objects are never
// refreshed wholesale.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet_shape.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/trigger_overlaps.h"

namespace Platform {

/// What a Bullet collision object stands for, kept in its user index.
enum class ObjectKind : int {
    Body = 1,     // the rigid body of a BodyRecord
    Detector = 2, // the ghost of a body that detects triggers
    Volume = 3,   // a trigger volume
};

struct BodyRecord {
    BodyId id;
    BodyType type = BodyType::Static;
    PhysicsTag tag;
    int layer = 0;
    Vector3 scale = Vector3::one();
    float mass = 1.0f;
    bool gravity = true;
    bool collisionsEnabled = true;
    bool parked = false;
    bool inWorld = false;
    std::unique_ptr<BulletShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btPairCachingGhostObject> detector;

    bool ShouldBeInWorld() const { return collisionsEnabled && !parked; }
};

struct TriggerRecord {
    TriggerId id;
    int layer = 0;
    Vector3 scale = Vector3::one();
    bool enabled = true;
    bool inWorld = false;
    std::optional<PhysicsTag> tagFilter;
    std::unique_ptr<BulletShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

struct JointRecord {
    JointId id;
    BodyId bodyA;
    BodyId bodyB;
    bool inWorld = false;
    std::unique_ptr<btTypedConstraint> constraint;
};

/// Bullet's solver, whose step lists (bodies, contact and friction rows, their orders) grow to
/// exactly the size a step needs: ReserveHeadroom gives them room ahead (platform/headroom.h).
class HeadroomSolver : public btSequentialImpulseConstraintSolver {
public:
    void ReserveHeadroom();

private:
    std::size_t _room = 0;
};

/// Broadphase pair filter: layers first, then the object kinds (volumes meet only detectors,
/// detectors only volumes, and two non-dynamic bodies never meet).
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    [[noreturn]] static void Fail(const char* where, const std::string& what);
    static void RequireFinite(Vector3 value, const char* where, const char* what);
    static void RequirePose(const PhysicsPose& pose, const char* where);
    static void RequireLayer(int layer, const char* where);
    static void RequirePlacement(const PhysicsPose& pose, Vector3 scale, int layer, const char* where);

    BodyRecord& Body(BodyId id, const char* where) const;
    BodyRecord& DynamicBody(BodyId id, const char* where) const;
    TriggerRecord& Trigger(TriggerId id, const char* where) const;

    int Group(int layer) const { return static_cast<int>(LayerBit(layer)); }
    int Mask(int layer) const { return static_cast<int>(layerMasks[static_cast<std::size_t>(layer)]); }

    /// Adds or removes the body (and its ghost and joints) to match its switches.
    void Refresh(BodyRecord& body);
    void Refresh(TriggerRecord& trigger);
    void AddToWorld(BodyRecord& body);
    void RemoveFromWorld(BodyRecord& body);
    void AddToWorld(TriggerRecord& trigger);
    void RemoveFromWorld(TriggerRecord& trigger);
    /// Puts each joint of the body into the world when both its bodies are there, else out.
    void RefreshJoints(BodyId body);
    void RemoveJoint(JointRecord& joint);
    /// Mass, inertia, flags and activation for the body's type.
    void ApplyType(BodyRecord& body);
    void ApplyGravity(BodyRecord& body);
    void Place(BodyRecord& body, const btTransform& transform);
    void CollectTriggerOverlaps();
    /// Room for every overlap there can be (each detector with each volume) and the events of a
    /// step, made as volumes and detectors are created, so that no step allocates for them.
    void ReserveOverlaps();

    /// Contact manifolds and pair algorithms Bullet keeps ready (beyond them it allocates): above
    /// what the busiest scene holds at once (300 bricks in a pile, about 1760), half Bullet's
    /// default, which costs a few megabytes written at every world's start.
    static constexpr int PooledPairs = 2048;
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
        info.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
        return info;
    }

    // Bullet's pieces, in construction order.
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btGhostPairCallback ghostPairCallback;
    PairFilter pairFilter;
    HeadroomSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // Records indexed by id - 1; destroyed ones are null, ids are never reused.
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<TriggerRecord>> triggers;
    std::vector<std::unique_ptr<JointRecord>> joints;
    /// Bodies that detect triggers, in creation order.
    std::vector<BodyRecord*> detectors;
    /// Trigger volumes not destroyed.
    std::size_t liveTriggers = 0;

    std::array<PhysicsLayerMask, LayerCount> layerMasks{};
    std::vector<std::string> tagNames{std::string()};

    TriggerOverlaps overlaps;
    std::vector<TriggerEvent> events;
    btManifoldArray manifolds;
    bool stepping = false;
};

} // namespace Platform
