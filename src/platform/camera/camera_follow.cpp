/*
 * Places a camera at an offset from its target and eases it there. Approach measures the remaining
 * distance along the axes of the chosen space, damps each component with its own time and turns
 * the step back into world space.
 */
#include "platform/camera/camera_follow.h"

#include "platform/camera/camera_damping.h"

namespace Platform {
namespace {

Quaternion SpaceRotation(FollowSpace space, Quaternion targetRotation) {
    return space == FollowSpace::TargetLocal ? targetRotation.normalized() : Quaternion::identity();
}

} // namespace

Vector3 CameraFollow::Goal(Vector3 targetPosition, Quaternion targetRotation) const {
    return targetPosition + SpaceRotation(space, targetRotation) * offset;
}

Vector3 CameraFollow::Approach(Vector3 previous, Vector3 targetPosition, Quaternion targetRotation,
                               float deltaTime) const {
    // Without damping the goal is returned directly, free of rounding from the trip through the
    // axes.
    if (damping.x <= 0.0f && damping.y <= 0.0f && damping.z <= 0.0f) return Goal(targetPosition, targetRotation);
    Quaternion axes = SpaceRotation(space, targetRotation);
    // The axes are the target's present ones, so a turning target also changes which damping time
    // applies to a world direction.
    Vector3 distance = Quaternion::Inverse(axes) * (Goal(targetPosition, targetRotation) - previous);
    Vector3 step{CameraDamping::Damp(distance.x, damping.x, deltaTime),
                 CameraDamping::Damp(distance.y, damping.y, deltaTime),
                 CameraDamping::Damp(distance.z, damping.z, deltaTime)};
    return previous + axes * step;
}

} // namespace Platform
