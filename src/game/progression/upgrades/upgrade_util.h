#pragma once
// All upgrade arithmetic: prices of kick and multiplier levels, the multiplier of a level, the
// multiplier a kick reaches and the distance a multiplier stands for on the finish track. Every
// rounding goes to the nearest integer with exact halves to the even one, in single precision,
// so the results are whole numbers of steps (multipliers) or of price units (prices).
//
// With step = MultiplierIncrementValue:
//   GetMultiplier(level)            m = MultiplierBase, plus step x ceil(i / MultiplierIncrementSteps)
//                                   for each level i = 1 ... level; step x round(m / step)
//   GetTargetMultiplier(kick, p)    step x round((MinMultiplier + step +
//                                   (GetMultiplier(kick) - MinMultiplier) x p) / step)
//   GetFlyingDistance(m, size)      round((m - 1) / step) x size
//   GetPriceByLevel(level, base)    base times, for each level i = 1 ... level, the factor
//                                   start + (end - start) x t^2 with t = i / PriceIncrementSteps
//                                   (1 from there on); then rounded to a multiple of 500 above
//                                   10000, 100 above 5000, 50 above 1000, 10 above 500, else 5
// The quotients i / MultiplierIncrementSteps and i / PriceIncrementSteps are real divisions.
// Levels count from 0 to PlayerStateData::MaxUpgradeLevel (others are clamped), and none of
// these costs a loop over the level: the multiplier's steps are summed in closed form and the
// price's constant factor is one power. Prices past the int32 range saturate at its maximum.

#include <cstdint>

#include "game/progression/upgrades/upgrade_settings.h"

namespace Game::Services {

class UpgradeUtil {
public:
    /// The settings must outlive the utility.
    explicit UpgradeUtil(const Configs::UpgradeSettings& settings) : _settings(settings) {}

    /// One multiplier step, the finish track's segment increment.
    float MultiplierIncrementValue() const { return _settings.MultiplierIncrementValue; }

    /// The multiplier of an upgrade level.
    float GetMultiplier(std::int32_t level) const;
    /// The multiplier a kick of `kickLevel` reaches with `power` (0 ... 1 for a full hit).
    float GetTargetMultiplier(std::int32_t kickLevel, float power) const;
    /// The track length from the first segment's start to the start of `multiplier`'s segment.
    float GetFlyingDistance(float multiplier, float segmentSize) const;

    /// The price in gems of `level` on the curve that starts at `basePrice`.
    std::int32_t GetPriceByLevel(std::int32_t level, float basePrice) const;
    std::int32_t GetKickPrice(std::int32_t level) const { return GetPriceByLevel(level, _settings.KickPriceBase); }
    std::int32_t GetMultiplierPrice(std::int32_t level) const {
        return GetPriceByLevel(level, _settings.MultiplierPriceBase);
    }
    /// The larger of the kick and multiplier prices of those levels.
    std::int32_t GetMaxPrice(std::int32_t kickLevel, std::int32_t multiplierLevel) const;

private:
    /// `value` as a whole number of steps.
    float RoundToSteps(float value) const;

    const Configs::UpgradeSettings& _settings;
};

} // namespace Game::Services
