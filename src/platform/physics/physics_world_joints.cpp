/*
 * Links two bodies with a cone-twist or hinge constraint built from a world-space pivot and axis,
 * and takes such links away again. CreateJoint checks its input, converts pivot and axis into each
 * body's local space at the current poses and stores the constraint in a new record; RefreshJoints
 * then decides whether it enters the world. The constraint refers to both rigid bodies, so it must
 * be gone before either is destroyed.
 */
#include "platform/math/mathf.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"

namespace Platform {

using namespace BulletConvert;

namespace {

/// A frame at the pivot whose x axis is `axis` (the twist axis of a cone-twist joint), given
/// in the body's local space.
btTransform LocalFrame(const btRigidBody& body, const btVector3& pivot, const btVector3& axis) {
    btVector3 twistAxis(1, 0, 0);
    // A copy, because shortestArcQuatNormalize2 normalises both of its arguments in place.
    btVector3 target = axis;
    btTransform world(shortestArcQuatNormalize2(twistAxis, target), pivot);
    // For an unrotated body at (5, 0, 0) and a pivot at (7, 0, 0) the local origin becomes (2, 0,
    // 0).
    return body.getWorldTransform().inverse() * world;
}

} // namespace

JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
    const char* where = "CreateJoint";
    Impl::RequireFinite(desc.pivot, where, "the pivot");
    Impl::RequireFinite(desc.axis, where, "the axis");
    if (desc.axis.normalized() == Vector3::zero()) Impl::Fail(where, "the axis has zero length");
    if (desc.bodyA == desc.bodyB) Impl::Fail(where, "body " + std::to_string(desc.bodyA.value) + " cannot be joined to itself");
    BodyRecord& a = _impl->Body(desc.bodyA, where);
    BodyRecord& b = _impl->Body(desc.bodyB, where);
    if (a.type == BodyType::Static || b.type == BodyType::Static)
        Impl::Fail(where, "joints link kinematic or dynamic bodies, and body " +
                              std::to_string((a.type == BodyType::Static ? a.id : b.id).value) + " is static");

    btVector3 pivot = ToBullet(desc.pivot);
    btVector3 axis = ToBullet(desc.axis.normalized());
    auto record = std::make_unique<JointRecord>();
    record->id = JointId{static_cast<std::uint32_t>(_impl->joints.size() + 1)};
    record->bodyA = desc.bodyA;
    record->bodyB = desc.bodyB;
    if (desc.type == JointType::ConeTwist) {
        auto cone = std::make_unique<btConeTwistConstraint>(*a.rigid, *b.rigid, LocalFrame(*a.rigid, pivot, axis),
                                                            LocalFrame(*b.rigid, pivot, axis));
        float swing = desc.swingLimitDegrees * Mathf::Deg2Rad;
        cone->setLimit(swing, swing, desc.twistLimitDegrees * Mathf::Deg2Rad);
        record->constraint = std::move(cone);
    } else {
        btVector3 pivotA = a.rigid->getWorldTransform().inverse() * pivot;
        btVector3 pivotB = b.rigid->getWorldTransform().inverse() * pivot;
        // A direction takes only the rotation, whose transpose is its inverse; the pivots above
        // need the translation too.
        btVector3 axisA = a.rigid->getWorldTransform().getBasis().transpose() * axis;
        btVector3 axisB = b.rigid->getWorldTransform().getBasis().transpose() * axis;
        // The limits below swap ends as well as signs: a range of -10 to 90 degrees reaches Bullet
        // as -90 to 10.
        auto hinge = std::make_unique<btHingeConstraint>(*a.rigid, *b.rigid, pivotA, pivotB, axisA, axisB);
        // Bullet's hinge angle is bodyA's turn relative to bodyB: the range flips.
        hinge->setLimit(-desc.hingeMaxDegrees * Mathf::Deg2Rad, -desc.hingeMinDegrees * Mathf::Deg2Rad);
        record->constraint = std::move(hinge);
    }
    JointId id = record->id;
    _impl->joints.push_back(std::move(record));
    // RefreshJoints walks the stored list, so the record goes in first. One body is enough, as the
    // joint matches by either; if one is parked, the joint waits until that body returns.
    _impl->RefreshJoints(desc.bodyA);
    return id;
}

void PhysicsWorld::DestroyJoint(JointId id) {
    auto& joints = _impl->joints;
    if (id.value == 0 || id.value > joints.size() || !joints[id.value - 1])
        Impl::Fail("DestroyJoint", "joint " + std::to_string(id.value) + " does not exist (destroyed or never created)");
    _impl->RemoveJoint(*joints[id.value - 1]);
    joints[id.value - 1].reset();
}

bool PhysicsWorld::Exists(JointId id) const {
    return id.value != 0 && id.value <= _impl->joints.size() && _impl->joints[id.value - 1];
}

} // namespace Platform
