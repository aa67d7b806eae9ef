#pragma once
// The colour schemes of the scenery: water, sky and path colours, edited in the environment
// settings, and one scheme of all three.

#include <tuple>

#include "game/foundation/settings/field.h"
#include "platform/math/color.h"

namespace Game::DataTypes {

struct WaterPreset {
    /// The water's main colour.
    Platform::Color FirstColor;
    /// The water's ripple colour.
    Platform::Color SecondColor;

    /// Sets both colours to the blend from `first` to `second` at t (clamped to 0 ... 1).
    void LerpPresets(const WaterPreset& first, const WaterPreset& second, float t);

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("FirstColor", &WaterPreset::FirstColor),
                          Field("SecondColor", &WaterPreset::SecondColor)};
    }
    friend bool operator==(const WaterPreset&, const WaterPreset&) = default;
};

struct SkyPreset {
    /// The sky shader's hue shift.
    float Hue = 0.0f;
    /// Not used by the scenery.
    Platform::Color MainColor;
    /// Fog colour of the sky and of the materials that follow it.
    Platform::Color FogColor;

    /// Sets Hue and FogColor to the blend from `first` to `second` at t (clamped to 0 ... 1);
    /// MainColor stays.
    void LerpPresets(const SkyPreset& first, const SkyPreset& second, float t);

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("Hue", &SkyPreset::Hue), Field("MainColor", &SkyPreset::MainColor),
                          Field("FogColor", &SkyPreset::FogColor)};
    }
    friend bool operator==(const SkyPreset&, const SkyPreset&) = default;
};

struct PathPreset {
    Platform::Color FloorColor;
    Platform::Color BordersColor;

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("FloorColor", &PathPreset::FloorColor),
                          Field("BordersColor", &PathPreset::BordersColor)};
    }
    friend bool operator==(const PathPreset&, const PathPreset&) = default;
};

/// One colour scheme of the whole scenery.
struct EnvironmentPreset {
    DataTypes::WaterPreset WaterPreset;
    DataTypes::SkyPreset SkyPreset;
    DataTypes::PathPreset PathPreset;

    static constexpr auto Fields() {
        using Configs::Field;
        return std::tuple{Field("WaterPreset", &EnvironmentPreset::WaterPreset),
                          Field("SkyPreset", &EnvironmentPreset::SkyPreset),
                          Field("PathPreset", &EnvironmentPreset::PathPreset)};
    }
    friend bool operator==(const EnvironmentPreset&, const EnvironmentPreset&) = default;
};

} // namespace Game::DataTypes
