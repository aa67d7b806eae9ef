/*
 * Checks the component that moves its object along a spline in a given time. Advance turns the
 * elapsed time into progress from 0 to 1, applies the mode at the ends, then places the object
 * and, if asked, turns it. Most tests call Advance by hand; one drives the scene manager from a
 * main loop with a manual clock to show that frames do the same. Positions are compared in world
 * space with points read from the spline.
 */
#include "framework/geometry/spline_walker.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "geometry_expect.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/manual_clock.h"
#include "platform/scene/scene_manager.h"
#include "support/allocation_counter.h"
#include "support/log_recorder.h"

namespace {

using GeometryTest::Near;
using Platform::Vector3;
using Tavix::Splines::Components::BezierSpline;
using Tavix::Splines::Components::SplineWalker;
using Mode = SplineWalker::Mode;

// A spline along a quarter turn, on an object placed away from the origin; the walker sits under
// a moved parent, so a local/world mix-up shows.
class SplineWalkerTest : public ::testing::Test {
protected:
    TestSupport::LogRecorder log;
    Platform::MainLoop loop;
    // Needs the loop declared above it; the scene and its objects likewise follow the manager that
    // creates them.
    Platform::ManualClock clock{loop};
    Platform::SceneManager manager;
    Platform::Scene& scene = manager.CreateScene("Test");
    Platform::GameObject& splineObject = scene.CreateGameObject("Spline");
    BezierSpline& spline = splineObject.AddComponent<BezierSpline>();
    Platform::GameObject& holder = scene.CreateGameObject("Holder");
    Platform::GameObject& walkerObject = holder.CreateChild("Walker");

    SplineWalkerTest() {
        splineObject.transform().SetLocalPosition({5, 0, 0});
        // The curve leaves along +z, from (0, 0, 0) towards (0, 0, 2), and arrives along +x, from
        // (1, 0, 3) to (3, 0, 3), so the direction differs between start and end.
        spline.SetControlPoint(0, {0, 0, 0});
        spline.SetControlPoint(1, {0, 0, 2});
        spline.SetControlPoint(2, {1, 0, 3});
        spline.SetControlPoint(3, {3, 0, 3});
        holder.transform().SetLocalPosition({-7, 1, 2});
    }

    SplineWalker& AddWalker(float duration, Mode mode, bool lookForward = false) {
        return walkerObject.AddComponent<SplineWalker>(&spline, duration, mode, lookForward);
    }
};

TEST_F(SplineWalkerTest, ModesAtTheEndsOfThePass) {
    constexpr float Duration = 2;
    // Progress changes by deltaTime / Duration, here 0.4 / 2 = 0.2. From 0.9 that makes 1.1: Once
    // stops at 1, Loop wraps to 0.1, PingPong reflects to 2 − 1.1 = 0.9 and turns back. The 4.6 s
    // frame gives 0.5 + 2.3 = 2.8, so 0.8 is left after two whole passes. The 6 s frame gives 3.9,
    // which reflects to −1.9 and is held at 0, still heading back.
    const struct {
        const char* name;
        Mode mode;
        float progress;
        bool forward;
        float deltaTime;
        float expectedProgress;
        bool expectedForward;
    } cases[] = {
        {"once moves on", Mode::Once, 0.5f, true, 0.4f, 0.7f, true},
        {"once stops at the end", Mode::Once, 0.9f, true, 0.4f, 1.0f, true},
        {"loop starts over", Mode::Loop, 0.9f, true, 0.4f, 0.1f, true},
        {"loop drops whole passes of a long frame", Mode::Loop, 0.5f, true, 4.6f, 0.8f, true},
        {"ping-pong turns back at the end", Mode::PingPong, 0.9f, true, 0.4f, 0.9f, false},
        {"ping-pong walks back", Mode::PingPong, 0.5f, false, 0.4f, 0.3f, false},
        {"ping-pong turns forward at the start", Mode::PingPong, 0.1f, false, 0.4f, 0.1f, true},
        {"ping-pong past both ends stays on the spline", Mode::PingPong, 0.9f, true, 6.0f, 0.0f, false},
    };
    SplineWalker& walker = AddWalker(Duration, Mode::Once);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        walker.SetMode(c.mode);
        // One walker serves all cases, so progress and direction are both reset before each step.
        walker.SetProgress(c.progress, c.forward);
        walker.Advance(c.deltaTime);
        EXPECT_NEAR(walker.Progress(), c.expectedProgress, 1e-5f);
        EXPECT_EQ(walker.GoingForward(), c.expectedForward);
        EXPECT_TRUE(Near(walkerObject.transform().position(), spline.GetPoint(walker.Progress())));
    }
}

TEST_F(SplineWalkerTest, LooksAlongTheSplineWhenAsked) {
    SplineWalker& walker = AddWalker(1, Mode::Once, true);
    walker.Advance(0.5f);
    EXPECT_TRUE(Near(walkerObject.transform().forward(), spline.GetDirection(0.5f)));
    walker.SetLookForward(false);
    walker.Advance(0.5f);
    // The second step ends at progress 1, where the spline points along +x; the object still faces
    // as it did at 0.5.
    EXPECT_TRUE(Near(walkerObject.transform().forward(), spline.GetDirection(0.5f))) << "turning is left alone";
}

TEST_F(SplineWalkerTest, WalksByGameTimeFrameByFrame) {
    AddWalker(2, Mode::Loop);
    // This fixture has no frame driver of its own, so the handler runs the manager: pending starts
    // first, then updates, then the end-of-frame work.
    Platform::LoopConnection frame = loop.AddHandler(Platform::FramePhase::Update, [this] {
        manager.StartPending();
        manager.Update();
        manager.EndOfFrame();
    });
    clock.AdvanceFrames(3, 0.5);
    const SplineWalker& walker = *walkerObject.GetComponent<SplineWalker>();
    // Three frames of 0.5 s over a duration of 2 s: 1.5 / 2 = 0.75.
    EXPECT_NEAR(walker.Progress(), 0.75f, 1e-5f);
    // Opened once the walker has started, so the count covers steady walking and not the setup.
    const TestSupport::AllocationScope allocations;
    clock.AdvanceFrames(2, 0.5);
    EXPECT_EQ(allocations.Count(), 0u) << "walking allocates nothing";
    // Two more frames bring the total to 2.5 / 2 = 1.25, which Loop wraps to 0.25.
    EXPECT_NEAR(walker.Progress(), 0.25f, 1e-5f);
    EXPECT_TRUE(Near(walkerObject.transform().position(), spline.GetPoint(0.25f)));
}

TEST_F(SplineWalkerTest, WithoutASplineItOnlyKeepsTime) {
    SplineWalker& walker = walkerObject.AddComponent<SplineWalker>(nullptr, 1.0f);
    const Vector3 before = walkerObject.transform().position();
    walker.Advance(0.25f);
    // Compared exactly: 0.25 / 1 has no rounding in a float.
    EXPECT_EQ(walker.Progress(), 0.25f);
    EXPECT_EQ(walkerObject.transform().position(), before);
    // Time is divided by the duration, so zero is refused, and a negative one is refused in the
    // constructor as well.
    EXPECT_THROW(walker.SetDuration(0), std::invalid_argument);
    EXPECT_THROW(SplineWalker(&spline, -1), std::invalid_argument);
}

} // namespace
