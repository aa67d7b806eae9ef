#pragma once
// The tuning of the gameplay camera, designer data in assets/settings/CameraSettings.json: the
// draw distance of small objects, how the running camera rises and shifts with the hero's size
// and height, where the idle camera waits, and the framing of the fight and finale cameras.

#include <cstdint>
#include <tuple>

#include "framework/values/ranges.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "platform/math/vector3.h"

namespace Game::Configs {

/// The framing of a finale camera, from the smallest to the largest fighter level of
/// CameraSettings::FocusLevelsRange.
struct CameraPreset {
    /// Seconds (unscaled) the camera takes to reach the framing.
    float BlendDuration = 0.0f;
    /// Zoom scale of the field of view (below 1 zooms in), tilt and pan in degrees.
    Plugins::Tavix::DataTypes::FloatRange ZoomRange;
    Plugins::Tavix::DataTypes::FloatRange PanRange;
    Plugins::Tavix::DataTypes::FloatRange TiltRange;

    static constexpr auto Fields() {
        return std::tuple{Field("BlendDuration", &CameraPreset::BlendDuration).Min(0),
                          Field("ZoomRange", &CameraPreset::ZoomRange).Above(0),
                          Field("PanRange", &CameraPreset::PanRange),
                          Field("TiltRange", &CameraPreset::TiltRange)};
    }
};

struct CameraSettings {
    /// The highest engine layer number.
    static constexpr std::int32_t LastLayer = 31;

    /// Draw distance of the culled layers.
    float ObjectsCullingDistance = 0.0f;
    /// Engine layers, both included, that get ObjectsCullingDistance (layer 0 always does).
    std::int32_t MinCullingLayer = 0;
    std::int32_t MaxCullingLayer = 0;
    /// Hero level at which the size part of the running camera's offset is complete.
    std::int32_t MaxLevelForOffset = 0;
    /// Hero heights (y) mapped to 0 … 1 of the running camera's rise; beyond it the rise goes on.
    Plugins::Tavix::DataTypes::FloatRange HeroHeightRange;
    /// Follow offset x and y of the running camera: x goes from Max (small hero) towards the
    /// middle, y from Min upwards.
    Plugins::Tavix::DataTypes::FloatRange RunningOffsetRangeX;
    Plugins::Tavix::DataTypes::FloatRange RunningOffsetRangeY;
    /// Fighter levels mapped to 0 … 1 of the presets' ranges.
    Plugins::Tavix::DataTypes::IntRange FocusLevelsRange;
    /// Local position of the idle camera on regular and on gem-rush levels.
    Platform::Vector3 DefaultIdlePosition;
    Platform::Vector3 GemRushIdlePosition;
    CameraPreset FightingCameraPreset;
    CameraPreset HeroFatalityCameraPreset;
    CameraPreset BossFatalityCameraPreset;
    CameraPreset LoosingCameraPreset;
    CameraPreset FlyingCameraPreset;

    static constexpr auto Fields() {
        using S = CameraSettings;
        return std::tuple{Field("ObjectsCullingDistance", &S::ObjectsCullingDistance).Above(0),
                          Field("MinCullingLayer", &S::MinCullingLayer).Min(0).Max(LastLayer),
                          Field("MaxCullingLayer", &S::MaxCullingLayer).Min(0).Max(LastLayer),
                          Field("MaxLevelForOffset", &S::MaxLevelForOffset).Min(1),
                          Field("HeroHeightRange", &S::HeroHeightRange),
                          Field("RunningOffsetRangeX", &S::RunningOffsetRangeX),
                          Field("RunningOffsetRangeY", &S::RunningOffsetRangeY),
                          Field("FocusLevelsRange", &S::FocusLevelsRange).Min(0),
                          Field("DefaultIdlePosition", &S::DefaultIdlePosition),
                          Field("GemRushIdlePosition", &S::GemRushIdlePosition),
                          Field("FightingCameraPreset", &S::FightingCameraPreset),
                          Field("HeroFatalityCameraPreset", &S::HeroFatalityCameraPreset),
                          Field("BossFatalityCameraPreset", &S::BossFatalityCameraPreset),
                          Field("LoosingCameraPreset", &S::LoosingCameraPreset),
                          Field("FlyingCameraPreset", &S::FlyingCameraPreset)};
    }
    /// MaxCullingLayer not below MinCullingLayer; HeroHeightRange and FocusLevelsRange with Max
    /// above Min (their spans divide).
    void Validate(const FieldPath& path) const;
};

} // namespace Game::Configs
