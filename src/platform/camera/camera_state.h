#pragma once
// What a camera shows: its pose and its lens. Virtual cameras compute one each frame, the brain
// blends them into the one the renderer draws.

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Platform {

struct LensSettings {
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr float DefaultNearClip = 0.3f;
    static constexpr float DefaultFarClip = 1000.0f;
    static constexpr float DefaultOrthographicSize = 5.0f;
    static constexpr float MinFieldOfView = 1.0f;
    static constexpr float MaxFieldOfView = 179.0f;

    /// Vertical field of view in degrees (perspective lenses).
    float fieldOfView = DefaultFieldOfView;
    float nearClipPlane = DefaultNearClip;
    float farClipPlane = DefaultFarClip;
    bool orthographic = false;
    /// Half the height of the view in world units (orthographic lenses).
    float orthographicSize = DefaultOrthographicSize;

    /// Interpolates every value by `weight`; the projection kind switches at half way.
    static LensSettings Lerp(const LensSettings& from, const LensSettings& to, float weight);
    bool operator==(const LensSettings&) const = default;
};

struct CameraState {
    Vector3 position;
    /// The camera looks along rotation × +z, with +y up and +x to the right of the screen.
    Quaternion rotation;
    LensSettings lens;

    Vector3 forward() const { return rotation * Vector3::forward(); }
    /// Position interpolated linearly, rotation spherically, lens as LensSettings::Lerp; the
    /// weight is clamped to [0, 1].
    static CameraState Lerp(const CameraState& from, const CameraState& to, float weight);
};

/// The part of the screen a camera draws into, in viewport units from the bottom left.
struct CameraViewport {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

} // namespace Platform
