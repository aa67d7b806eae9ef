#pragma once
// A point on a posed figure: a named joint of the rig, or a point along its part (the top of the
// head). Read from the pose matrices of the figure's last animation step, so it follows the
// animation; joints are not scene objects.

#include <optional>
#include <string>

#include "platform/animation/components/rig_animation_component.h"
#include "platform/math/vector3.h"

namespace Game::Views::Gameplay {

class RigJointAnchor {
public:
    RigJointAnchor() = default;
    /// `alongPart` 0 is the joint itself, 1 the far end of its part.
    explicit RigJointAnchor(std::string joint, float alongPart = 0.0f) : _joint(std::move(joint)), _alongPart(alongPart) {}

    const std::string& Joint() const { return _joint; }

    /// The world position on the animation's last pose; none before its first step or when the
    /// rig has no such joint.
    std::optional<Platform::Vector3> WorldPosition(const Platform::RigAnimationComponent& animation) const;

private:
    std::string _joint;
    float _alongPart = 0.0f;
};

} // namespace Game::Views::Gameplay
