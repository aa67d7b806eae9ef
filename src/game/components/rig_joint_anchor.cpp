/*
 * Looks a joint up by name on each call and carries a point on its part into the world, giving
 * nothing while the rig, the matrices or the joint is absent.
 */
#include "game/components/rig_joint_anchor.h"

#include "platform/animation/rig.h"

namespace Game::Views::Gameplay {

std::optional<Platform::Vector3> RigJointAnchor::WorldPosition(const Platform::RigAnimationComponent& animation) const {
    const Platform::Rig* rig = animation.rig();
    const Platform::PoseMatrices* matrices = animation.poseMatrices();
    if (!rig || !matrices) return std::nullopt;
    const std::optional<int> index = rig->FindJoint(_joint);
    if (!index) return std::nullopt;
    const auto joint = static_cast<std::size_t>(*index);
    const Platform::RigJoint& data = rig->Joint(joint);
    // With a length of 0.4 and _alongPart 0.5, the local point is 0.2 times the axis.
    return matrices->JointWorld(joint).MultiplyPoint3x4(data.axis * (data.length * _alongPart));
}

} // namespace Game::Views::Gameplay
