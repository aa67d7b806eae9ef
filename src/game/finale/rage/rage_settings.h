#pragma once
// The tuning of rage mode, designer data in assets/settings/RageSettings.json: when the rage
// gauge is there and how it fills, how long rage mode lasts, how fast the hero runs in it and
// how the magnet pulls mobs and gems in.

#include <cstdint>
#include <tuple>

#include "framework/values/ranges.h"
#include "game/foundation/settings/designer_curves.h"
#include "game/foundation/settings/designer_material.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"

namespace Game::Configs {

struct RageSettings {
    /// The material property that follows the hero's scale during rage mode.
    static constexpr const char* ScaleProperty = "_Scale";

    /// Rage mode exists at all.
    bool IsAvailable = false;
    /// First Level (from 0) with rage mode.
    std::int32_t AvailableFromLevel = 0;
    /// Bar and icon colour by the gauge's progress 0…1.
    GradientData BarGradient;
    /// The hero's material during rage mode; its "_Scale" follows the hero's scale.
    MaterialData RainbowMaterial;
    /// A shrink takes this many growth steps from the gauge.
    float ProgressDecreaseStepMultiplier = 0.0f;
    /// Share of the gap the shown progress closes towards the true one per frame.
    float ProgressLerpSpeed = 0.0f;
    /// Mobs of a regular level that do not count towards the gauge.
    std::int32_t MinMobsForRageCollect = 0;
    /// Share of a gem-rush level's gems that fills the gauge.
    float GemsPercentForRage = 0.0f;
    /// Seconds of rage mode.
    float RageDuration = 0.0f;
    /// The hero's speed factor during rage mode.
    float HeroSpeedMultiplier = 0.0f;
    /// The speed factor right after rage mode, easing back to 1 ...
    float SpeedDamping = 0.0f;
    /// ... over these seconds.
    float SpeedDampingDuration = 0.0f;
    /// Mobs at most this far ahead of the hero keep his colour when rage mode ends.
    float ExitColorDistance = 0.0f;
    /// Max: distance along the road from which mobs and gems are pulled; Min: distance at which
    /// they are collected.
    Plugins::Tavix::DataTypes::FloatRange MagnetDistance;
    /// Share of the way to the pull's target an object covers per frame, drawn per object.
    Plugins::Tavix::DataTypes::FloatRange MagnetLerpSpeed;
    /// The pull's target stands this far ahead of the hero, times his scale.
    float MagnetOffsetZ = 0.0f;
    /// Height of the gauge on the HUD in regular levels ...
    float BarDefaultOffsetY = 0.0f;
    /// ... and in gem-rush levels.
    float BarGemRushOffsetY = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{
            Field("IsAvailable", &RageSettings::IsAvailable),
            Field("AvailableFromLevel", &RageSettings::AvailableFromLevel).Min(0),
            Field("BarGradient", &RageSettings::BarGradient),
            Field("RainbowMaterial", &RageSettings::RainbowMaterial),
            Field("ProgressDecreaseStepMultiplier", &RageSettings::ProgressDecreaseStepMultiplier).Min(0),
            Field("ProgressLerpSpeed", &RageSettings::ProgressLerpSpeed).Above(0).Max(1),
            Field("MinMobsForRageCollect", &RageSettings::MinMobsForRageCollect).Min(0),
            Field("GemsPercentForRage", &RageSettings::GemsPercentForRage).Above(0).Max(1),
            Field("RageDuration", &RageSettings::RageDuration).Above(0),
            Field("HeroSpeedMultiplier", &RageSettings::HeroSpeedMultiplier).Above(0),
            Field("SpeedDamping", &RageSettings::SpeedDamping).Above(0),
            Field("SpeedDampingDuration", &RageSettings::SpeedDampingDuration).Min(0),
            Field("ExitColorDistance", &RageSettings::ExitColorDistance).Min(0),
            Field("MagnetDistance", &RageSettings::MagnetDistance).Min(0),
            Field("MagnetLerpSpeed", &RageSettings::MagnetLerpSpeed).Min(0).Max(1),
            Field("MagnetOffsetZ", &RageSettings::MagnetOffsetZ),
            Field("BarDefaultOffsetY", &RageSettings::BarDefaultOffsetY),
            Field("BarGemRushOffsetY", &RageSettings::BarGemRushOffsetY)};
    }
    /// The ranges in order (Min <= Max) and a rainbow material with "_Scale".
    void Validate(const FieldPath& path) const;
};

} // namespace Game::Configs
