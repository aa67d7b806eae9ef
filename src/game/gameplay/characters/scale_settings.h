#pragma once
// How characters grow with their level, designer data in assets/settings/ScaleSettings.json:
// the shape of growth over the normalised level, the scale at full size (on the first level
// its own), and the level that counts as full size.

#include <cstdint>
#include <tuple>
#include <vector>

#include "game/foundation/settings/designer_curves.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "platform/animation/animation_curve.h"

namespace Game::Configs {

/// One key of ScaleCurve.
using ScaleCurveKey = CurveKeyData;

struct ScaleSettings {
    /// The largest scale a character may reach, and the highest level that counts as full size.
    static constexpr double MaxAllowedScale = 10.0;
    static constexpr double MaxFullSizeLevel = 1000.0;
    /// The most keys of the growth curve.
    static constexpr std::size_t MaxCurveKeys = 32;

    /// Shape of growth over the normalised level (0 … 1); keys in increasing time, joined smoothly.
    std::vector<ScaleCurveKey> ScaleCurve;
    /// Scale reached where the curve gives 1.
    float MaxScale = 0.0f;
    /// The same on level number 0 (the first level).
    float MaxTutorialScale = 0.0f;
    /// Level that counts as full size.
    std::int32_t MaxLevel = 0;

    /// The curve of ScaleCurve's keys.
    Platform::AnimationCurve BuildScaleCurve() const;

    static constexpr auto Fields() {
        return std::tuple{Field("ScaleCurve", &ScaleSettings::ScaleCurve).NonEmpty().MaxCount(MaxCurveKeys),
                          Field("MaxScale", &ScaleSettings::MaxScale).Above(0.0f).Max(MaxAllowedScale),
                          Field("MaxTutorialScale", &ScaleSettings::MaxTutorialScale).Above(0.0f).Max(MaxAllowedScale),
                          Field("MaxLevel", &ScaleSettings::MaxLevel).Min(1).Max(MaxFullSizeLevel)};
    }
    /// Curve keys in strictly increasing time.
    void Validate(const FieldPath& path) const;
};

} // namespace Game::Configs
