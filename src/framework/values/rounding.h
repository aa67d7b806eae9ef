#pragma once
// The one rounding of game values (rewards, prices, steps, wall damage, counters): to the
// nearest integer, exact halves to the even integer, in single precision. Independent of the
// floating-point environment's rounding mode.

#include <cstdint>

namespace Tavix::Basics {

/// Nearest integer as a float, halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0).
/// Infinities and NaN come back unchanged.
float RoundHalfToEven(float value);

/// RoundHalfToEven as an int32; values beyond the int32 range saturate, NaN gives 0.
std::int32_t RoundToInt(float value);

} // namespace Tavix::Basics
