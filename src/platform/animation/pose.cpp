/*
 * Resets and blends poses, and turns a pose into world matrices for a rig's joints and parts.
 * Compute only stores the pose and placement and clears the done flags; JointWorld and PartWorld
 * do the multiplications when read and keep the results until the next Compute. Those const
 * readers write to shared caches, so concurrent reads of one object need locking by the caller.
 */
#include "platform/animation/pose.h"

#include <algorithm>
#include <cassert>

#include "platform/animation/rig.h"

namespace Platform {

void Pose::SetRest() {
    for (Quaternion& rotation : joints) rotation = Quaternion::identity();
    rootOffset = Vector3::zero();
    rootRotation = Quaternion::identity();
    rootScale = Vector3::one();
}

void BlendPoses(const Pose& from, const Pose& to, float weight, Pose& out) {
    assert(from.joints.size() == to.joints.size() && out.joints.size() == from.joints.size());
    // Each index is read before it is written and not read again, which lets `out` be one of the
    // inputs.
    for (std::size_t i = 0; i < out.joints.size(); ++i)
        out.joints[i] = Quaternion::Slerp(from.joints[i], to.joints[i], weight);
    out.rootOffset = Vector3::Lerp(from.rootOffset, to.rootOffset, weight);
    out.rootRotation = Quaternion::Slerp(from.rootRotation, to.rootRotation, weight);
    out.rootScale = Vector3::Lerp(from.rootScale, to.rootScale, weight);
}

// Keeps only a pointer to the rig, which therefore has to outlive this object.
PoseMatrices::PoseMatrices(const Rig& rig)
    : _rig(&rig), _pose(rig.JointCount()), _jointWorld(rig.JointCount()), _partWorld(rig.JointCount()),
      _jointDone(rig.JointCount(), 0) {}

void PoseMatrices::Compute(const Pose& pose, const Matrix4x4& objectToWorld) {
    assert(pose.joints.size() == _rig->JointCount());
    _pose = pose;
    _objectToWorld = objectToWorld;
    std::fill(_jointDone.begin(), _jointDone.end(), 0);
    _partsDone = false;
}

// A joint's parent comes before it in the rig, as the root comes first.
const Matrix4x4& PoseMatrices::JointWorld(std::size_t index) const {
    if (_jointDone[index]) return _jointWorld[index];
    _jointDone[index] = 1;
    if (index == 0) {
        const RigJoint& root = _rig->Joint(0);
        // The scale is applied outside the root's placement, so it stretches the root's position
        // too: with scale 2 and the object at the origin, a root at height 1 ends up at height 2.
        const Matrix4x4 figure =
            _objectToWorld * Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), _pose.rootScale);
        _jointWorld[0] = figure * Matrix4x4::TRS(root.position + _pose.rootOffset,
                                                 _pose.rootRotation * root.rotation * _pose.joints[0], Vector3::one());
        return _jointWorld[0];
    }
    const RigJoint& joint = _rig->Joint(index);
    // The recursion ends at the nearest ancestor already done, or at the root, so joints that
    // share ancestors do not compute them twice.
    _jointWorld[index] = JointWorld(static_cast<std::size_t>(joint.parent)) *
                         Matrix4x4::TRS(joint.position, joint.rotation * _pose.joints[index], Vector3::one());
    return _jointWorld[index];
}

std::span<const Matrix4x4> PoseMatrices::JointWorld() const {
    for (std::size_t i = 0; i < _jointWorld.size(); ++i) JointWorld(i);
    return _jointWorld;
}

std::span<const Matrix4x4> PoseMatrices::PartWorld() const {
    if (!_partsDone) {
        const std::span<const Matrix4x4> joints = JointWorld();
        for (std::size_t i = 0; i < _partWorld.size(); ++i) _partWorld[i] = joints[i] * _rig->PartOffset(i);
        _partsDone = true;
    }
    return _partWorld;
}

} // namespace Platform
