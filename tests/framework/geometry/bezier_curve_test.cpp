/*
 * Checks Bézier evaluation on two levels: the plain functions on four fixed points, and the
 * component that applies its object's transform to the result. Both must give finite, clamped
 * answers at the edges.
 */
#include "framework/geometry/bezier_curve.h"

#include <gtest/gtest.h>

#include "framework/geometry/bezier_math.h"
#include "geometry_expect.h"
#include "support/scene_fixture.h"

namespace {

using namespace Tavix::Splines::Utils::BezierMath;
using GeometryTest::IsFinite;
using GeometryTest::Near;
using Platform::Vector3;
using Tavix::Splines::Components::BezierCurve;

const Vector3 P0{0, 0, 0}, P1{1, 2, 0}, P2{3, 2, 0}, P3{4, 0, 0};

// At 0.5 the cubic weights are 1/8, 3/8, 3/8, 1/8, so x = (0 + 3 + 9 + 4) / 8 = 2 and y = (6 + 6)
// / 8 = 1.5. The derivative at the start is 3 × (P1 − P0) = (3, 6, 0).
TEST(BezierMath, PointsAndDerivativesAtKnownParameters) {
    const struct {
        const char* name;
        Vector3 actual, expected;
    } cases[] = {
        {"cubic start", GetCubicBezierPoint(P0, P1, P2, P3, 0), P0},
        {"cubic middle", GetCubicBezierPoint(P0, P1, P2, P3, 0.5f), {2, 1.5f, 0}},
        {"cubic quarter", GetCubicBezierPoint(P0, P1, P2, P3, 0.25f), {0.90625f, 1.125f, 0}},
        {"cubic end", GetCubicBezierPoint(P0, P1, P2, P3, 1), P3},
        {"cubic clamps above", GetCubicBezierPoint(P0, P1, P2, P3, 2), P3},
        {"cubic clamps below", GetCubicBezierPoint(P0, P1, P2, P3, -1), P0},
        {"quadratic middle", GetQuadraticBezierPoint(P0, P1, P2, 0.5f), {1.25f, 1.5f, 0}},
        {"quadratic clamps", GetQuadraticBezierPoint(P0, P1, P2, 3), P2},
        {"derivative start", GetFirstDerivative(P0, P1, P2, P3, 0), {3, 6, 0}},
        {"derivative middle", GetFirstDerivative(P0, P1, P2, P3, 0.5f), {4.5f, 0, 0}},
        {"derivative end", GetFirstDerivative(P0, P1, P2, P3, 1), {3, -6, 0}},
        {"derivative clamps", GetFirstDerivative(P0, P1, P2, P3, -5), {3, 6, 0}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(c.actual, c.expected)) << c.name;
}

class BezierCurveTest : public TestSupport::SceneTest {
protected:
    // Must stay above curve, whose initialiser uses it.
    Platform::GameObject& object = scene.CreateGameObject("Curve");
    BezierCurve& curve = object.AddComponent<BezierCurve>();
};

TEST_F(BezierCurveTest, EvaluatesInWorldSpace) {
    EXPECT_EQ(curve.GetPoints()[0], (Vector3{1, 0, 0})) << "a new curve starts reset";
    // The local middle (2, 1.5, 0) is scaled to (4, 3, 0), turned to (0, 3, −4) and moved to (10,
    // 3, −4). The local velocity (4.5, 0, 0) becomes (9, 0, 0) and then (0, 0, −9).
    curve.SetPoints({P0, P1, P2, P3});
    object.transform().SetLocalPosition({10, 0, 0});
    object.transform().SetLocalRotation(Platform::Quaternion::Euler(0, 90, 0));
    object.transform().SetLocalScale({2, 2, 2});

    // Local +x turns into world −z and doubles; the velocity ignores the position.
    EXPECT_TRUE(Near(curve.GetPoint(0.5f), {10, 3, -4}));
    EXPECT_TRUE(Near(curve.GetVelocity(0.5f), {0, 0, -9}));
    EXPECT_TRUE(Near(curve.GetDirection(0.5f), {0, 0, -1}));
}

TEST_F(BezierCurveTest, ACurveThatStandsStillHasNoDirection) {
    // Four equal points give a zero derivative; dividing it by its own length would yield NaN, so
    // the zero vector is expected instead.
    curve.SetPoints({P1, P1, P1, P1});
    const Vector3 direction = curve.GetDirection(0.3f);
    EXPECT_TRUE(IsFinite(direction));
    EXPECT_EQ(direction, Vector3::zero());
}

} // namespace
