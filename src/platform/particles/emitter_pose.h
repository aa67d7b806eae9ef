#pragma once

#include <cmath>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Platform {

/// A world transform handed to the particle system: where an emitter stands.
struct EmitterPose {
    Vector3 position{};
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    Vector3 TransformPoint(Vector3 p) const { return position + rotation * Vector3::Scale(scale, p); }
    Vector3 TransformVector(Vector3 v) const { return rotation * Vector3::Scale(scale, v); }
    /// The factor applied to particle sizes: the largest absolute axis scale.
    float SizeScale() const {
        return std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
    }
    /// This pose followed by a child's offset relative to it.
    EmitterPose Then(Vector3 localPosition, Quaternion localRotation) const {
        return {TransformPoint(localPosition), rotation * localRotation, scale};
    }
};

} // namespace Platform
