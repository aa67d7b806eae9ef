#include "framework/values/rounding.h"

#include <cmath>
#include <limits>

namespace Tavix::Basics {
namespace {

constexpr float Half = 0.5f;
// 2^31 is exactly representable; every float below it in magnitude fits an int32 after rounding.
constexpr float Int32Bound = 2147483648.0f;

} // namespace

float RoundHalfToEven(float value) {
    if (!std::isfinite(value)) return value;
    const float magnitude = std::fabs(value);
    const float below = std::floor(magnitude);
    // Exact: below and magnitude lie in the same binade (or below is 0).
    const float fraction = magnitude - below;
    const bool belowIsOdd = std::fmod(below, 2.0f) != 0.0f;
    const bool roundsUp = fraction > Half || (fraction == Half && belowIsOdd);
    const float rounded = roundsUp ? below + 1.0f : below;
    return std::copysign(rounded, value);
}

std::int32_t RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    const float rounded = RoundHalfToEven(value);
    if (rounded >= Int32Bound) return std::numeric_limits<std::int32_t>::max();
    if (rounded < -Int32Bound) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

} // namespace Tavix::Basics
