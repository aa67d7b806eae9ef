/*
 * Converts points by way of camera space, where z is the depth along the forward axis. The
 * constructor fixes a unit rotation and a pixel rectangle of positive size, on which the later
 * divisions rely. HalfExtent gives the size of the view at a depth and is shared by both
 * directions of the world and viewport conversion, so they undo each other at ordinary depths.
 */
#include "platform/camera/camera_projection.h"

#include <cmath>

namespace Platform {
namespace {

// A point in the camera's own plane has no perspective projection; it is taken to lie this far
// in front (or behind) instead, which keeps every result finite.
constexpr float MinimumDepth = 1e-6f;
constexpr float MinimumExtent = 1.0f;

float SafeDepth(float depth) {
    if (std::fabs(depth) >= MinimumDepth) return depth;
    // Keeping the sign leaves a point just behind the camera behind it; exactly zero counts as in
    // front.
    return depth < 0.0f ? -MinimumDepth : MinimumDepth;
}

float PositiveExtent(float pixels) { return pixels > 0.0f ? pixels : MinimumExtent; }

} // namespace

CameraProjection::CameraProjection(const CameraState& state, Vector2 screenSize, CameraViewport viewport)
    : _state(state) {
    // state() therefore returns this unit rotation rather than the one passed in.
    _state.rotation = state.rotation.normalized();
    float width = PositiveExtent(screenSize.x);
    float height = PositiveExtent(screenSize.y);
    // The extents are checked again after scaling, since a viewport of zero width would make
    // aspect() zero and break later divisions.
    _pixels = {viewport.x * width, viewport.y * height, PositiveExtent(viewport.width * width),
               PositiveExtent(viewport.height * height)};
}

float CameraProjection::aspect() const { return _pixels.width / _pixels.height; }

Matrix4x4 CameraProjection::worldToCameraMatrix() const {
    Matrix4x4 cameraToWorld = Matrix4x4::TRS(_state.position, _state.rotation, Vector3::one());
    Matrix4x4 flipForward;
    flipForward.at(2, 2) = -1.0f;
    // The flip stands on the left so that it negates z after the point has reached camera space.
    return flipForward * cameraToWorld.inverse();
}

Matrix4x4 CameraProjection::projectionMatrix() const {
    const LensSettings& lens = _state.lens;
    if (!lens.orthographic)
        return Matrix4x4::Perspective(lens.fieldOfView, aspect(), lens.nearClipPlane, lens.farClipPlane);
    // The depth passed here has no effect, because an orthographic view has one size at every
    // depth.
    Vector2 half = HalfExtent(1.0f);
    return Matrix4x4::Orthographic(-half.x, half.x, -half.y, half.y, lens.nearClipPlane, lens.farClipPlane);
}

Vector2 CameraProjection::HalfExtent(float depth) const {
    const LensSettings& lens = _state.lens;
    // A 60° field of view at depth 10 gives a half height of tan 30° · 10 ≈ 5.77. A negative depth
    // gives negative extents.
    float halfHeight = lens.orthographic ? lens.orthographicSize
                                         : std::tan(lens.fieldOfView * Mathf::Deg2Rad * 0.5f) * depth;
    return {halfHeight * aspect(), halfHeight};
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = Quaternion::Inverse(_state.rotation) * (world - _state.position);
    Vector2 half = HalfExtent(_state.lens.orthographic ? 1.0f : SafeDepth(eye.z));
    // Behind a perspective camera the negative extents mirror x and y, so such a point can still
    // land within 0–1. The returned z is the true depth, and its sign tells the two cases apart.
    return {0.5f + 0.5f * eye.x / half.x, 0.5f + 0.5f * eye.y / half.y, eye.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const {
    // In perspective, depth 0 collapses every viewport point onto the camera's position.
    Vector2 half = HalfExtent(viewport.z);
    Vector3 eye{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z};
    return _state.position + _state.rotation * eye;
}

Vector3 CameraProjection::ScreenToViewportPoint(Vector3 screen) const {
    // With a rectangle starting at x = 400 and 400 wide, pixel 600 maps to 0.5.
    return {(screen.x - _pixels.x) / _pixels.width, (screen.y - _pixels.y) / _pixels.height, screen.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(Vector3 viewport) const {
    return {_pixels.x + viewport.x * _pixels.width, _pixels.y + viewport.y * _pixels.height, viewport.z};
}

CameraRay CameraProjection::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, _state.lens.nearClipPlane});
    // Orthographic rays all run along forward. Perspective rays fan out from the camera's
    // position, so they need a near plane above 0 to have a direction.
    if (_state.lens.orthographic) return {nearPoint, _state.forward().normalized()};
    return {nearPoint, (nearPoint - _state.position).normalized()};
}

} // namespace Platform
