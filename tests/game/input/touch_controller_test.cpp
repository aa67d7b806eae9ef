/*
 * Checks that the touch controller follows a single finger and reports its gesture as Began, Moved
 * and Ended in pixels. Down, Move and Up build feeds for a given finger, and Play runs them frame
 * by frame and returns the events. Further tests let the mouse stand in for the finger and measure
 * allocations during a drag.
 */
#include "game/input/touch_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/input_fixture.h"
#include "support/allocation_counter.h"

namespace {

using Platform::Input;
using Platform::TouchSource;
using TestSupport::Began;
using TestSupport::Ended;
using TestSupport::Heard;
using TestSupport::NoInput;
using TestSupport::Together;
using Script = TestSupport::InputScript;
using TestSupport::Moved;

// The three sources share their first number and differ in the second, so the controller has to
// tell fingers apart by the whole pair.
constexpr TouchSource First{1, 10};
constexpr TouchSource Second{1, 11};
constexpr TouchSource Third{1, 12};

using TouchControllerTest = TestSupport::InputControllerTest<Game::Controllers::Input::TouchController>;
using Feed = TestSupport::InputFeed;

Feed Down(TouchSource finger, float x, float y) { return [=](Input& in) { in.FingerDown(finger, {x, y}); }; }
Feed Move(TouchSource finger, float x, float y) { return [=](Input& in) { in.FingerMove(finger, {x, y}); }; }
Feed Up(TouchSource finger, float x, float y) { return [=](Input& in) { in.FingerUp(finger, {x, y}); }; }

class TouchGestureTest : public TouchControllerTest, public ::testing::WithParamInterface<TestSupport::InputScript> {};

TEST_P(TouchGestureTest, ReportsTheFirstFingersGesture) {
    EXPECT_EQ(Play(GetParam().frames), GetParam().expected);
}

// Moves within one frame are merged: after (40, 60), the moves to (45, 61) and (50, 65) give one
// Moved with delta (10, 5). A resting finger reports nothing, unlike a held mouse button. Once the
// first finger lifts, one that is still down does not take over, and a third landing beside it
// starts nothing either. A cancelled touch gets no Ended, so listeners may see two Began in a row.
INSTANTIATE_TEST_SUITE_P(
    Gestures, TouchGestureTest,
    ::testing::Values(
        Script{"DragInPixels",
                {Down(First, 10, 20), Move(First, 40, 60), NoInput, Together(Move(First, 45, 61), Move(First, 50, 65)),
                 Up(First, 50, 65)},
                {Began(10, 20), Moved(40, 60, 30, 40), Moved(50, 65, 10, 5), Ended(50, 65)}},
        Script{"TapBetweenTwoFramesBeginsAndEnds",
                {Together(Down(First, 5, 6), Up(First, 5, 6)), NoInput},
                {Began(5, 6), Ended(5, 6)}},
        Script{"SecondFingerIsIgnored",
                {Down(First, 10, 10), Down(Second, 300, 300), Move(Second, 310, 320), Move(First, 20, 10),
                 Up(Second, 310, 320), Up(First, 20, 10)},
                {Began(10, 10), Moved(20, 10, 10, 0), Ended(20, 10)}},
        Script{"LiftingTheFirstFingerEndsTheGestureForGood",
                {Down(First, 10, 10), Down(Second, 300, 300), Up(First, 10, 10), Move(Second, 310, 300),
                 Down(Third, 50, 50), Up(Second, 310, 300), Move(Third, 60, 50), Up(Third, 60, 50)},
                {Began(10, 10), Ended(10, 10)}},
        Script{"CancelledTouchReportsNothingAndTheNextFingerBegins",
                {Down(First, 10, 10), [](Input& in) { in.FingerCancel(First); }, NoInput, Down(Second, 30, 40),
                 Move(Second, 35, 40)},
                {Began(10, 10), Began(30, 40), Moved(35, 40, 5, 0)}}),
    TestSupport::ScriptName);

// The device host makes the left mouse button the first finger.
TEST_F(TouchControllerTest, TheMouseActsAsTheFirstFingerInTheDeviceHost) {
    // Has to be switched on before the button goes down, since the press is what becomes the
    // finger.
    input.SetMouseActsAsTouch(true);
    const std::vector<Heard> heard = Play({
        [](Input& in) {
            in.MouseMove({100, 200});
            in.MouseButtonDown(Platform::MouseButton::Left);
        },
        [](Input& in) { in.MouseMove({130, 180}); },
        [](Input& in) { in.MouseButtonUp(Platform::MouseButton::Left); },
    });
    // The button release carries no position of its own, so Ended repeats the pointer's last
    // place, (130, 180).
    EXPECT_EQ(heard, (std::vector<Heard>{Began(100, 200), Moved(130, 180, 30, -20), Ended(130, 180)}));
}

TEST_F(TouchControllerTest, SteadyDraggingAllocatesNothing) {
    Step(Down(First, 0, 0));
    // The first Down and Move happen outside the counted scope, so whatever they set up is not
    // charged to the steady drag.
    Step(Move(First, 1, 0));
    events.Take();

    const TestSupport::AllocationScope allocations;
    // Starts at 2 because the finger is already at x 1; every frame therefore moves it by one
    // pixel and is not a resting frame.
    for (int frame = 2; frame < 30; ++frame) {
        input.BeginFrame();
        input.FingerMove(First, {static_cast<float>(frame), 0});
        Frame();
    }
    EXPECT_EQ(allocations.Count(), 0u);
    // Frames 2 to 29 are 28 frames with one Moved in each, which shows that the drag was being
    // reported while allocations were counted.
    EXPECT_EQ(events.heard.size(), 28u);
}

} // namespace
