/*
 * Checks small vector helpers that take a vector or a number and return a result, with one table
 * for magnitudes and one for component edits. The comparisons are exact, which works because the
 * inputs are small whole numbers or exact binary fractions.
 */
#include "framework/geometry/vector_extensions.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavix::Basics::Extensions::VectorExtensions;
using Platform::Vector2;
using Platform::Vector3;

// Covers a single non-zero component, the zero vector and the 3-4-5 triangle. The negative inputs
// show that the sign is dropped.
TEST(VectorExtensions, MagnitudeOnAndOffTheAxes) {
    const struct {
        Vector2 v;
        float expected;
    } cases[] = {{{0, -3}, 3}, {{-2, 0}, 2}, {{0, 0}, 0}, {{3, 4}, 5}, {{-3, -4}, 5}};
    for (const auto& c : cases) EXPECT_EQ(GetMagnitude(c.v), c.expected) << c.v.x << ", " << c.v.y;
}

TEST(VectorExtensions, ComponentOperationsChangeOnlyTheirComponents) {
    // Shared by the rows and const, so one row cannot affect another. Its three different
    // components expose a mix-up of axes.
    const Vector3 v{1, 2, 3};
    const struct {
        const char* name;
        Vector3 actual;
        Vector3 expected;
    } cases[] = {
        {"SetX", SetX(v, 9), {9, 2, 3}},          {"SetY", SetY(v, 9), {1, 9, 3}},
        {"SetZ", SetZ(v, 9), {1, 2, 9}},          {"SetXY", SetXY(v, 7, 8), {7, 8, 3}},
        {"AddX", AddX(v, 1), {2, 2, 3}},          {"AddY", AddY(v, 1), {1, 3, 3}},
        {"AddZ", AddZ(v, 1), {1, 2, 4}},          {"SubstractX", SubstractX(v, 1), {0, 2, 3}},
        {"SubstractY", SubstractY(v, 1), {1, 1, 3}}, {"SubstractZ", SubstractZ(v, 1), {1, 2, 2}},
        {"Invert", Invert(v), {-1, -2, -3}},      {"ToScaleVector", ToScaleVector(2.5f), {2.5f, 2.5f, 2.5f}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(Invert(Vector2{1, -2}), (Vector2{-1, 2}));
}

} // namespace
