#pragma once
// Fixed-decimal texts of floats as the custom numeric format "0.0" (one decimal; "0.00" two,
// ...) writes them, and the multiplier label "X{0:0.0}". Every number shown to the player goes
// through here, so the rule is pinned once:
//
// The exact binary value of the stored single-precision float is rounded to the wanted
// decimals, exact halves to the even digit. So 1.25 (exact) gives "1.2" and 0.75 gives "0.8",
// 1.35 (stored as 1.35000002) gives "1.4", 2.05 (stored as 2.04999995) gives "2.0", and
// 2.9999998 (a sum of 0.2 steps) gives "3.0".
// A value that rounds to zero has no minus sign ("0.0" for -0.01). NaN gives "NaN", the
// infinities "Infinity" and "-Infinity". Always '.' as decimal point whatever the machine's
// locale, no grouping.

#include <string>

namespace Tavix::Basics {

/// `value` with exactly `decimals` digits after the point (at least one integer digit).
std::string FormatDecimals(float value, int decimals);

/// "X" + FormatDecimals(value, 1): "X1.5".
std::string MultiplierLabel(float value);

} // namespace Tavix::Basics
