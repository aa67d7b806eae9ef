/*
 * Checks how obstacle parts become ground outlines and how a round body touches them. HullOf
 * reduces a set of points to a convex outline with an optional rounding radius, and TouchingSpan
 * turns such an outline into the range of x where the body's centre is in contact. The first test
 * pins down the hull's form, and the second feeds hulls of several shapes to TouchingSpan.
 */
#include "game/gameplay/obstacles/part_outline.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using namespace Game::Views::Gameplay;

TEST(PartOutlineTest, AHullKeepsTheCornersOnceAndInOrder) {
    // A box seen from above: each corner twice (top and bottom), and a point inside.
    const std::array<GroundPoint, 9> points{GroundPoint{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0},
                                            {1, 0},            {1, 1}, {0, 1}, {0.5f, 0.5f}};
    const PartOutline square = HullOf(points, 0.25f);
    ASSERT_EQ(square.Count, 4u);
    EXPECT_EQ(square.Radius, 0.25f);
    for (std::size_t i = 0; i < square.Count; ++i) {
        const GroundPoint a = square.Points[i];
        const GroundPoint b = square.Points[(i + 1) % square.Count];
        const GroundPoint c = square.Points[(i + 2) % square.Count];
        // A positive cross product is a strict left turn from a through b to c. A repeated corner,
        // or three corners in one line, would give zero and fail here.
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0f) << "corners in turning order";
    }
    // Points in one line enclose no area, so the middle one drops out and the two ends remain.
    const std::array<GroundPoint, 3> line{GroundPoint{0, 0}, {1, 1}, {2, 2}};
    EXPECT_EQ(HullOf(line).Count, 2u);
}

// Where a round body touches an outline from, its centre anywhere along a stretch of z.
TEST(PartOutlineTest, ATouchingSpanIsTheOutlineGrownByBothReachesAndCutByTheStretch) {
    const std::array<GroundPoint, 4> unit{GroundPoint{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::array<GroundPoint, 4> diamond{GroundPoint{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const GroundPoint centre{0, 0};
    struct Case {
        const char* name;
        PartOutline outline;
        float reach;
        float minZ;
        float maxZ;
        std::optional<Span> expected;
    };
    // At z = 1.3 the centre is 0.3 past the square's side, which leaves sqrt(0.5² − 0.3²) = 0.4
    // beyond the corners. Growing the diamond by 0.5 moves its slanted sides 0.5·sqrt(2) along x.
    // The disc's radius and the reach add up to 1.5, so at z = 1 the half-width is sqrt(1.5² − 1²)
    // = sqrt(1.25).
    const Case cases[] = {
        {"beside a square", HullOf(unit), 0.5f, 0.5f, 0.5f, Span{-0.5f, 1.5f}},
        {"beyond a square's side, by the circle", HullOf(unit), 0.5f, 1.3f, 1.3f, Span{-0.4f, 1.4f}},
        {"out of reach", HullOf(unit), 0.5f, 2.0f, 3.0f, std::nullopt},
        {"a turned square, cut", HullOf(diamond), 0.0f, 0.5f, 0.5f, Span{-0.5f, 0.5f}},
        {"a turned square over a stretch", HullOf(diamond), 0.0f, 0.5f, 2.0f, Span{-0.5f, 0.5f}},
        {"a turned square, grown", HullOf(diamond), 0.5f, 1.0f, 1.0f,
         Span{-0.5f * std::sqrt(2.0f), 0.5f * std::sqrt(2.0f)}},
        {"a disc", HullOf(std::span(&centre, 1), 1.0f), 0.5f, 1.0f, 1.0f,
         Span{-std::sqrt(1.25f), std::sqrt(1.25f)}},
    };
    for (const Case& c : cases) {
        const std::optional<Span> span = TouchingSpan(c.outline, c.reach, c.minZ, c.maxZ);
        ASSERT_EQ(span.has_value(), c.expected.has_value()) << c.name;
        if (!span) continue;
        EXPECT_NEAR(span->Min, c.expected->Min, 1e-5f) << c.name;
        EXPECT_NEAR(span->Max, c.expected->Max, 1e-5f) << c.name;
    }
}

} // namespace
