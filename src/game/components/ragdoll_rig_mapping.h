#pragma once
// How the physics ragdoll (Platform::Ragdoll, eleven parts) and the stick figure's rig move each
// other, for the ragdoll recorder: the ragdoll switched on from a pose of the animated figure,
// and the rig posed by the ragdoll's parts, which is what a recorded motion keeps.
//
// Each joint of the rig follows one part, keeping the turn it has relative to that part in the
// rest pose: Pelvis and the hips the pelvis; Spine, Chest and the shoulders the chest; Neck and
// Head the head; each arm and leg joint its limb part. Joints of other names keep their rest
// turn. The rig's root joint (its pelvis) is carried by the pelvis part. The part proportions of
// the ragdoll and of the rig differ a little, so only turns cross over, and the root's place.
//
// Both sides are stated in the space of a figure object (its world position and turn, unscaled):
// the ragdoll standing upright at rest in that space matches the rig's rest pose.

#include <array>
#include <cstddef>
#include <vector>

#include "platform/animation/pose.h"
#include "platform/animation/rig.h"
#include "platform/physics/ragdoll.h"

namespace Game::Components {

class RagdollRigMapping {
public:
    /// Throws std::invalid_argument naming the rig and the joint when the rig lacks a joint that
    /// drives a part: Pelvis, Spine, Head, LeftUpperArm, LeftLowerArm, RightUpperArm,
    /// RightLowerArm, LeftUpperLeg, LeftLowerLeg, RightUpperLeg or RightLowerLeg.
    explicit RagdollRigMapping(const Platform::Rig& rig);

    /// The rig's standing height at rest: from its origin (the feet) to the top of its highest part.
    float StandingHeight() const { return _standingHeight; }

    /// The part poses (world) that put the ragdoll, built `StandingHeight()` tall, into `pose` of
    /// the rig drawn by an object at `figure`, every joint of the ragdoll held as it is.
    std::array<Platform::PhysicsPose, Platform::RagdollPartCount> PartPoses(const Platform::Ragdoll& ragdoll,
                                                                           const Platform::Pose& pose,
                                                                           const Platform::PhysicsPose& figure) const;

    /// Writes into `out` (sized for the rig) the rig's pose that follows the ragdoll's parts, for
    /// an object at `figure`. No allocation.
    void ToPose(const Platform::Ragdoll& ragdoll, const Platform::PhysicsPose& figure, Platform::Pose& out) const;

private:
    const Platform::Rig& _rig;
    /// The part each joint follows, by joint index; none for joints that keep their rest turn.
    std::vector<int> _sourcePart;
    /// The joint whose turn drives each part, by RagdollPart.
    std::array<std::size_t, Platform::RagdollPartCount> _driver{};
    /// Joint turns in the figure's space at rest, by joint index.
    std::vector<Platform::Quaternion> _restTurns;
    float _standingHeight = 0.0f;
    /// Scratch of ToPose and PartPoses: joint turns in the figure's space.
    mutable std::vector<Platform::Quaternion> _turns;
};

} // namespace Game::Components
