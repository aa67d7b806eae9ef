#pragma once
// The look-at stage of a virtual camera: it turns the camera so that its look-at target appears
// at a chosen point of the screen. The camera never rolls here (its up stays in the vertical
// plane); dutch belongs to the recompose stage.

#include <optional>

#include "platform/camera/camera_state.h"
#include "platform/math/vector2.h"

namespace Platform {

struct CameraComposer {
    static constexpr float Centre = 0.5f;

    /// Where the target should appear, in viewport units from the bottom left ((0.5, 0.5) is the
    /// centre). Perspective lenses only: an orthographic camera aims its centre at the target.
    Vector2 screenPosition{Centre, Centre};
    /// Seconds in which the camera covers all but CameraDamping::Residual of a turn towards its
    /// goal: x about the vertical (yaw), y about the camera's horizontal axis (pitch).
    Vector2 damping{0.5f, 0.5f};

    /// The rotation of a camera at `cameraPosition` that shows `target` at screenPosition with
    /// this lens and aspect; nothing when the target is at the camera's position.
    std::optional<Quaternion> Goal(Vector3 cameraPosition, Vector3 target, const LensSettings& lens,
                                   float aspect) const;
    /// The camera's rotation after `deltaTime` seconds of turning from `previous` towards the
    /// goal; `previous` when there is no goal.
    Quaternion Approach(Quaternion previous, Vector3 cameraPosition, Vector3 target, const LensSettings& lens,
                        float aspect, float deltaTime) const;
};

} // namespace Platform
