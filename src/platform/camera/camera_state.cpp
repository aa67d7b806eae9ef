/*
 * Blends two camera states value by value: CameraState::Lerp clamps the weight for the pose and
 * passes it on to LensSettings::Lerp, which clamps again because it can also be called directly.
 */
#include "platform/camera/camera_state.h"

#include "platform/math/mathf.h"

namespace Platform {
namespace {

constexpr float ProjectionSwitchWeight = 0.5f;

} // namespace

LensSettings LensSettings::Lerp(const LensSettings& from, const LensSettings& to, float weight) {
    float t = Mathf::Clamp01(weight);
    LensSettings lens;
    lens.fieldOfView = Mathf::LerpUnclamped(from.fieldOfView, to.fieldOfView, t);
    lens.nearClipPlane = Mathf::LerpUnclamped(from.nearClipPlane, to.nearClipPlane, t);
    lens.farClipPlane = Mathf::LerpUnclamped(from.farClipPlane, to.farClipPlane, t);
    lens.orthographicSize = Mathf::LerpUnclamped(from.orthographicSize, to.orthographicSize, t);
    // A projection kind has no middle value: at t = 0.49 the result still has from's kind, at 0.5
    // it has to's, while both sizes keep blending throughout.
    lens.orthographic = t < ProjectionSwitchWeight ? from.orthographic : to.orthographic;
    return lens;
}

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float weight) {
    float t = Mathf::Clamp01(weight);
    return {Vector3::LerpUnclamped(from.position, to.position, t), Quaternion::Slerp(from.rotation, to.rotation, t),
            LensSettings::Lerp(from.lens, to.lens, t)};
}

} // namespace Platform
