/*
 * Checks the rotation conventions and edge cases of the quaternion, vector, matrix and colour
 * maths. Rotated vectors and round trips are compared within a tolerance, while fallbacks such as
 * the identity for a zero look direction are compared exactly. The tests share no state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace {

using namespace Platform;

constexpr float Tolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

TEST(Quaternion, EulerRotatesTheAxesAsTheSceneConventionExpects) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // z is applied first, then x, then y.
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
    };
    // The first four cases turn about one axis each and fix the signs; the last two fix the order.
    // For {90, 90, 0}, x takes up to forward and y then takes forward to right.
    for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    const Vector3 angles[] = {{10, 20, 30}, {350, 45, 5}, {0, 270, 0}, {30, 0, 300}, {89, 10, 0}};
    for (Vector3 euler : angles) {
        Quaternion q = Quaternion::Euler(euler);
        // Rotations are compared instead of angles, because different Euler triples can mean the
        // same rotation, such as 350 and -10 degrees.
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_NEAR(Quaternion::Angle(q, back), 0.0f, 0.05f) << euler.x << " " << euler.y << " " << euler.z;
    }
}

TEST(Quaternion, LookRotationAndDegenerateInputs) {
    ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
    // The direction has length 2, so callers need not normalize it.
    ExpectNear(Quaternion::LookRotation({0, 0, -2}) * Vector3::forward(), Vector3::back());
    // Looking straight up still yields a valid rotation.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    // Opposite vectors have a zero cross product and so give no turning axis; any half turn that
    // lands on back is accepted.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back());
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
}

TEST(Vector3, ZeroLengthNeverProducesNaN) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // This length is not zero, but it is small enough to count as zero.
    EXPECT_EQ(Vector3(1e-9f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_EQ(Vector3::Project(Vector3::one(), Vector3::zero()), Vector3::zero());
    float velocity = 0.0f;
    // A zero time step must leave both the value and the velocity as they were.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 2.0f, velocity, 0.3f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Equal bounds give an empty range; a plain division would be 2 / 0 here.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);
}

TEST(Matrix4x4, TrsInverseAndSingularMatrices) {
    Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 point{0.5f, -1.0f, 2.0f};
    ExpectNear(trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(point)), point);
    ExpectNear(trs.MultiplyVector(Vector3::zero()), Vector3::zero());

    // A y scale of 0 makes the determinant 0, so no inverse exists and the result must be all
    // zeros.
    Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
    Matrix4x4 inverse = flat.inverse();
    for (float value : inverse.m) EXPECT_EQ(value, 0.0f);
}

TEST(Color, HsvRoundTripAndLerp) {
    const Color colors[] = {Color::red(), Color::green(), Color::blue(), {0.2f, 0.6f, 0.4f}, Color::white()};
    // White has no saturation and thus no definite hue, so only the colour that comes back is
    // compared.
    for (Color color : colors) {
        float h, s, v;
        Color::RGBToHSV(color, h, s, v);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, color.r, Tolerance);
        EXPECT_NEAR(back.g, color.g, Tolerance);
        EXPECT_NEAR(back.b, color.b, Tolerance);
    }
    // A factor of 2 is clamped to 1.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
}

} // namespace
