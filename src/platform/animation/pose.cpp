/*
 * Resets and blends poses, and turns a pose into world matrices for a rig's joints and parts. A
 * pose stores joint rotations relative to the rig's own, plus an offset, rotation and scale for
 * the root, so Compute needs both the rig and the pose.
 */
#include "platform/animation/pose.h"

#include <cassert>

#include "platform/animation/rig.h"

namespace Platform {

void Pose::SetRest() {
    // Identity leaves a joint at the rig's own rotation, because Compute multiplies the two. The
    // joint count is not changed.
    for (Quaternion& rotation : joints) rotation = Quaternion::identity();
    rootOffset = Vector3::zero();
    rootRotation = Quaternion::identity();
    rootScale = Vector3::one();
}

void BlendPoses(const Pose& from, const Pose& to, float weight, Pose& out) {
    // `out` is not resized here, so the caller must give it the same joint count as the inputs.
    assert(from.joints.size() == to.joints.size() && out.joints.size() == from.joints.size());
    for (std::size_t i = 0; i < out.joints.size(); ++i)
        out.joints[i] = Quaternion::Slerp(from.joints[i], to.joints[i], weight);
    out.rootOffset = Vector3::Lerp(from.rootOffset, to.rootOffset, weight);
    out.rootRotation = Quaternion::Slerp(from.rootRotation, to.rootRotation, weight);
    out.rootScale = Vector3::Lerp(from.rootScale, to.rootScale, weight);
}

PoseMatrices::PoseMatrices(const Rig& rig)
    : _rig(&rig), _jointWorld(rig.JointCount()), _partWorld(rig.JointCount()) {}

void PoseMatrices::Compute(const Pose& pose, const Matrix4x4& objectToWorld) {
    assert(pose.joints.size() == _rig->JointCount());
    const RigJoint& root = _rig->Joint(0);
    // The scale sits outside the root's translation, so it stretches that too: with scale 2, a
    // root at height 1 ends at height 2 in object space.
    Matrix4x4 figure = objectToWorld * Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), pose.rootScale);
    _jointWorld[0] = figure * Matrix4x4::TRS(root.position + pose.rootOffset,
                                             pose.rootRotation * root.rotation * pose.joints[0], Vector3::one());
    // Relies on the rig listing parents before their children, as a parent's world matrix must be
    // finished before it is used.
    for (std::size_t i = 1; i < _jointWorld.size(); ++i) {
        const RigJoint& joint = _rig->Joint(i);
        _jointWorld[i] = _jointWorld[static_cast<std::size_t>(joint.parent)] *
                         Matrix4x4::TRS(joint.position, joint.rotation * pose.joints[i], Vector3::one());
    }
    for (std::size_t i = 0; i < _partWorld.size(); ++i) _partWorld[i] = _jointWorld[i] * _rig->PartOffset(i);
}

} // namespace Platform
