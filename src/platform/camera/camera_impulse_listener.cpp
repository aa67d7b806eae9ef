/*
 * Adds the channel's summed shake, scaled by gain, to a copy of the state, so the caller keeps the
 * unshaken one.
 */
#include "platform/camera/camera_impulse_listener.h"

namespace Platform {

CameraState CameraImpulseListener::Apply(const CameraState& state, const ImpulseChannel& impulses) const {
    if (gain == 0.0f || impulses.activeCount() == 0) return state;
    ImpulseSample sample = impulses.Sample();
    CameraState shaken = state;
    shaken.position += sample.position * gain;
    shaken.rotation = state.rotation * Quaternion::Euler(sample.rotation * gain);
    return shaken;
}

} // namespace Platform
