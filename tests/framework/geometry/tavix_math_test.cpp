/*
 * Checks two pure functions that return an optional vector: the launch velocity that reaches a
 * target over a given apex, and the crossing of two lines seen in the x–y plane. Launches are not
 * compared with a second copy of the formula; Simulate flies the velocity and the landing point
 * and apex are measured. For both functions a second table lists inputs without an answer, which
 * must give an empty result.
 */
#include "framework/geometry/tavix_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "geometry_expect.h"

namespace {

using namespace Engine::Utils::TavixMath;
using GeometryTest::Near;
using Platform::Vector3;

constexpr float Gravity = -9.81f;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// What a simulated flight is judged by: where it comes down and the greatest height it reached.
struct Flight {
    Vector3 landing;
    float apex;
};

// Flies the launch under constant gravity in small steps (exact for constant acceleration) until
// it comes down through the target's height.
Flight Simulate(Vector3 origin, Vector3 velocity, float gravity, float targetY) {
    constexpr float Step = 1e-3f;
    // At 1 ms a step this ends the flight after 100 s; a launch that never comes down returns its
    // last position.
    constexpr int MaxSteps = 100000;
    Vector3 position = origin;
    float apex = origin.y;
    for (int step = 0; step < MaxSteps; ++step) {
        const Vector3 next = position + velocity * Step + Vector3{0, 0.5f * gravity * Step * Step, 0};
        const float nextVelocityY = velocity.y + gravity * Step;
        // The falling check matters for targets above the origin: the path to the step at y = 2
        // first passes that height on the way up, and that must not count as the landing.
        if (nextVelocityY < 0 && next.y <= targetY) {
            // The share of the last step flown before the target's height, so the landing is not
            // off by up to a whole step.
            const float fraction = (position.y - targetY) / (position.y - next.y);
            return {Vector3::LerpUnclamped(position, next, fraction), apex};
        }
        position = next;
        velocity.y = nextVelocityY;
        apex = std::max(apex, position.y);
    }
    return {position, apex};
}

TEST(TavixMath, LaunchVelocityReachesTheTargetOverTheApex) {
    const struct {
        const char* name;
        Vector3 origin, target;
        float height;
    } cases[] = {
        {"level ground", {0, 0, 0}, {4, 0, 10}, 3},
        {"down a ledge", {1, 5, -2}, {-3, 0, 6}, 1},
        {"up onto a step below the apex", {0, 0, 0}, {0, 2, 5}, 2.5f},
        {"straight up and down", {2, 1, 2}, {2, 1, 2}, 4},
        {"off a ledge without rising", {0, 3, 0}, {0, 0, 4}, 0},
    };
    // Wider than the default, to leave room for rounding summed over thousands of steps and for
    // the straight line used within the last one.
    constexpr float LandingTolerance = 0.02f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector3> velocity = GetVelocityToTarget(c.origin, c.target, c.height, Gravity);
        ASSERT_TRUE(velocity);
        // Rising by h against gravity takes v = √(−2·g·h); for h = 3 that is √58.86 ≈ 7.67.
        EXPECT_NEAR(velocity->y, std::sqrt(-2 * Gravity * c.height), 1e-4f);
        const Flight flight = Simulate(c.origin, *velocity, Gravity, c.target.y);
        EXPECT_TRUE(Near(flight.landing, c.target, LandingTolerance));
        EXPECT_NEAR(flight.apex, c.origin.y + c.height, LandingTolerance);
    }
}

TEST(TavixMath, ImpossibleLaunchesGiveNone) {
    // Each row has no real or finite solution. With height 0 and a target at the same level the
    // flight lasts no time at all, so a target 3 units to the side cannot be reached.
    const struct {
        const char* name;
        Vector3 target;
        float height, gravity;
    } cases[] = {
        {"target above the apex", {0, 5, 3}, 2, Gravity},
        {"gravity pointing up", {0, 0, 3}, 2, 9.81f},
        {"no gravity", {0, 0, 3}, 2, 0},
        {"negative height", {0, -4, 3}, -1, Gravity},
        {"sideways in no time", {3, 0, 0}, 0, Gravity},
        {"not a number", {NaN, 0, 3}, 2, Gravity},
    };
    for (const auto& c : cases) EXPECT_FALSE(GetVelocityToTarget({0, 0, 0}, c.target, c.height, c.gravity)) << c.name;
    // Also a flight of no time, but with no distance to cover, so standing still is a valid answer
    // and not an empty one.
    EXPECT_EQ(GetVelocityToTarget({1, 1, 1}, {1, 1, 1}, 0, Gravity), Vector3::zero()) << "already there";
}

TEST(TavixMath, LinesCrossInTheXYPlane) {
    // The crossing is found from x and y, and z is read off line B. In the third row B reaches x =
    // 1 at t = 2, so z = 1 + 2·1 = 3. In the last row t is −2: the lines run endlessly both ways
    // and are not rays.
    const struct {
        const char* name;
        Vector3 originA, directionA, originB, directionB, expected;
    } cases[] = {
        {"axes", {0, 0, 0}, {1, 0, 0}, {2, -1, 5}, {0, 1, 0}, {2, 0, 5}},
        {"diagonals", {0, 0, 0}, {1, 1, 0}, {4, 0, 0}, {-1, 1, 0}, {2, 2, 0}},
        {"long directions, z follows line B", {1, 1, 0}, {0, 10, 0}, {-3, 4, 1}, {2, 0, 1}, {1, 4, 3}},
        {"crossing behind the origins", {0, 0, 0}, {1, 0, 0}, {3, 2, 0}, {0, 1, 0}, {3, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vector3> crossing = GetIntersection(c.originA, c.directionA, c.originB, c.directionB);
        ASSERT_TRUE(crossing);
        EXPECT_TRUE(Near(*crossing, c.expected));
    }
}

TEST(TavixMath, LinesWithoutOneCrossingGiveNone) {
    // Directions that are parallel in x–y have a cross product of zero there, as in 1·2 − 1·2 = 0,
    // whether the lines lie apart or coincide. A difference in z alone does not help, and a zero
    // direction gives the same zero.
    const struct {
        const char* name;
        Vector3 originA, directionA, originB, directionB;
    } cases[] = {
        {"parallel", {0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 2, 0}},
        {"the same line", {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {-1, 0, 0}},
        {"parallel in x–y, apart in z", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 5}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        {"not a number", {NaN, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(GetIntersection(c.originA, c.directionA, c.originB, c.directionB)) << c.name;
}

} // namespace
