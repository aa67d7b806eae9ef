/*
 * Translates between an animated rig's pose and the rigid parts of a ragdoll, in both directions.
 * The constructor ties joints to parts by name and stores each joint's rest turn in the model's
 * space. PartPoses uses these to place the parts as an animated pose has them, and ToPose reads
 * the moving parts back into a pose. Both compare turns with the rest turns, as a part at rest has
 * no turn of its own. Both also write to the shared buffer `_turns` although they are const, so
 * one mapping must not be used from two threads at once.
 */
#include "game/components/ragdoll_rig_mapping.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::Components {

namespace {

using Platform::Quaternion;
using Platform::RagdollPart;
using Platform::Vector3;

// Names the part whose turn a joint copies in ToPose. Several joints may share a part; a joint
// whose parent follows the same part comes out with no turn of its own, because the two cannot
// bend against each other.
struct JointSource {
    std::string_view joint;
    RagdollPart part;
};

// The part each joint of the stick figure follows.
constexpr JointSource JointSources[] = {
    {"Pelvis", RagdollPart::Pelvis},
    {"Spine", RagdollPart::Chest},
    {"Chest", RagdollPart::Chest},
    {"Neck", RagdollPart::Head},
    {"Head", RagdollPart::Head},
    {"LeftShoulder", RagdollPart::Chest},
    {"LeftUpperArm", RagdollPart::UpperArmLeft},
    {"LeftLowerArm", RagdollPart::LowerArmLeft},
    {"RightShoulder", RagdollPart::Chest},
    {"RightUpperArm", RagdollPart::UpperArmRight},
    {"RightLowerArm", RagdollPart::LowerArmRight},
    {"LeftHip", RagdollPart::Pelvis},
    {"LeftUpperLeg", RagdollPart::UpperLegLeft},
    {"LeftLowerLeg", RagdollPart::LowerLegLeft},
    {"RightHip", RagdollPart::Pelvis},
    {"RightUpperLeg", RagdollPart::UpperLegRight},
    {"RightLowerLeg", RagdollPart::LowerLegRight},
};

// The joint that turns each part when the ragdoll takes an animated pose, by RagdollPart: the
// joint at the part's own pivot.
constexpr std::string_view PartDrivers[Platform::RagdollPartCount] = {
    "Pelvis",       "Spine",        "Head",         "LeftUpperArm",  "LeftLowerArm", "RightUpperArm",
    "RightLowerArm", "LeftUpperLeg", "LeftLowerLeg", "RightUpperLeg", "RightLowerLeg",
};

constexpr std::size_t PelvisPart = static_cast<std::size_t>(RagdollPart::Pelvis);

/// The top of the rig's highest part at rest, its origin at the feet.
float TopOfParts(const Platform::Rig& rig) {
    // A fresh pose under an identity matrix puts the parts in the model's own space at rest, so y
    // is the height above the feet.
    Platform::Pose rest(rig.JointCount());
    Platform::PoseMatrices matrices(rig);
    matrices.Compute(rest, Platform::Matrix4x4::identity());
    float top = 0.0f;
    for (std::size_t joint = 0; joint < rig.JointCount(); ++joint) {
        // Joints without a shape draw nothing and do not add to the height. For the others all
        // eight corners are tried, since in a turned part any of them can be the highest.
        if (rig.Joint(joint).shape == Platform::PartShape::None) continue;
        // The unit primitive fits the cube of half-size 0.5 about its centre.
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f})
                    top = std::max(top, matrices.PartWorld()[joint].MultiplyPoint3x4({x, y, z}).y);
    }
    return top;
}

/// The root joint's place in the pelvis part's frame at rest.
Vector3 RootInPelvis(const Platform::Rig& rig, const Platform::Ragdoll& ragdoll) {
    // With the ragdoll placed at the origin both positions are in the model's space. A root at
    // height 1.0 and a pelvis part at 0.9 give (0, 0.1, 0), an offset that the pelvis's turn then
    // carries along.
    return rig.Joint(0).position - ragdoll.RestPose(RagdollPart::Pelvis, Platform::PhysicsPose{}).position;
}

} // namespace

// A source part of -1 marks a joint that follows no part. Throws std::invalid_argument if a driver
// joint is missing or "Pelvis" is not joint 0.
RagdollRigMapping::RagdollRigMapping(const Platform::Rig& rig)
    : _rig(rig), _sourcePart(rig.JointCount(), -1), _restTurns(rig.JointCount()), _turns(rig.JointCount()) {
    for (std::size_t part = 0; part < Platform::RagdollPartCount; ++part) {
        const auto joint = rig.FindJoint(PartDrivers[part]);
        if (!joint)
            throw std::invalid_argument("The rig '" + rig.Name() + "' has no joint \"" + std::string(PartDrivers[part]) +
                                        "\", which a part of the ragdoll follows; a ragdoll records only a rig "
                                        "with the stick figure's joints.");
        _driver[part] = static_cast<std::size_t>(*joint);
    }
    if (_driver[PelvisPart] != 0)
        throw std::invalid_argument("The rig '" + rig.Name() + "' must have its \"Pelvis\" joint as its root: the "
                                    "ragdoll's pelvis carries the figure.");
    // Unlike the drivers, these joints may be missing: a rig without "Neck" or "LeftHip" is still
    // accepted.
    for (const JointSource& source : JointSources)
        if (const auto joint = rig.FindJoint(source.joint))
            _sourcePart[static_cast<std::size_t>(*joint)] = static_cast<int>(source.part);
    // Each turn builds on its parent's, so parents must come before their children in the rig.
    // With turns about one axis, a parent at 30° and a joint rotation of 15° give 45°.
    for (std::size_t joint = 0; joint < rig.JointCount(); ++joint) {
        const Platform::RigJoint& described = rig.Joint(joint);
        _restTurns[joint] = joint == 0 ? described.rotation
                                       : _restTurns[static_cast<std::size_t>(described.parent)] * described.rotation;
    }
    _standingHeight = TopOfParts(rig);
}

// Takes the pose in the model's space and the figure's place in the world, and gives the world
// poses of the parts.
std::array<Platform::PhysicsPose, Platform::RagdollPartCount> RagdollRigMapping::PartPoses(
    const Platform::Ragdoll& ragdoll, const Platform::Pose& pose, const Platform::PhysicsPose& figure) const {
    for (std::size_t joint = 0; joint < _rig.JointCount(); ++joint) {
        const Platform::RigJoint& described = _rig.Joint(joint);
        _turns[joint] = joint == 0 ? pose.rootRotation * described.rotation * pose.joints[0]
                                   : _turns[static_cast<std::size_t>(described.parent)] * described.rotation *
                                         pose.joints[joint];
    }
    std::array<Quaternion, Platform::RagdollPartCount> turns;
    // Taking the rest turn away leaves only what the pose adds: a joint resting at 30° and posed
    // at 75° about the same axis turns its part by 45°. In the rest pose each part just gets the
    // figure's rotation.
    for (std::size_t part = 0; part < Platform::RagdollPartCount; ++part)
        turns[part] = figure.rotation * _turns[_driver[part]] * Quaternion::Inverse(_restTurns[_driver[part]]);
    const Vector3 root = Vector3::Scale(pose.rootScale, _rig.Joint(0).position + pose.rootOffset);
    const Vector3 rootWorld = figure.position + figure.rotation * root;
    // Steps back from the root joint to the pelvis part's own position, so that the root joint
    // lands where the pose puts it.
    const Vector3 pelvis = rootWorld - turns[PelvisPart] * RootInPelvis(_rig, ragdoll);
    return ragdoll.Posed(pelvis, turns);
}

// The reverse of PartPoses. `out` must already have a place for each joint of the rig, as its
// joints are written by index and not resized.
void RagdollRigMapping::ToPose(const Platform::Ragdoll& ragdoll, const Platform::PhysicsPose& figure,
                               Platform::Pose& out) const {
    const Quaternion toFigure = Quaternion::Inverse(figure.rotation);
    for (std::size_t joint = 0; joint < _rig.JointCount(); ++joint) {
        const int part = _sourcePart[joint];
        if (part >= 0) {
            // Solves the part's turn in PartPoses for the joint: the figure's rotation is taken
            // off and the rest turn put back.
            _turns[joint] =
                toFigure * ragdoll.PartPose(static_cast<RagdollPart>(part)).rotation * _restTurns[joint];
        } else {
            // A joint without a part keeps its rest rotation against its parent, whose turn is
            // already worked out.
            const Platform::RigJoint& described = _rig.Joint(joint);
            _turns[joint] = joint == 0 ? described.rotation
                                       : _turns[static_cast<std::size_t>(described.parent)] * described.rotation;
        }
    }
    // The root's whole turn goes into `rootRotation`, and joint 0 stays at identity so that it is
    // not applied twice.
    out.rootRotation = _turns[0] * Quaternion::Inverse(_rig.Joint(0).rotation);
    out.joints[0] = Quaternion::identity();
    for (std::size_t joint = 1; joint < _rig.JointCount(); ++joint) {
        const Platform::RigJoint& described = _rig.Joint(joint);
        // Leaves the joint's own turn after its parent's and its rest rotation: about one axis, a
        // turn of 70° under a parent at 30° with a rest rotation of 10° gives 30°.
        out.joints[joint] = Quaternion::Inverse(described.rotation) *
                            Quaternion::Inverse(_turns[static_cast<std::size_t>(described.parent)]) * _turns[joint];
    }
    const Platform::PhysicsPose pelvis = ragdoll.PartPose(RagdollPart::Pelvis);
    const Vector3 rootWorld = pelvis.position + pelvis.rotation * RootInPelvis(_rig, ragdoll);
    // The offset is measured from the root's rest position, as PartPoses adds that position back.
    // A root found at height 0.3 that rests at 1.0 gives -0.7.
    out.rootOffset = toFigure * (rootWorld - figure.position) - _rig.Joint(0).position;
    out.rootScale = Vector3::one();
}

} // namespace Game::Components
