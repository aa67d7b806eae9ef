#include "game/progression/upgrades/upgrade_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/values/rounding.h"
#include "game/foundation/data/player_state_data.h"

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
// The first float price that no longer fits an int32.
constexpr float MaxPrice = 2147483648.0f;

std::int32_t ClampLevel(std::int32_t level) {
    return std::clamp(level, 0, DataTypes::PlayerStateData::MaxUpgradeLevel);
}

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

// Levels 1 ... level add ceil(i / S) steps each: q = level / S whole blocks of S levels add
// S x (1 + ... + q) steps, the r = level % S levels after them q + 1 each. Summed in integers,
// so a high level costs no loop and no accumulated float error.
float UpgradeUtil::GetMultiplier(std::int32_t level) const {
    const std::int64_t levels = ClampLevel(level);
    const std::int64_t stepsPerLevel = _settings.MultiplierIncrementSteps;
    const std::int64_t blocks = levels / stepsPerLevel;
    const std::int64_t rest = levels % stepsPerLevel;
    const std::int64_t steps = stepsPerLevel * blocks * (blocks + 1) / 2 + rest * (blocks + 1);
    return RoundToSteps(_settings.MultiplierBase + _settings.MultiplierIncrementValue * static_cast<float>(steps));
}

float UpgradeUtil::GetTargetMultiplier(std::int32_t kickLevel, float power) const {
    const float lowest = _settings.MinMultiplier;
    const float step = _settings.MultiplierIncrementValue;
    return RoundToSteps(lowest + step + (GetMultiplier(kickLevel) - lowest) * power);
}

float UpgradeUtil::GetFlyingDistance(float multiplier, float segmentSize) const {
    return Tavix::Basics::RoundHalfToEven((multiplier - 1.0f) / _settings.MultiplierIncrementValue) * segmentSize;
}

// The factor ramps up over the first PriceIncrementSteps - 1 levels (at most MaxPriceSteps, so
// that loop is short) and stays at the end factor from there on: one power, no loop over the
// level. A price past the int32 range (infinity included) saturates.
std::int32_t UpgradeUtil::GetPriceByLevel(std::int32_t level, float basePrice) const {
    const float start = _settings.PriceIncrementStartFactor;
    const float end = _settings.PriceIncrementEndFactor;
    const std::int32_t steps = _settings.PriceIncrementSteps;
    const std::int32_t levels = ClampLevel(level);
    const std::int32_t ramp = std::min(levels, steps - 1);
    float price = basePrice;
    for (std::int32_t i = 1; i <= ramp; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        price *= start + (end - start) * t * t;
    }
    if (levels >= steps) price *= std::pow(end, static_cast<float>(levels - steps + 1));
    if (!(price < MaxPrice)) return std::numeric_limits<std::int32_t>::max();
    const float unit = UnitOf(price);
    return Tavix::Basics::RoundToInt(unit * Tavix::Basics::RoundHalfToEven(price / unit));
}

std::int32_t UpgradeUtil::GetMaxPrice(std::int32_t kickLevel, std::int32_t multiplierLevel) const {
    return std::max(GetKickPrice(kickLevel), GetMultiplierPrice(multiplierLevel));
}

} // namespace Game::Services
