/*
 * Componentwise comparison of vectors for the geometry tests, with a failure text that shows both
 * values.
 */
#pragma once
// Comparisons of math values with a tolerance, for the geometry tests.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/math/vector3.h"

namespace GeometryTest {

inline constexpr float Tolerance = 1e-4f;

inline ::testing::AssertionResult Near(Platform::Vector3 actual, Platform::Vector3 expected, float tolerance = Tolerance) {
    // The bounds are inclusive, and a NaN on either side fails, because a comparison with NaN is
    // false.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    auto text = [](Platform::Vector3 v) {
        return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
    };
    return ::testing::AssertionFailure() << text(actual) << " is not " << text(expected);
}

// One infinite or NaN component is enough to make the whole vector count as not finite.
inline bool IsFinite(Platform::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace GeometryTest
