#pragma once
// The tuning of the two upgrades, designer data in assets/settings/UpgradeSettings.json: the
// price curve of kick and multiplier levels, and the multiplier curve that both the track's cap
// (multiplier level) and the kick's reach (kick level) follow.

#include <cstdint>
#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct UpgradeSettings {
    /// The most level steps the price factor may ramp over.
    static constexpr std::int32_t MaxPriceSteps = 1000;

    /// Price of kick level 0 before rounding.
    float KickPriceBase = 0.0f;
    /// Price of multiplier level 0 before rounding.
    float MultiplierPriceBase = 0.0f;
    /// Price factor of the first level steps.
    float PriceIncrementStartFactor = 0.0f;
    /// Price factor once PriceIncrementSteps is reached.
    float PriceIncrementEndFactor = 0.0f;
    /// Level steps over which the factor moves from start to end (a divisor).
    std::int32_t PriceIncrementSteps = 0;
    /// Multiplier level of a new player.
    std::int32_t MultiplierStartLevel = 0;
    /// Multiplier of level 0 before rounding.
    float MultiplierBase = 0.0f;
    /// Lower anchor of the kick target.
    float MinMultiplier = 0.0f;
    /// One multiplier step, the finish track's segment increment (a divisor).
    float MultiplierIncrementValue = 0.0f;
    /// Levels after which each level adds one more step (a divisor).
    std::int32_t MultiplierIncrementSteps = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("KickPriceBase", &UpgradeSettings::KickPriceBase).Above(0),
                          Field("MultiplierPriceBase", &UpgradeSettings::MultiplierPriceBase).Above(0),
                          Field("PriceIncrementStartFactor", &UpgradeSettings::PriceIncrementStartFactor).Above(0),
                          Field("PriceIncrementEndFactor", &UpgradeSettings::PriceIncrementEndFactor).Above(0),
                          Field("PriceIncrementSteps", &UpgradeSettings::PriceIncrementSteps).Min(1).Max(MaxPriceSteps),
                          Field("MultiplierStartLevel", &UpgradeSettings::MultiplierStartLevel).Min(0),
                          Field("MultiplierBase", &UpgradeSettings::MultiplierBase).Min(1),
                          Field("MinMultiplier", &UpgradeSettings::MinMultiplier).Above(0),
                          Field("MultiplierIncrementValue", &UpgradeSettings::MultiplierIncrementValue).Above(0),
                          Field("MultiplierIncrementSteps", &UpgradeSettings::MultiplierIncrementSteps).Min(1)};
    }
};

} // namespace Game::Configs
