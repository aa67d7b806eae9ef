#pragma once
// The recompose stage of a virtual camera: a last adjustment of the framing on top of what the
// follow and look-at stages computed, for shots that are re-framed by code (fight close-ups).
// All angles are degrees; with the defaults nothing changes.

#include "platform/camera/camera_state.h"

namespace Platform {

/// The turns of a framing, kept by a camera that applies its framing every frame: each turn is
/// worked out again only when its angle changes.
struct RecomposeTurns {
    struct Turn {
        float degrees = 0.0f;
        Quaternion rotation = Quaternion::identity();
        /// The turn by `angle` degrees about `axis` (always the same axis for one Turn).
        const Quaternion& About(float angle, Vector3 axis);
    };
    Turn pan;
    Turn tilt;
    Turn dutch;
};

struct CameraRecomposer {
    /// Turn about the camera's horizontal axis; positive looks down, so the picture moves up.
    float tilt = 0.0f;
    /// Turn about the world's vertical; positive turns right, so the picture moves left.
    float pan = 0.0f;
    /// Roll about the view direction; positive rolls the picture clockwise on screen.
    float dutch = 0.0f;
    /// Multiplies the field of view (or orthographic size): below 1 zooms in. Must be > 0.
    float zoomScale = 1.0f;

    /// The state with this framing applied; the field of view stays within the lens limits.
    CameraState Apply(const CameraState& state) const;
    CameraState Apply(const CameraState& state, RecomposeTurns& turns) const;
};

} // namespace Platform
