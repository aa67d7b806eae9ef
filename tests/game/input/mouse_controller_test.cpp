/*
 * Checks that the mouse controller turns the left button into a touch: Began on the press, Moved
 * with position and delta for frames in which it is held, Ended on the release. Scripts of feeds
 * go through Play, which returns the events in order for comparison. The allocation test drives
 * the input object by hand instead.
 */
#include "game/input/mouse_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/input_fixture.h"
#include "support/allocation_counter.h"

namespace {

using Platform::Input;
using Platform::MouseButton;
using TestSupport::Began;
using TestSupport::Ended;
using TestSupport::Heard;
using TestSupport::NoInput;
using TestSupport::Together;
using Script = TestSupport::InputScript;
using TestSupport::Moved;

using MouseControllerTest = TestSupport::InputControllerTest<Game::Controllers::Input::MouseController>;
using Feed = TestSupport::InputFeed;

Feed Press(MouseButton button = MouseButton::Left) { return [=](Input& in) { in.MouseButtonDown(button); }; }
Feed Release(MouseButton button = MouseButton::Left) { return [=](Input& in) { in.MouseButtonUp(button); }; }
Feed MoveTo(float x, float y) { return [=](Input& in) { in.MouseMove({x, y}); }; }

class MouseClicksTest : public MouseControllerTest, public ::testing::WithParamInterface<TestSupport::InputScript> {};

TEST_P(MouseClicksTest, ReportTheLeftButtonAsATouch) {
    EXPECT_EQ(Play(GetParam().frames), GetParam().expected);
}

// A held button reports Moved even when the pointer rests, with a zero delta. From (100, 50) to
// (120, 40) the delta is (20, -10). The last stretch to (125, 40) comes in the release frame and
// appears just as the position of Ended. After a release and new press in one frame the delta
// restarts from the new point, so (9, 8) reports 0 and not 2.
INSTANTIATE_TEST_SUITE_P(
    Mouse, MouseClicksTest,
    ::testing::Values(
        Script{"HeldStillMovesByZeroEveryFrame",
               {Together(MoveTo(100, 50), Press()), NoInput, MoveTo(120, 40), Together(MoveTo(125, 40), Release()), NoInput},
               {Began(100, 50), Moved(100, 50, 0, 0), Moved(100, 50, 0, 0), Moved(120, 40, 20, -10), Ended(125, 40)}},
        Script{"PressAndReleaseInOneFrameAreBothSeen",
               {Together(MoveTo(7, 8), Together(Press(), Release())), NoInput},
               {Began(7, 8), Moved(7, 8, 0, 0), Ended(7, 8)}},
        Script{"ReleaseAndPressAgainInOneFrameEndThenBegin",
               {Together(MoveTo(7, 8), Press()), Together(MoveTo(9, 8), Together(Release(), Press())), NoInput},
               {Began(7, 8), Moved(7, 8, 0, 0), Ended(9, 8), Began(9, 8), Moved(9, 8, 0, 0), Moved(9, 8, 0, 0)}},
        Script{"OtherButtonsAreNotTouches",
               {Press(MouseButton::Right), MoveTo(3, 3), Release(MouseButton::Right), Press(MouseButton::Middle)},
               {}}),
    TestSupport::ScriptName);

TEST_F(MouseControllerTest, SteadyDraggingAllocatesNothing) {
    Step(Press());
    events.Take();

    const TestSupport::AllocationScope allocations;
    for (int frame = 1; frame < 30; ++frame) {
        // The frame is opened and fed directly so that no Feed object is built inside the counted
        // scope.
        input.BeginFrame();
        input.MouseMove({static_cast<float>(frame), 0});
        Frame();
    }
    EXPECT_EQ(allocations.Count(), 0u);
    // The pointer advances one pixel per frame, so the last of the 29 frames ends at x 29 with a
    // delta of 1.
    EXPECT_EQ(events.heard.back(), Moved(29, 0, 1, 0));
}

} // namespace
