#pragma once
// A pose of a rig (joint rotations relative to the rest pose plus the root's offset, turn and
// scale), blending of two poses, and the world matrices of a posed rig ready to draw.

#include <span>
#include <vector>

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Platform {

class Rig;

struct Pose {
    Pose() = default;
    /// The rest pose of a rig of `jointCount` joints.
    explicit Pose(std::size_t jointCount) : joints(jointCount) {}

    /// Back to the rest pose, keeping the joint count (no allocation).
    void SetRest();

    /// Rotation of each joint relative to its rest rotation, by joint index.
    std::vector<Quaternion> joints;
    /// Added to the root joint's rest position.
    Vector3 rootOffset;
    /// Applied to the root joint before its rest rotation.
    Quaternion rootRotation;
    /// Scale of the whole figure about its origin.
    Vector3 rootScale = Vector3::one();
};

/// out = from blended towards to by weight (0 → from, 1 → to); `out` may be `from` or `to`.
/// All three must have the same joint count.
void BlendPoses(const Pose& from, const Pose& to, float weight, Pose& out);

/// Joint and part world matrices of one posed figure; sized once for its rig. The matrices are
/// worked out when read, each once per Compute: one joint's with its ancestors' (an anchor on a
/// hand needs five of them), the parts' all together (to draw the figure).
class PoseMatrices {
public:
    explicit PoseMatrices(const Rig& rig);

    /// Poses the rig: `objectToWorld` places the figure's origin (the scene object's transform).
    /// The pose is copied: the matrices stay those of this pose until the next Compute.
    void Compute(const Pose& pose, const Matrix4x4& objectToWorld);

    /// World matrix of each joint, by joint index.
    std::span<const Matrix4x4> JointWorld() const;
    /// World matrix of one joint.
    const Matrix4x4& JointWorld(std::size_t joint) const;
    /// World matrix of each joint's unit part primitive (see PartShape), by joint index.
    std::span<const Matrix4x4> PartWorld() const;
    Vector3 JointPosition(std::size_t joint) const { return JointWorld(joint).GetPosition(); }

private:
    const Rig* _rig;
    Pose _pose;
    Matrix4x4 _objectToWorld;
    mutable std::vector<Matrix4x4> _jointWorld;
    mutable std::vector<Matrix4x4> _partWorld;
    mutable std::vector<char> _jointDone;
    mutable bool _partsDone = false;
};

} // namespace Platform
