#pragma once
// The brain's blends: the live camera, and what the picture blends from while it comes in. A
// camera switched while a blend runs blends from that blend, which keeps running underneath
// until the new one is done, so the picture never jumps. Nesting stops at MaxDepth shots; an
// older blend is then frozen into a still of what it showed.

#include <array>
#include <cstddef>
#include <optional>

#include "platform/camera/camera_blend.h"
#include "platform/camera/camera_state.h"
#include "platform/scene/object_ref.h"

namespace Platform {

class VirtualCamera;

struct CameraBlendInfo {
    /// The camera blended from; null when that is an interrupted blend or a camera now destroyed.
    VirtualCamera* from = nullptr;
    VirtualCamera* to = nullptr;
    float elapsed = 0.0f;
    float duration = 0.0f;
    /// elapsed / duration, in [0, 1].
    float progress = 0.0f;
    /// The incoming camera's share of the picture, after the blend's curve.
    float weight = 0.0f;
};

class CameraBlender {
public:
    static constexpr std::size_t MaxDepth = 4;

    /// Shows `camera` at once and forgets every blend.
    void Cut(VirtualCamera& camera);
    /// Blends from what is shown now to `camera`; a cut when the blend is one or nothing is shown.
    void BlendTo(VirtualCamera& camera, const CameraBlendDefinition& blend);
    /// Moves the blends on by `deltaTime`; a blend that ends drops everything it blended from.
    void Advance(float deltaTime);
    /// Forgets everything.
    void Clear() { _depth = 0; }

    /// Nothing has been shown yet.
    bool empty() const { return _depth == 0; }
    /// The incoming (or only) camera; null when empty or when it has been destroyed.
    VirtualCamera* liveCamera() const;
    bool isBlending() const { return _depth > 1; }
    /// The outermost blend, when one runs.
    std::optional<CameraBlendInfo> activeBlend() const;
    /// The picture: the live camera's state, or the blend. Precondition: not empty.
    CameraState Evaluate() const { return Evaluate(0); }

private:
    struct Shot {
        ObjectRef<VirtualCamera> camera;
        // The camera's state when last seen, shown once the camera is destroyed; the whole
        // picture for a frozen blend.
        CameraState still;
        // How this shot blends in over the next one (unused on the last).
        CameraBlendDefinition blend;
        float elapsed = 0.0f;
    };

    CameraState Evaluate(std::size_t index) const;
    CameraState StateOf(const Shot& shot) const;
    float WeightOf(const Shot& shot) const;

    std::array<Shot, MaxDepth> _shots;
    std::size_t _depth = 0;
};

} // namespace Platform
