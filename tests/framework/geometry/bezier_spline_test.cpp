/*
 * Checks a spline of joined cubic curves, where neighbouring curves share a junction and each
 * junction's mode ties the handles on its two sides together. The tests edit points, modes, curve
 * count and the loop flag, then look at which other points moved. The last one evaluates the
 * spline in world space. Most of them start from the same seven points, so the expected
 * coordinates can be worked out by hand from that list.
 */
#include "framework/geometry/bezier_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "geometry_expect.h"
#include "support/scene_fixture.h"

namespace {

using GeometryTest::Near;
using Platform::Vector3;
using Tavix::Splines::Components::BezierSpline;
using Mode = BezierSpline::Mode;

// Two curves: junctions 0, 3, 6, handles 1, 2 and 4, 5; all Free.
const std::vector<Vector3> TwoCurves = {{0, 0, 0}, {0, 0, 1}, {1, 0, 2}, {2, 0, 2}, {2, 0, 4}, {4, 0, 4}, {4, 0, 6}};

class BezierSplineTest : public TestSupport::SceneTest {
protected:
    Platform::GameObject& object = scene.CreateGameObject("Spline");
    BezierSpline& spline = object.AddComponent<BezierSpline>();

    // Also runs between cases on the same spline, so Reset has to bring back one open curve with
    // Free modes.
    void UseTwoCurves() {
        spline.Reset();
        spline.AddCurve();
        // Junctions go first: moving one carries its handles along, which would shift handles that
        // were already set.
        for (int junction : {0, 3, 6}) spline.SetControlPoint(junction, TwoCurves[junction]);
        for (int handle : {1, 2, 4, 5}) spline.SetControlPoint(handle, TwoCurves[handle]);
    }
    std::vector<Vector3> Points() const {
        std::vector<Vector3> points;
        for (int i = 0; i < spline.ControlPointCount(); ++i) points.push_back(spline.GetControlPoint(i));
        return points;
    }
};

TEST_F(BezierSplineTest, CurvesAreAddedAlongZAndAtLeastOneStays) {
    EXPECT_EQ(Points(), (std::vector<Vector3>{{0, 0, 0.2f}, {0, 0, 0.4f}, {0, 0, 0.6f}, {0, 0, 0.8f}}));
    spline.RemoveCurve();
    EXPECT_EQ(spline.ControlPointCount(), 4) << "the last curve stays";

    spline.AddCurve();
    EXPECT_EQ(spline.ControlPointCount(), 7);
    EXPECT_EQ(spline.CurveCount(), 2);
    // The new curve goes on from the old end at z = 0.8 by three steps of 0.2, ending at 1.4.
    EXPECT_TRUE(Near(spline.GetControlPoint(6), {0, 0, 1.4f}));
    EXPECT_EQ(spline.GetControlPointMode(6), Mode::Free) << "a third junction has its own mode";

    spline.RemoveCurve();
    EXPECT_EQ(spline.ControlPointCount(), 4);
    EXPECT_EQ(spline.CurveCount(), 1);
    // With four points left, index 4 is the first invalid one.
    EXPECT_THROW(spline.GetControlPoint(4), std::out_of_range);
    EXPECT_THROW(spline.SetControlPointMode(-1, Mode::Free), std::out_of_range);
}

TEST_F(BezierSplineTest, ANewCurveTakesTheLastModeAndEnforcesItAtTheOldEnd) {
    spline.SetControlPointMode(3, Mode::Mirrored); // the end junction of an open spline: not enforced yet
    spline.SetControlPoint(2, {1, 0, 0.8f});
    // Junction 3 now lies between two curves, so its mode takes effect: handle 4 becomes 2 × (0,
    // 0, 0.8) − (1, 0, 0.8) = (−1, 0, 0.8).
    spline.AddCurve();
    EXPECT_EQ(spline.GetControlPointMode(6), Mode::Mirrored);
    EXPECT_TRUE(Near(spline.GetControlPoint(4), {-1, 0, 0.8f}));
}

TEST_F(BezierSplineTest, ModesKeepTheHandleOnTheOtherSideInLine) {
    // Junction 3 at (2, 0, 2) with handles 2 = (1, 0, 2) and 4 = (2, 0, 4); the index that sets
    // the mode says which handle stays.
    const struct {
        const char* name;
        int index;
        Mode mode;
        // Setting the mode through the junction or handle 2 keeps handle 2; through handle 4 it
        // keeps 4. Mirrored from 3 gives 2 × (2, 0, 2) − (1, 0, 2) = (3, 0, 2). Aligned takes only
        // the direction: handle 4 was 2 away from the junction and stays so, now along +x, at (4,
        // 0, 2).
        Vector3 handleBefore, handleAfter;
    } cases[] = {
        {"free", 3, Mode::Free, {1, 0, 2}, {2, 0, 4}},
        {"mirrored from the junction", 3, Mode::Mirrored, {1, 0, 2}, {3, 0, 2}},
        {"mirrored from the handle before", 2, Mode::Mirrored, {1, 0, 2}, {3, 0, 2}},
        {"mirrored from the handle after", 4, Mode::Mirrored, {2, 0, 0}, {2, 0, 4}},
        {"aligned keeps the enforced length", 3, Mode::Aligned, {1, 0, 2}, {4, 0, 2}},
        {"aligned from the handle after", 4, Mode::Aligned, {2, 0, 1}, {2, 0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseTwoCurves();
        spline.SetControlPointMode(c.index, c.mode);
        EXPECT_EQ(spline.GetControlPointMode(c.index), c.mode);
        EXPECT_TRUE(Near(spline.GetControlPoint(2), c.handleBefore));
        EXPECT_TRUE(Near(spline.GetControlPoint(4), c.handleAfter));
        // Compared exactly, because enforcing a mode must not touch the junction itself.
        EXPECT_EQ(spline.GetControlPoint(3), TwoCurves[3]);
    }
}

TEST_F(BezierSplineTest, MovingPointsKeepsTheModes) {
    UseTwoCurves();
    spline.SetControlPointMode(3, Mode::Mirrored);
    // Handle 2 becomes 2 × (2, 0, 2) − (2, 0, 5) = (2, 0, −1).
    spline.SetControlPoint(4, {2, 0, 5});
    EXPECT_TRUE(Near(spline.GetControlPoint(2), {2, 0, -1})) << "the other handle mirrors the moved one";

    // The junction moves by (1, 1, 0) and both handles by the same amount, so they stay mirrored.
    spline.SetControlPoint(3, {3, 1, 2});
    EXPECT_TRUE(Near(spline.GetControlPoint(2), {3, 1, -1})) << "a junction carries its handles";
    EXPECT_TRUE(Near(spline.GetControlPoint(4), {3, 1, 5}));

    spline.SetControlPointMode(0, Mode::Mirrored);
    // The end moves by −1 in z and takes handle 1 from (0, 0, 1) to the origin; there is no handle
    // across from it to mirror.
    spline.SetControlPoint(0, {0, 0, -1});
    EXPECT_TRUE(Near(spline.GetControlPoint(1), {0, 0, 0})) << "open ends are not enforced, only carried";
}

TEST_F(BezierSplineTest, ALoopJoinsItsEndsAndEnforcesAcrossTheSeam) {
    UseTwoCurves();
    // Closing moves the last point onto the first, from (4, 0, 6) to the origin, while handle 5
    // stays at (4, 0, 4).
    spline.SetLoop(true);
    EXPECT_EQ(spline.GetControlPoint(6), spline.GetControlPoint(0));

    spline.SetControlPointMode(0, Mode::Mirrored);
    EXPECT_EQ(spline.GetControlPointMode(6), Mode::Mirrored);
    EXPECT_TRUE(Near(spline.GetControlPoint(1), {-4, 0, -4})) << "handle 1 mirrors handle 5 across junction 0";

    // Moving either end moves both, as they are one junction here. Handles 5 and 1 follow by (1,
    // 0, 0), across the seam.
    spline.SetControlPoint(6, {1, 0, 0});
    EXPECT_EQ(spline.GetControlPoint(0), (Vector3{1, 0, 0}));
    EXPECT_TRUE(Near(spline.GetControlPoint(5), {5, 0, 4}));
    EXPECT_TRUE(Near(spline.GetControlPoint(1), {-3, 0, -4}));

    // The added end point must again be snapped to point 0 and share its mode, or the loop would
    // open.
    spline.AddCurve();
    EXPECT_EQ(spline.ControlPointCount(), 10);
    EXPECT_EQ(spline.GetControlPoint(9), spline.GetControlPoint(0));
    EXPECT_EQ(spline.GetControlPointMode(9), Mode::Mirrored);

    // Point 6 was an inner junction while there were three curves, so it has to be joined to point
    // 0 anew.
    spline.RemoveCurve();
    EXPECT_EQ(spline.ControlPointCount(), 7);
    EXPECT_EQ(spline.GetControlPoint(6), spline.GetControlPoint(0)) << "removing a curve keeps the loop closed";
}

TEST_F(BezierSplineTest, TheParameterRunsOverAllCurvesInWorldSpace) {
    UseTwoCurves();
    object.transform().SetLocalPosition({0, 10, 0});
    const Vector3 offset{0, 10, 0};
    const Vector3 end = TwoCurves[6] + offset;
    const struct {
        const char* name;
        float t;
        Vector3 expected;
    } cases[] = {
        {"start", 0, TwoCurves[0] + offset},
        {"before the start", -2, TwoCurves[0] + offset},
        {"middle junction", 0.5f, TwoCurves[3] + offset},
        {"end", 1, end},
        {"past the end", 5, end},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), end},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(spline.GetPoint(c.t), c.expected)) << c.name;
    EXPECT_TRUE(Near(spline.GetVelocity(0), (TwoCurves[1] - TwoCurves[0]) * 3)) << "the position drops out";
    // 3 × ((4, 0, 6) − (4, 0, 4)) = (0, 0, 6): the speed is that of the single curve, not
    // multiplied by the number of curves.
    EXPECT_TRUE(Near(spline.GetVelocity(1), (TwoCurves[6] - TwoCurves[5]) * 3));
    // The shared junction counts as the start of the second curve; the first one arrives there
    // along +x.
    EXPECT_TRUE(Near(spline.GetDirection(0.5f), {0, 0, 1})) << "the second curve leaves its start along +z";
}

} // namespace
