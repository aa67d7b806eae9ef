#pragma once
// Conversions between world, viewport and screen positions for one camera state drawn into a
// screen of a given size, and the matrices the renderer draws it with.
//
// Conventions (the same as the renderer's camera):
// - Screen positions are pixels from the bottom left of the screen; viewport positions are the
//   camera's viewport rectangle mapped to [0, 1] × [0, 1], also from the bottom left. The z of
//   both is the depth in front of the camera along its forward axis, in world units.
// - The camera looks along its rotation's +z with +x to the right of the screen and +y up (the
//   game's coordinates, where negative x is on the left of the screen).
// - worldToCameraMatrix() is the inverse of the camera's world pose followed by a flip of z:
//   GL eye space, right-handed and looking along -z. projectionMatrix() is
//   Matrix4x4::Perspective (vertical field of view in degrees, aspect = viewport width / height
//   in pixels) or Matrix4x4::Orthographic: GL clip space, whose normalised device coordinates
//   run from -1 to 1 on all three axes, the near plane at z = -1 and the far plane at z = +1.

#include "platform/camera/camera_state.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector2.h"

namespace Platform {

struct CameraRay {
    Vector3 origin;
    /// Unit length.
    Vector3 direction;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class CameraProjection {
public:
    /// `screenSize` in pixels; a zero or negative extent counts as one pixel.
    CameraProjection(const CameraState& state, Vector2 screenSize, CameraViewport viewport = {});

    const CameraState& state() const { return _state; }
    /// The camera's viewport rectangle in pixels: x, y from the bottom left, then width, height.
    CameraViewport pixelRect() const { return _pixels; }
    /// Width over height of the viewport in pixels.
    float aspect() const;

    /// World to GL eye space (right-handed, looking along -z).
    Matrix4x4 worldToCameraMatrix() const;
    /// GL clip space of that eye space.
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// The world point at viewport (x, y) and depth z.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    /// The world point at screen pixel (x, y) and depth z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The ray from the near plane through a viewport point (z is ignored).
    CameraRay ViewportPointToRay(Vector3 viewport) const;
    /// The ray from the near plane through a screen point (z is ignored).
    CameraRay ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

private:
    // Half the view's width and height at `depth` (perspective) or everywhere (orthographic).
    Vector2 HalfExtent(float depth) const;

    CameraState _state;
    CameraViewport _pixels;
};

} // namespace Platform
