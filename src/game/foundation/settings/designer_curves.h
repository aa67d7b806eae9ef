#pragma once
// The stored forms of the engine's designer curves and colour gradients inside settings assets.
//
// A curve is a list of keys {Time, Value, InTangent, OutTangent} in strictly increasing time,
// joined smoothly through the tangents (slopes, value per unit of time):
//     "NormalCurve": [{"Time": 0, "Value": 0, "InTangent": 2, "OutTangent": 2}, ...]
// A gradient is {"ColorKeys": [{"Time", "Color": {r, g, b, a}}], "AlphaKeys": [{"Time", "Alpha"}]}
// with times in 0 ... 1, increasing within each list; without alpha keys it is opaque. Colours
// blend linearly between keys.
//
// Records validate their own keys; a record holding a curve calls ValidateCurveKeys for it.

#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "platform/animation/animation_curve.h"
#include "platform/animation/gradient.h"
#include "platform/math/color.h"

namespace Game::Configs {

/// One key of a designer curve: its position, value and the slopes arriving and leaving.
struct CurveKeyData {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("Time", &CurveKeyData::Time), Field("Value", &CurveKeyData::Value),
                          Field("InTangent", &CurveKeyData::InTangent),
                          Field("OutTangent", &CurveKeyData::OutTangent)};
    }
};

/// Fails at `field`[i].Time for the first key whose time does not exceed the one before it.
void ValidateCurveKeys(const FieldPath& path, std::string_view field, std::span<const CurveKeyData> keys);
/// The smooth curve through the keys (which ValidateCurveKeys accepted).
Platform::AnimationCurve BuildCurve(std::span<const CurveKeyData> keys);

struct GradientColorKeyData {
    float Time = 0.0f;
    /// Its alpha is not used; alpha comes from the alpha keys.
    Platform::Color Color;

    static constexpr auto Fields() {
        return std::tuple{Field("Time", &GradientColorKeyData::Time).Min(0).Max(1),
                          Field("Color", &GradientColorKeyData::Color).Min(0).Max(1)};
    }
};

struct GradientAlphaKeyData {
    float Time = 0.0f;
    float Alpha = 1.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("Time", &GradientAlphaKeyData::Time).Min(0).Max(1),
                          Field("Alpha", &GradientAlphaKeyData::Alpha).Min(0).Max(1)};
    }
};

struct GradientData {
    std::vector<GradientColorKeyData> ColorKeys;
    std::vector<GradientAlphaKeyData> AlphaKeys;

    /// The engine's gradient of these keys (opaque without alpha keys).
    Platform::Gradient Build() const;

    static constexpr auto Fields() {
        return std::tuple{Field("ColorKeys", &GradientData::ColorKeys).NonEmpty(),
                          Field("AlphaKeys", &GradientData::AlphaKeys)};
    }
    /// Key times increasing within each list.
    void Validate(const FieldPath& path) const;
};

} // namespace Game::Configs
