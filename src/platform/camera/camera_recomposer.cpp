/*
 * Adjusts a copy of a finished camera state, turning it and scaling its lens.
 */
#include "platform/camera/camera_recomposer.h"

#include "platform/math/mathf.h"

namespace Platform {

CameraState CameraRecomposer::Apply(const CameraState& state) const {
    CameraState result = state;
    // The factors act from right to left: roll and tilt come before the camera's rotation and so
    // use its own axes, while pan comes after it and uses the world's vertical.
    result.rotation = Quaternion::AngleAxis(pan, Vector3::up()) * state.rotation.normalized() *
                      Quaternion::AngleAxis(tilt, Vector3::right()) * Quaternion::AngleAxis(dutch, Vector3::forward());
    result.lens.fieldOfView = Mathf::Clamp(state.lens.fieldOfView * zoomScale, LensSettings::MinFieldOfView,
                                           LensSettings::MaxFieldOfView);
    // Unlike the field of view, this size is not clamped.
    result.lens.orthographicSize = state.lens.orthographicSize * zoomScale;
    return result;
}

} // namespace Platform
