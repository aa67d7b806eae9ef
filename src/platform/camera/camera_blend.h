#pragma once
// How the brain moves from one live camera to the next.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/animation/animation_curve.h"

namespace Platform {

enum class CameraBlendStyle {
    /// Jumps at once.
    Cut,
    /// Starts and ends gently (smoothstep).
    EaseInOut,
    Linear,
    /// Follows `curve` from time 0 to 1, its values taken as weights clamped to [0, 1].
    Custom,
};

struct CameraBlendDefinition {
    static constexpr float DefaultDuration = 2.0f;

    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    /// Seconds; 0 or less cuts.
    float duration = DefaultDuration;
    /// The weight curve of a Custom blend (shared by copies). Without one a Custom blend is
    /// linear.
    std::shared_ptr<const AnimationCurve> curve;

    /// True when the blend takes no time.
    bool IsCut() const { return style == CameraBlendStyle::Cut || duration <= 0.0f; }
    /// The weight of the incoming camera at `progress` (elapsed / duration, clamped to [0, 1]).
    float Weight(float progress) const;
};

/// A blend for one pair of cameras, by the names of their objects; AnyCamera matches every
/// camera.
struct CameraBlendRule {
    static constexpr std::string_view AnyCamera = "*";

    std::string from;
    std::string to;
    CameraBlendDefinition blend;
};

/// The blend from `from` to `to` (camera object names; an empty `from` is no camera): the first
/// rule naming both, else the first naming `to` from any camera, else the first naming `from` to
/// any camera, else the first from any to any, else `fallback`.
const CameraBlendDefinition& FindCameraBlend(std::span<const CameraBlendRule> rules, std::string_view from,
                                             std::string_view to, const CameraBlendDefinition& fallback);

} // namespace Platform
