#pragma once
// The follow stage of a virtual camera: it keeps the camera at an offset from its follow target.

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Platform {

/// The space the follow offset and its damping are measured in.
enum class FollowSpace {
    /// World axes: the camera keeps its direction to the target when the target turns.
    World,
    /// The target's own axes: the camera turns with the target.
    TargetLocal,
};

struct CameraFollow {
    /// Where the camera sits relative to the target, in `space`.
    Vector3 offset{0.0f, 0.0f, -10.0f};
    FollowSpace space = FollowSpace::World;
    /// Seconds, per axis of `space`, in which the camera covers all but CameraDamping::Residual
    /// of a move of its goal; 0 follows rigidly.
    Vector3 damping{1.0f, 1.0f, 1.0f};

    /// Where the camera wants to be for a target at this pose.
    Vector3 Goal(Vector3 targetPosition, Quaternion targetRotation) const;
    /// The camera's position after `deltaTime` seconds of approach from `previous` to the goal.
    Vector3 Approach(Vector3 previous, Vector3 targetPosition, Quaternion targetRotation, float deltaTime) const;
};

} // namespace Platform
