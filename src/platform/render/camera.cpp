/*
 * Converts between world, viewport and screen positions, and builds the matrices that carry the
 * same view into GL. The point conversions work in a camera space with +z in front and scale by
 * HalfExtent, so they never touch the matrices; a change to the lens rules must be made in both.
 * Screen conversions go through pixelRect, which depends on the target size last set.
 */
#include "platform/render/camera.h"

#include <cmath>

namespace Platform {
namespace {

// A point exactly in the camera's plane has no perspective projection; it is treated as lying
// this far in front instead, which keeps results finite.
constexpr float MinimumDepth = 1e-6f;

// Keeps the sign, so a point slightly behind the camera stays behind; exactly zero counts as in
// front.
float SafeDepth(float depth) {
    if (std::fabs(depth) >= MinimumDepth) return depth;
    return depth < 0.0f ? -MinimumDepth : MinimumDepth;
}

} // namespace

ViewportRect Camera::pixelRect() const {
    auto width = static_cast<float>(_targetSize.width), height = static_cast<float>(_targetSize.height);
    return {rect.x * width, rect.y * height, rect.width * width, rect.height * height};
}

// An empty target yields 1 rather than a division by zero.
float Camera::aspect() const {
    ViewportRect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Matrix4x4 cameraToWorld = Matrix4x4::TRS(position, rotation, Vector3::one());
    // The z flip is applied after the inverse, because the game's camera looks along +z and GL eye
    // space along -z.
    Matrix4x4 flipForward;
    flipForward.at(2, 2) = -1.0f;
    return flipForward * cameraToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    float halfWidth = orthographicSize * aspect();
    return Matrix4x4::Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                                   farClipPlane);
}

Vector2 Camera::HalfExtent(float depth) const {
    // At 60 degrees and depth 10 the half height is tan(30°) × 10, about 5.77. An orthographic
    // view ignores depth.
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * depth;
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = Quaternion::Inverse(rotation.normalized()) * (world - position);
    // Behind a perspective camera the half extents turn negative and mirror x and y. The returned
    // z is the true depth, not the clamped one, so its sign tells the two sides apart.
    Vector2 half = HalfExtent(orthographic ? 1.0f : SafeDepth(eye.z));
    return {0.5f + 0.5f * eye.x / half.x, 0.5f + 0.5f * eye.y / half.y, eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 half = HalfExtent(viewport.z);
    // Undoes WorldToViewportPoint: viewport 0.5 maps to 0 on the axis, 0 and 1 to minus and plus
    // the half extent.
    Vector3 eye{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z};
    return position + rotation.normalized() * eye;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    ViewportRect pixels = pixelRect();
    float width = pixels.width > 0.0f ? pixels.width : 1.0f;
    float height = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    ViewportRect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel, so each takes the camera's forward; perspective rays fan out
    // from the position, which needs a near plane distance other than zero.
    if (orthographic) return {nearPoint, forward().normalized()};
    return {nearPoint, (nearPoint - position).normalized()};
}

} // namespace Platform
