#include "game/progression/upgrades/upgrade_util.h"

#include <algorithm>
#include <cmath>

#include "framework/values/rounding.h"

namespace Game::Services {

namespace {

struct PriceUnit {
    /// Prices above this ...
    float Above;
    /// ... are multiples of this.
    float Unit;
};

// Checked from the top; prices up to the last bound use SmallestPriceUnit.
constexpr PriceUnit PriceUnits[] = {{10000.0f, 500.0f}, {5000.0f, 100.0f}, {1000.0f, 50.0f}, {500.0f, 10.0f}};
constexpr float SmallestPriceUnit = 5.0f;

float UnitOf(float price) {
    for (const PriceUnit& unit : PriceUnits)
        if (price > unit.Above) return unit.Unit;
    return SmallestPriceUnit;
}

} // namespace

float UpgradeUtil::RoundToSteps(float value) const {
    const float step = _settings.MultiplierIncrementValue;
    return step * Tavix::Basics::RoundHalfToEven(value / step);
}

float UpgradeUtil::GetMultiplier(std::int32_t level) const {
    const float step = _settings.MultiplierIncrementValue;
    const auto stepsPerLevel = static_cast<float>(_settings.MultiplierIncrementSteps);
    float multiplier = _settings.MultiplierBase;
    for (std::int32_t i = 1; i <= level; ++i) multiplier += step * std::ceil(static_cast<float>(i) / stepsPerLevel);
    return RoundToSteps(multiplier);
}

float UpgradeUtil::GetTargetMultiplier(std::int32_t kickLevel, float power) const {
    const float lowest = _settings.MinMultiplier;
    const float step = _settings.MultiplierIncrementValue;
    return RoundToSteps(lowest + step + (GetMultiplier(kickLevel) - lowest) * power);
}

float UpgradeUtil::GetFlyingDistance(float multiplier, float segmentSize) const {
    return Tavix::Basics::RoundHalfToEven((multiplier - 1.0f) / _settings.MultiplierIncrementValue) * segmentSize;
}

std::int32_t UpgradeUtil::GetPriceByLevel(std::int32_t level, float basePrice) const {
    const float start = _settings.PriceIncrementStartFactor;
    const float end = _settings.PriceIncrementEndFactor;
    const std::int32_t steps = _settings.PriceIncrementSteps;
    float price = basePrice;
    for (std::int32_t i = 1; i <= level; ++i) {
        const float t = i < steps ? static_cast<float>(i) / static_cast<float>(steps) : 1.0f;
        price *= start + (end - start) * t * t;
    }
    const float unit = UnitOf(price);
    return Tavix::Basics::RoundToInt(unit * Tavix::Basics::RoundHalfToEven(price / unit));
}

std::int32_t UpgradeUtil::GetMaxPrice(std::int32_t kickLevel, std::int32_t multiplierLevel) const {
    return std::max(GetKickPrice(kickLevel), GetMultiplierPrice(multiplierLevel));
}

} // namespace Game::Services
