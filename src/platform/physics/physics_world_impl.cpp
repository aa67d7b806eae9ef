/*
 * Keeps Bullet's world in step with the body, trigger and joint records and reads trigger overlaps
 * back out of it. Callers such as SetTriggerEnabled look a record up by id, change its switches
 * and call Refresh, which adds or removes the Bullet objects; a body takes its detector and joints
 * along. Each record's inWorld notes whether Bullet holds it, so adding or removing twice does
 * nothing. CollectTriggerOverlaps reads contact points of pairs that PairFilter let through, so it
 * has to run after the simulation has collided them.
 */
#include "platform/physics/physics_world_impl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/headroom.h"
#include "platform/physics/bullet_convert.h"

namespace Platform {

namespace {

// The filter can run while an object is being added to the world, so its user index has to be set
// before that.
ObjectKind KindOf(const btBroadphaseProxy* proxy) {
    return static_cast<ObjectKind>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex());
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
    if ((proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) return false;
    ObjectKind kind0 = KindOf(proxy0);
    ObjectKind kind1 = KindOf(proxy1);
    // Exactly one of the two must be a detector: volume and detector give false != true, so they
    // meet; volume and body, or two volumes, give false != false and do not.
    if (kind0 == ObjectKind::Volume || kind1 == ObjectKind::Volume)
        return (kind0 == ObjectKind::Detector) != (kind1 == ObjectKind::Detector);
    // No volume is left here. Dropping these pairs also keeps a ghost from pairing with its own
    // body, which shares its pose.
    if (kind0 == ObjectKind::Detector || kind1 == ObjectKind::Detector) return false;
    const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    return !(object0->isStaticOrKinematicObject() && object1->isStaticOrKinematicObject());
}

void HeadroomSolver::ReserveHeadroom() {
    WidenForHeadroom(_room, m_tmpSolverBodyPool, m_tmpSolverContactConstraintPool, m_tmpSolverNonContactConstraintPool,
                     m_tmpSolverContactFrictionConstraintPool, m_tmpSolverContactRollingFrictionConstraintPool,
                     m_orderTmpConstraintPool, m_orderNonContactConstraintPool, m_orderFrictionConstraintPool,
                     m_tmpConstraintSizesPool, m_kinematicBodyUniqueIdToSolverBodyTable);
}

PhysicsWorld::Impl::Impl() {
    layerMasks.fill(AllLayers);
    btOverlappingPairCache* pairs = broadphase.getOverlappingPairCache();
    // Without this callback the ghosts' own pair caches stay empty and CollectTriggerOverlaps
    // finds nothing.
    pairs->setInternalGhostPairCallback(&ghostPairCallback);
    pairs->setOverlapFilterCallback(&pairFilter);
    world.setGravity(BulletConvert::ToBullet(DefaultGravity));
    // Static objects keep their bounds until code moves them; the world refreshes only active ones.
    world.setForceUpdateAllAabbs(false);
}

// The records are declared after the world and so are destroyed before it, while the world's
// destructor still walks the objects it holds. Everything is taken out here first, joints before
// the bodies they refer to.
PhysicsWorld::Impl::~Impl() {
    for (auto& joint : joints)
        if (joint) RemoveJoint(*joint);
    for (auto& body : bodies)
        if (body) RemoveFromWorld(*body);
    for (auto& trigger : triggers)
        if (trigger) RemoveFromWorld(*trigger);
}

void PhysicsWorld::Impl::Fail(const char* where, const std::string& what) {
    throw std::invalid_argument(std::string("PhysicsWorld::") + where + ": " + what);
}

void PhysicsWorld::Impl::RequireFinite(Vector3 value, const char* where, const char* what) {
    if (!IsFinite(value)) Fail(where, std::string(what) + " is not finite");
}

void PhysicsWorld::Impl::RequirePose(const PhysicsPose& pose, const char* where) {
    RequireFinite(pose.position, where, "the position");
    const Quaternion& q = pose.rotation;
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w))
        Fail(where, "the rotation is not finite");
}

void PhysicsWorld::Impl::RequireLayer(int layer, const char* where) {
    if (layer < 0 || layer >= LayerCount)
        Fail(where, "layer " + std::to_string(layer) + " is outside 0-" + std::to_string(LayerCount - 1));
}

void PhysicsWorld::Impl::RequirePlacement(const PhysicsPose& pose, Vector3 scale, int layer, const char* where) {
    RequirePose(pose, where);
    RequireFinite(scale, where, "the scale");
    RequireLayer(layer, where);
}

// Record n sits in slot n - 1: with three bodies, id 3 reads slot 2 and id 4 fails the size test
// before any slot is read. The reference survives growth of the list, which holds pointers, but
// not the body's destruction.
BodyRecord& PhysicsWorld::Impl::Body(BodyId id, const char* where) const {
    if (id.value == 0 || id.value > bodies.size() || !bodies[id.value - 1])
        Fail(where, "body " + std::to_string(id.value) + " does not exist (destroyed or never created)");
    return *bodies[id.value - 1];
}

BodyRecord& PhysicsWorld::Impl::DynamicBody(BodyId id, const char* where) const {
    BodyRecord& body = Body(id, where);
    if (body.type != BodyType::Dynamic)
        Fail(where, "body " + std::to_string(id.value) + " is not dynamic; make it dynamic with SetType first");
    return body;
}

TriggerRecord& PhysicsWorld::Impl::Trigger(TriggerId id, const char* where) const {
    if (id.value == 0 || id.value > triggers.size() || !triggers[id.value - 1])
        Fail(where, "trigger " + std::to_string(id.value) + " does not exist (destroyed or never created)");
    return *triggers[id.value - 1];
}

// Compares the result of all switches, not a single one: a body that is parked and has collisions
// off stays out when only the parking ends.
void PhysicsWorld::Impl::Refresh(BodyRecord& body) {
    if (body.ShouldBeInWorld() == body.inWorld) return;
    if (body.inWorld)
        RemoveFromWorld(body);
    else
        AddToWorld(body);
}

void PhysicsWorld::Impl::Refresh(TriggerRecord& trigger) {
    if (trigger.enabled == trigger.inWorld) return;
    if (trigger.inWorld)
        RemoveFromWorld(trigger);
    else
        AddToWorld(trigger);
}

void PhysicsWorld::Impl::AddToWorld(BodyRecord& body) {
    if (body.inWorld) return;
    world.addRigidBody(body.rigid.get(), Group(body.layer), Mask(body.layer));
    if (body.detector) world.addCollisionObject(body.detector.get(), Group(body.layer), Mask(body.layer));
    body.inWorld = true;
    // Comes after addRigidBody, which gives a dynamic body the world's gravity unless its flags
    // forbid it.
    ApplyGravity(body);
    if (body.type == BodyType::Dynamic) body.rigid->activate(true);
    RefreshJoints(body.id);
}

void PhysicsWorld::Impl::RemoveFromWorld(BodyRecord& body) {
    if (!body.inWorld) return;
    // Cleared first so that RefreshJoints finds the joints unwanted and takes them out while both
    // rigid bodies are still in the world.
    body.inWorld = false;
    RefreshJoints(body.id);
    if (body.detector) world.removeCollisionObject(body.detector.get());
    world.removeRigidBody(body.rigid.get());
}

void PhysicsWorld::Impl::AddToWorld(TriggerRecord& trigger) {
    if (trigger.inWorld) return;
    world.addCollisionObject(trigger.object.get(), Group(trigger.layer), Mask(trigger.layer));
    trigger.inWorld = true;
}

void PhysicsWorld::Impl::RemoveFromWorld(TriggerRecord& trigger) {
    if (!trigger.inWorld) return;
    world.removeCollisionObject(trigger.object.get());
    trigger.inWorld = false;
}

void PhysicsWorld::Impl::RefreshJoints(BodyId body) {
    for (auto& joint : joints) {
        if (!joint || (joint->bodyA != body && joint->bodyB != body)) continue;
        // Body throws for a missing id, so a body's joints have to be destroyed before its record
        // is.
        bool wanted = Body(joint->bodyA, "RefreshJoints").inWorld && Body(joint->bodyB, "RefreshJoints").inWorld;
        if (wanted && !joint->inWorld) {
            // The second argument switches off collisions between the joined bodies, whose shapes
            // may overlap at the joint.
            world.addConstraint(joint->constraint.get(), true);
            joint->inWorld = true;
        } else if (!wanted && joint->inWorld) {
            RemoveJoint(*joint);
        }
    }
}

void PhysicsWorld::Impl::RemoveJoint(JointRecord& joint) {
    if (!joint.inWorld) return;
    world.removeConstraint(joint.constraint.get());
    joint.inWorld = false;
}

void PhysicsWorld::Impl::ApplyType(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    // Both bits are cleared, since setMassProps with mass 0 sets the static bit too and a
    // kinematic body therefore carries both.
    int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    switch (body.type) {
    case BodyType::Static:
        rigid.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        rigid.setMassProps(0, btVector3(0, 0, 0));
        break;
    case BodyType::Kinematic:
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        // Moved by code: never put to sleep, or it would stop pushing what it moves into.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
        break;
    case BodyType::Dynamic:
        rigid.setCollisionFlags(flags);
        rigid.setMassProps(body.mass, body.shape->LocalInertia(body.mass));
        // Forced, because setActivationState would leave the DISABLE_DEACTIVATION of a formerly
        // kinematic body in place and it could not fall asleep.
        rigid.forceActivationState(ACTIVE_TAG);
        break;
    }
    rigid.updateInertiaTensor();
}

void PhysicsWorld::Impl::ApplyGravity(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.type == BodyType::Dynamic && body.gravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet multiplies the acceleration by the mass: -9.81 on a body of mass 2 is kept as a
        // force of -19.62.
        rigid.setGravity(world.getGravity());
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::Impl::Place(BodyRecord& body, const btTransform& transform) {
    btRigidBody& rigid = *body.rigid;
    // Both transforms: Bullet reads a kinematic body's velocity off the difference.
    rigid.setWorldTransform(transform);
    rigid.setInterpolationWorldTransform(transform);
    rigid.updateInertiaTensor();
    if (body.type == BodyType::Kinematic) {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    if (body.detector) body.detector->setWorldTransform(transform);
    // Outside the world there is no broadphase proxy to update; adding the body later computes its
    // bounds from this transform.
    if (!body.inWorld) return;
    world.updateSingleAabb(&rigid);
    if (body.detector) world.updateSingleAabb(body.detector.get());
    if (body.type == BodyType::Dynamic) rigid.activate(true);
}

// With 4 volumes and 10 detectors there are 40 pairs and room for 80 events. At least doubling the
// old event capacity keeps a series of creations from reallocating each time: with room for 78,
// needing 80 reserves 156.
void PhysicsWorld::Impl::ReserveOverlaps() {
    const std::size_t pairs = liveTriggers * detectors.size();
    overlaps.Reserve(pairs);
    // A step reports at most every pair of the step before leaving and every pair now entering.
    if (2 * pairs > events.capacity()) events.reserve(std::max(2 * pairs, 2 * events.capacity()));
}

void PhysicsWorld::Impl::CollectTriggerOverlaps() {
    overlaps.Begin();
    btOverlappingPairCache* worldPairs = world.getPairCache();
    for (BodyRecord* body : detectors) {
        if (!body->inWorld) continue;
        btBroadphasePairArray& pairs = body->detector->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            btBroadphasePair& pair = pairs[i];
            // Bullet orders the proxies of a pair itself, so the detector may be on either side.
            btBroadphaseProxy* otherProxy =
                pair.m_pProxy0->m_clientObject == body->detector.get() ? pair.m_pProxy1 : pair.m_pProxy0;
            const auto* other = static_cast<const btCollisionObject*>(otherProxy->m_clientObject);
            // The cast below holds for volumes, whose user pointer CreateTrigger sets to their
            // record, so the kind is tested first.
            if (static_cast<ObjectKind>(other->getUserIndex()) != ObjectKind::Volume) continue;
            const auto* trigger = static_cast<const TriggerRecord*>(other->getUserPointer());
            if (trigger->tagFilter && *trigger->tagFilter != body->tag) continue;

            // The ghost's pairs only say the bounds overlap; the contact points of the world's
            // pair say whether the shapes do.
            btBroadphasePair* worldPair = worldPairs->findPair(pair.m_pProxy0, pair.m_pProxy1);
            if (!worldPair || !worldPair->m_algorithm) continue;
            // getAllContactManifolds appends, so the list is emptied first; resize(0) keeps its
            // memory for the next pair.
            manifolds.resize(0);
            worldPair->m_algorithm->getAllContactManifolds(manifolds);
            bool touching = false;
            // Only real penetration counts: a point at -0.001 is an overlap, one that Bullet still
            // keeps at 0.005 is not.
            for (int m = 0; m < manifolds.size() && !touching; ++m)
                for (int c = 0; c < manifolds[m]->getNumContacts() && !touching; ++c)
                    touching = manifolds[m]->getContactPoint(c).getDistance() < 0.0f;
            if (touching) overlaps.Add(trigger->id, body->id, body->tag);
        }
    }
    overlaps.Finish(events);
}

} // namespace Platform
