/*
 * Checks a Catmull-Rom spline that is sampled in advance: each change of points, resolution or
 * closedness produces a new list of samples with position, tangent and normal. Bad input has to be
 * refused before anything is altered. The component at the end keeps its own list of control
 * points and passes it to the spline on start or on request.
 */
#include "framework/geometry/catmull_rom_spline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/geometry/catmull_rom_spline_component.h"
#include "geometry_expect.h"
#include "support/scene_fixture.h"

namespace {

using GeometryTest::IsFinite;
using GeometryTest::Near;
using Platform::Vector3;
using Tavix::Splines::Components::CatmullRomSplineComponent;
using Tavix::Splines::DataTypes::CatmullRomSpline;

const std::vector<Vector3> Square = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};

TEST(CatmullRomSpline, PassesThroughItsControlPoints) {
    const struct {
        const char* name;
        std::vector<Vector3> points;
        int resolution;
        bool closed;
        // Segments times resolution: an open spline has one segment fewer than points, a closed
        // one as many. Three open points give 2 × 4 = 8, the closed square 4 × 3 = 12.
        std::size_t samples;
    } cases[] = {
        {"open, three points", {{0, 0, 0}, {1, 0, 2}, {3, 0, 2}}, 4, false, 8},
        {"open square", Square, 5, false, 15},
        {"closed square", Square, 3, true, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CatmullRomSpline spline(c.points, c.resolution, c.closed);
        const auto samples = spline.GetPoints();
        ASSERT_EQ(samples.size(), c.samples);
        // Recovers the segment count from the expected total, for example 15 / 5 = 3 for the open
        // square.
        const int segments = static_cast<int>(c.samples) / c.resolution;
        for (int i = 0; i < segments; ++i)
            EXPECT_TRUE(Near(samples[static_cast<std::size_t>(i * c.resolution)].Position, c.points[static_cast<std::size_t>(i)]))
                << "segment " << i << " starts on its control point";
        // A closed spline ends where it began.
        const Vector3 end = c.closed ? c.points.front() : c.points.back();
        EXPECT_TRUE(Near(samples.back().Position, end)) << "the last sample lies on the end point";
        for (const auto& sample : samples) {
            EXPECT_NEAR(sample.Tangent.magnitude(), 1, 1e-4f);
            // Normals are half a unit long, unlike the tangents.
            EXPECT_NEAR(sample.Normal.magnitude(), 0.5f, 1e-4f);
            EXPECT_NEAR(Vector3::Dot(sample.Tangent, sample.Normal), 0, 1e-4f);
        }
    }
}

TEST(CatmullRomSpline, AClosedSplineIsSmoothAtItsSeam) {
    // The point before the first is the last one, so the tangent is half of (4, 0, 0) − (0, 0, 4),
    // which is (2, 0, −2) before normalising.
    const CatmullRomSpline spline(Square, 4, true);
    // At (0, 0, 0) the neighbours are (0, 0, 4) and (4, 0, 0): the tangent runs half way between.
    EXPECT_TRUE(Near(spline.GetPoints()[0].Tangent, Vector3{1, 0, -1}.normalized()));
}

TEST(CatmullRomSpline, BadInputIsRejectedAndChangesNothing) {
    EXPECT_THAT([] { CatmullRomSpline({}, 4, false); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Invalid control points")));
    EXPECT_THROW(CatmullRomSpline(Square, 1, false), std::invalid_argument);

    CatmullRomSpline spline(Square, 2, false);
    // Asks for a closed spline along with a bad resolution. IsClosed() must still be false below,
    // so all arguments have to be checked before the first is stored.
    EXPECT_THROW(spline.Setup(Square, 1, true), std::invalid_argument);
    EXPECT_THROW(spline.SetResolution(0), std::invalid_argument);
    EXPECT_THROW(spline.SetControlPoints({}), std::invalid_argument);
    EXPECT_THROW(spline.SetControlPoint(4, {}), std::out_of_range);
    EXPECT_THROW(spline.GetControlPoint(-1), std::out_of_range);
    // Still 3 open segments × 2 samples.
    EXPECT_EQ(spline.GetPoints().size(), 6u);
    EXPECT_FALSE(spline.IsClosed());
}

TEST(CatmullRomSpline, ChangesRegenerateTheSamples) {
    CatmullRomSpline spline(Square, 2, false);
    // Closing adds the segment back to the start: 4 × 2 = 8 samples.
    spline.SetIsClosed(true);
    EXPECT_EQ(spline.GetPoints().size(), 8u);
    spline.SetResolution(3);
    EXPECT_EQ(spline.GetPoints().size(), 12u);
    spline.SetControlPoint(2, {8, 0, 8});
    EXPECT_EQ(spline.GetControlPoint(2), (Vector3{8, 0, 8}));
    // Sample 6 is the first of segment 2 at resolution 3, so it lies on the moved control point.
    EXPECT_TRUE(Near(spline.GetPoints()[6].Position, {8, 0, 8}));
    // Closedness and resolution stay as set: two points make two segments of 3 samples, there and
    // back.
    spline.SetControlPoints({{0, 0, 0}, {0, 5, 0}});
    EXPECT_EQ(spline.GetPoints().size(), 6u);
    for (const auto& sample : spline.GetPoints())
        EXPECT_TRUE(IsFinite(sample.Normal)) << "a vertical tangent has no sideways normal, and no NaN";
}

class CatmullRomSplineComponentTest : public TestSupport::SceneTest {};

TEST_F(CatmullRomSplineComponentTest, SetsItsSplineUpOnStartAndOnRecalculate) {
    Platform::GameObject& object = scene.CreateGameObject("Path");
    CatmullRomSplineComponent& component = object.AddComponent<CatmullRomSplineComponent>(Square, 2, false);
    CatmullRomSplineComponent& empty = object.AddComponent<CatmullRomSplineComponent>();
    EXPECT_EQ(component.Spline(), nullptr);
    // Start runs within the frame, so the spline is null up to here.
    RunFrame();
    ASSERT_NE(component.Spline(), nullptr);
    EXPECT_EQ(empty.Spline(), nullptr) << "nothing to set up";
    EXPECT_EQ(component.ControlPointsCount(), 4);

    // Changes the component's list; the spline keeps its former points until Recalculate.
    component.SetControlPoint(0, {-4, 0, 0});
    EXPECT_EQ(component.Spline()->GetControlPoint(0), Square[0]) << "the list only";
    component.Recalculate();
    EXPECT_EQ(component.Spline()->GetControlPoint(0), (Vector3{-4, 0, 0}));
    EXPECT_THROW(component.SetControlPoint(4, {}), std::out_of_range);
    // An empty list is skipped quietly on start, but an explicit request reports it.
    EXPECT_THROW(empty.Recalculate(), std::invalid_argument);
}

} // namespace
