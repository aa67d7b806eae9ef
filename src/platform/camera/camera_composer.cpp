/*
 * Turns a look-at target and a screen position into a pitch and yaw, with roll left at zero.
 * GoalAim solves the two angles in closed form from the direction at which the lens shows that
 * screen position. Goal turns them straight into a rotation, while Approach first moves the
 * previous angles part of the way, damping each separately. Both depend on the lens and aspect, so
 * a zoom moves the goal even when nothing else moves.
 */
#include "platform/camera/camera_composer.h"

#include <cmath>

#include "platform/camera/camera_damping.h"
#include "platform/math/mathf.h"

namespace Platform {
namespace {

// Beyond this the camera would look straight up or down, where its yaw has no meaning.
constexpr float MaxPitchDegrees = 89.5f;
constexpr float MinSquaredDistance = 1e-10f;

struct Aim {
    float pitch; // degrees, positive looks down
    float yaw;   // degrees, positive turns right
};

Aim AimOf(Quaternion rotation) {
    Vector3 forward = rotation.normalized() * Vector3::forward();
    return {-std::asin(Mathf::Clamp(forward.y, -1.0f, 1.0f)) * Mathf::Rad2Deg,
            std::atan2(forward.x, forward.z) * Mathf::Rad2Deg};
}

// The camera-space direction that shows up at `screenPosition`.
Vector3 ViewDirection(Vector2 screenPosition, const LensSettings& lens, float aspect) {
    // Orthographic view rays are parallel, so turning the camera cannot place the target off
    // centre by angle.
    if (lens.orthographic) return Vector3::forward();
    float tanHalfHeight = std::tan(lens.fieldOfView * Mathf::Deg2Rad * 0.5f);
    return Vector3{(screenPosition.x * 2.0f - 1.0f) * tanHalfHeight * aspect,
                   (screenPosition.y * 2.0f - 1.0f) * tanHalfHeight, 1.0f}
        .normalized();
}

// Solves yaw(ψ) · pitch(θ) · view = toTarget: the pitch brings the view direction to the target's
// height, then the yaw turns it round to the target's bearing.
std::optional<Aim> GoalAim(const CameraComposer& composer, Vector3 cameraPosition, Vector3 target,
                           const LensSettings& lens, float aspect, float fallbackYaw) {
    Vector3 toTarget = target - cameraPosition;
    if (toTarget.sqrMagnitude() < MinSquaredDistance) return std::nullopt;
    toTarget = toTarget.normalized();
    Vector3 view = ViewDirection(composer.screenPosition, lens, aspect);
    float verticalLength = std::sqrt(view.y * view.y + view.z * view.z);
    // Pitching by θ gives the view direction the height verticalLength · sin(atan2(view.y, view.z)
    // − θ), which is set equal to toTarget.y. With a centred target 45° below, that is 0 − (−45) =
    // 45, looking down. The clamp covers steep targets that an off-centre direction cannot reach
    // at any pitch.
    float pitch = std::atan2(view.y, view.z) - std::asin(Mathf::Clamp(toTarget.y / verticalLength, -1.0f, 1.0f));
    pitch = Mathf::Clamp(pitch * Mathf::Rad2Deg, -MaxPitchDegrees, MaxPitchDegrees);
    float pitchRadians = pitch * Mathf::Deg2Rad;
    // Uses the pitch after clamping, so that the yaw still fits the pitch the camera really gets.
    float pitchedZ = view.y * std::sin(pitchRadians) + view.z * std::cos(pitchRadians);
    bool straightUpOrDown = toTarget.x * toTarget.x + toTarget.z * toTarget.z < MinSquaredDistance;
    // Above or below the camera the target has no bearing; Approach passes its current yaw here,
    // which keeps the camera from spinning.
    float yaw = straightUpOrDown ? fallbackYaw
                                 : (std::atan2(toTarget.x, toTarget.z) - std::atan2(view.x, pitchedZ)) * Mathf::Rad2Deg;
    return Aim{pitch, yaw};
}

float DampAngle(float previous, float goal, float dampTime, float deltaTime) {
    if (dampTime <= 0.0f) return goal;
    // Damping the wrapped difference takes the short way round: from 170° to −170° it moves by
    // +20°, not −340°.
    return previous + CameraDamping::Damp(Mathf::DeltaAngle(previous, goal), dampTime, deltaTime);
}

} // namespace

std::optional<Quaternion> CameraComposer::Goal(Vector3 cameraPosition, Vector3 target, const LensSettings& lens,
                                               float aspect) const {
    std::optional<Aim> aim = GoalAim(*this, cameraPosition, target, lens, aspect, 0.0f);
    if (!aim) return std::nullopt;
    return Quaternion::Euler(aim->pitch, aim->yaw, 0.0f);
}

Quaternion CameraComposer::Approach(Quaternion previous, Vector3 cameraPosition, Vector3 target,
                                    const LensSettings& lens, float aspect, float deltaTime) const {
    // Only the forward direction is read, so roll in `previous` is dropped unless there is no
    // goal.
    Aim from = AimOf(previous);
    std::optional<Aim> goal = GoalAim(*this, cameraPosition, target, lens, aspect, from.yaw);
    if (!goal) return previous;
    return Quaternion::Euler(DampAngle(from.pitch, goal->pitch, damping.y, deltaTime),
                             DampAngle(from.yaw, goal->yaw, damping.x, deltaTime), 0.0f);
}

} // namespace Platform
