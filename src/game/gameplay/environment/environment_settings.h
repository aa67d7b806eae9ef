#pragma once
// The scenery's colour schemes and shared materials, designer data in
// assets/settings/EnvironmentSettings.json. Colours are RGBA with components in 0 … 1; a sky's
// Hue is the hue shift in turns. Materials are named by their shared-material names
// (assets/materials/<Name>.json), which start-up checks.

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/foundation/data/environment_preset.h"
#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct EnvironmentSettings {
    static constexpr std::size_t SchemeCount = 4;

    /// Levels per colour scheme: levels 0 … step − 1 take the first scheme, and so on.
    std::int32_t ChangePresetLevelStep = 0;
    /// Seconds of real time of the blend back from the rage colours.
    float ColorChangeTime = 0.0f;
    /// Shared materials whose "_FogColor" follows the sky's fog colour.
    std::vector<std::string> MaterialsWithFog;

    DataTypes::WaterPreset DefaultWaterPreset;
    DataTypes::WaterPreset BlueWaterPreset;
    DataTypes::WaterPreset DarkWaterPreset;
    DataTypes::WaterPreset LavaWaterPreset;
    DataTypes::WaterPreset AcidWaterPreset;
    DataTypes::WaterPreset GemRushWaterPreset;

    DataTypes::SkyPreset DefaultSkyPreset;
    DataTypes::SkyPreset OrangeSkyPreset;
    DataTypes::SkyPreset YellowSkyPreset;
    DataTypes::SkyPreset PinkSkyPreset;
    DataTypes::SkyPreset PurpleSkyPreset;
    DataTypes::SkyPreset GemRushSkyPreset;

    DataTypes::PathPreset DefaultPathPreset;
    DataTypes::PathPreset NavyBluePathPreset;
    DataTypes::PathPreset OrangePathPreset;
    DataTypes::PathPreset BrightPathPreset;
    DataTypes::PathPreset BluePathPreset;
    DataTypes::PathPreset PinkPathPreset;
    DataTypes::PathPreset GemRushPathPreset;

    /// The shared materials of the road's floor, its see-through parts and its borders.
    std::string FloorMaterial;
    std::string TransparentFloorMaterial;
    std::string BordersMaterial;

    /// The four schemes in level order: (Default, Default, Default), (Blue, Yellow, NavyBlue),
    /// (Acid, Orange, Orange), (Dark, Pink, Blue) as (water, sky, path).
    std::array<DataTypes::EnvironmentPreset, SchemeCount> GetEnvironmentPresets() const;
    /// The lists of the debug panel: water Default, Blue, Dark, Acid, Lava; sky Default, Orange,
    /// Yellow, Pink, Purple; path Default, NavyBlue, Orange, Bright, Blue, Pink.
    std::vector<DataTypes::WaterPreset> GetWaterPresets() const;
    std::vector<DataTypes::SkyPreset> GetSkyPresets() const;
    std::vector<DataTypes::PathPreset> GetPathPresets() const;
    /// Entry i of the list above; throws std::out_of_range naming the list for a bad index.
    DataTypes::WaterPreset GetWaterPreset(std::size_t i) const;
    DataTypes::SkyPreset GetSkyPreset(std::size_t i) const;
    DataTypes::PathPreset GetPathPreset(std::size_t i) const;

    /// Every material the scenery recolours: the three of the path, then MaterialsWithFog.
    std::vector<std::string> MaterialNames() const;

    static constexpr auto Fields() {
        using S = EnvironmentSettings;
        return std::tuple{Field("ChangePresetLevelStep", &S::ChangePresetLevelStep).Min(1),
                          Field("ColorChangeTime", &S::ColorChangeTime).Above(0.0),
                          Field("MaterialsWithFog", &S::MaterialsWithFog).NonEmpty(),
                          Field("DefaultWaterPreset", &S::DefaultWaterPreset).Min(0).Max(1),
                          Field("BlueWaterPreset", &S::BlueWaterPreset).Min(0).Max(1),
                          Field("DarkWaterPreset", &S::DarkWaterPreset).Min(0).Max(1),
                          Field("LavaWaterPreset", &S::LavaWaterPreset).Min(0).Max(1),
                          Field("AcidWaterPreset", &S::AcidWaterPreset).Min(0).Max(1),
                          Field("GemRushWaterPreset", &S::GemRushWaterPreset).Min(0).Max(1),
                          Field("DefaultSkyPreset", &S::DefaultSkyPreset).Min(0).Max(1),
                          Field("OrangeSkyPreset", &S::OrangeSkyPreset).Min(0).Max(1),
                          Field("YellowSkyPreset", &S::YellowSkyPreset).Min(0).Max(1),
                          Field("PinkSkyPreset", &S::PinkSkyPreset).Min(0).Max(1),
                          Field("PurpleSkyPreset", &S::PurpleSkyPreset).Min(0).Max(1),
                          Field("GemRushSkyPreset", &S::GemRushSkyPreset).Min(0).Max(1),
                          Field("DefaultPathPreset", &S::DefaultPathPreset).Min(0).Max(1),
                          Field("NavyBluePathPreset", &S::NavyBluePathPreset).Min(0).Max(1),
                          Field("OrangePathPreset", &S::OrangePathPreset).Min(0).Max(1),
                          Field("BrightPathPreset", &S::BrightPathPreset).Min(0).Max(1),
                          Field("BluePathPreset", &S::BluePathPreset).Min(0).Max(1),
                          Field("PinkPathPreset", &S::PinkPathPreset).Min(0).Max(1),
                          Field("GemRushPathPreset", &S::GemRushPathPreset).Min(0).Max(1),
                          Field("FloorMaterial", &S::FloorMaterial).NonEmpty(),
                          Field("TransparentFloorMaterial", &S::TransparentFloorMaterial).NonEmpty(),
                          Field("BordersMaterial", &S::BordersMaterial).NonEmpty()};
    }
};

} // namespace Game::Configs
