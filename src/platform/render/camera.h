#pragma once
// A camera in the game's coordinates: it looks along its rotation's forward (+z), with +x to the
// right of the screen and +y up. Screen positions are pixels of the camera's target from the
// bottom left; viewport positions are the same in [0, 1]; the z of both is the distance in front
// of the camera along its forward axis, in world units. The renderer turns this into GL's
// conventions; callers never flip an axis.

#include <array>
#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/render/render_item.h"
#include "platform/window/extent.h"

namespace Platform {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A part of the target in viewport units (origin bottom left).
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

enum class CameraClear {
    /// Colour and depth are cleared; the background shows backgroundColor.
    SolidColor,
    /// Only depth: draws over what the target holds (a second camera on top of the first).
    DepthOnly,
    Nothing,
};

class Camera {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr float DefaultNearClip = 0.3f;
    static constexpr float DefaultFarClip = 1000.0f;
    static constexpr float DefaultOrthographicSize = 5.0f;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    Vector3 position;
    Quaternion rotation;
    /// Vertical field of view in degrees.
    float fieldOfView = DefaultFieldOfView;
    bool orthographic = false;
    /// Half the height of the view in world units, for an orthographic camera.
    float orthographicSize = DefaultOrthographicSize;
    float nearClipPlane = DefaultNearClip;
    float farClipPlane = DefaultFarClip;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    ViewportRect rect;
    /// Bit i set: renderers on layer i are drawn.
    std::uint32_t cullingMask = AllLayers;
    /// Per layer, the distance beyond which its renderers are not drawn; 0 means the far plane.
    std::array<float, LayerCount> layerCullDistances{};
    /// Measure cull distances from the camera's position instead of along its forward axis.
    bool layerCullSpherical = false;

    /// The size in pixels of what the camera draws into; the renderer sets it on every draw.
    Extent targetSize() const { return _targetSize; }
    void SetTargetSize(Extent size) { _targetSize = size; }
    /// The camera's part of the target in pixels: x, y from the bottom left, then width, height.
    ViewportRect pixelRect() const;
    float aspect() const;

    Vector3 forward() const { return rotation * Vector3::forward(); }
    Vector3 right() const { return rotation * Vector3::right(); }
    Vector3 up() const { return rotation * Vector3::up(); }

    /// World to GL eye space (right-handed, looking along -z).
    Matrix4x4 worldToCameraMatrix() const;
    /// GL clip space of the eye space above.
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The ray from the near plane through a screen point, with a unit direction.
    Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }
    Ray ViewportPointToRay(Vector3 viewport) const;

private:
    // The half extents of the view at one unit of depth (perspective) or in total (orthographic).
    Vector2 HalfExtent(float depth) const;

    Extent _targetSize{540, 960};
};

} // namespace Platform
