#pragma once
// Fixed-decimal texts of floats as the custom numeric format "0.0" (one decimal; "0.00" two,
// ...) writes them, and the multiplier label "X{0:0.0}".
//
// The format works in two steps, and the first one shows in the results:
// 1. The float is rounded to 7 significant decimal digits (the float's display precision),
//    correctly rounded from its exact binary value, ties to even.
// 2. Those digits are rounded to the wanted decimals, halves away from zero.
// So 1.25 gives "1.3" (exact half, rounded up), 1.35 (stored as 1.35000002) gives "1.4", and 2.05
// (stored as 2.04999995, shown as 2.050000 in 7 digits) gives "2.1", where rounding the exact
// binary value would give "2.0". 2.9999998 (a sum of 0.2 steps) gives "3.0".
// A value that rounds to zero has no minus sign ("0.0" for -0.01). NaN gives "NaN", the
// infinities "Infinity" and "-Infinity". Always '.' as decimal point, no grouping.

#include <string>

namespace Tavix::Basics {

/// `value` with exactly `decimals` digits after the point (at least one integer digit).
std::string FormatDecimals(float value, int decimals);

/// "X" + FormatDecimals(value, 1): "X1.5".
std::string MultiplierLabel(float value);

} // namespace Tavix::Basics
