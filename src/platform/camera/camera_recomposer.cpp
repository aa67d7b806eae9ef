#include "platform/camera/camera_recomposer.h"

#include <bit>
#include <cstdint>

#include "platform/math/mathf.h"

namespace Platform {

const Quaternion& RecomposeTurns::Turn::About(float angle, Vector3 axis) {
    // Compared bit by bit: a NaN angle is worked out every time, -0 apart from 0. No turn is the
    // identity, as AngleAxis gives it.
    if (std::bit_cast<std::uint32_t>(angle) != std::bit_cast<std::uint32_t>(degrees)) {
        degrees = angle;
        rotation = Quaternion::AngleAxis(angle, axis);
    }
    return rotation;
}

CameraState CameraRecomposer::Apply(const CameraState& state) const {
    RecomposeTurns turns;
    return Apply(state, turns);
}

CameraState CameraRecomposer::Apply(const CameraState& state, RecomposeTurns& turns) const {
    CameraState result = state;
    result.rotation = turns.pan.About(pan, Vector3::up()) * state.rotation.normalized() *
                      turns.tilt.About(tilt, Vector3::right()) * turns.dutch.About(dutch, Vector3::forward());
    result.lens.fieldOfView = Mathf::Clamp(state.lens.fieldOfView * zoomScale, LensSettings::MinFieldOfView,
                                           LensSettings::MaxFieldOfView);
    result.lens.orthographicSize = state.lens.orthographicSize * zoomScale;
    return result;
}

} // namespace Platform
