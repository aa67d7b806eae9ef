/*
 * Feeds raw finger, mouse, key and wheel events to Input and checks what a game would read in each
 * frame. The order is the same throughout: BeginFrame moves the state on from the previous frame,
 * then events arrive, then the state is read. Touch tests are scripts of frames played by
 * RunFrames on a fresh Input, so no state passes from one script to the next. A recurring rule is
 * that a press and its release are reported in different frames, even when both arrive in one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/input/input.h"

namespace {

using namespace Platform;

// The sources differ in their second number alone, and Input must keep them apart. The fingerId it
// reports is a small number of its own: the first finger down gets 0, not 10.
constexpr TouchSource FingerA{1, 10};
constexpr TouchSource FingerB{1, 11};
constexpr TouchSource FingerC{1, 12};

// What one touch should look like in one frame; delta is the movement since the position reported
// in the frame before.
struct Reported {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

// An empty feed stands for a frame without events. The expected touches are listed in the order of
// GetTouch's index, which need not be the order of their ids.
struct Frame {
    std::function<void(Input&)> feed;
    std::vector<Reported> expected;
};

// Plays one script from a new Input. The label and frame number go into the failure text, since
// many scripts share these checks.
void RunFrames(const char* label, const std::vector<Frame>& frames) {
    Input input;
    input.SetScreenSize({540, 960});
    for (std::size_t f = 0; f < frames.size(); ++f) {
        input.BeginFrame();
        if (frames[f].feed) frames[f].feed(input);
        const std::vector<Reported>& expected = frames[f].expected;
        // Must stop on a mismatch, because GetTouch throws for an index past the count. ASSERT
        // returns from this helper alone, so the test's next script still runs.
        ASSERT_EQ(input.touchCount(), static_cast<int>(expected.size())) << label << ", frame " << f;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Touch& touch = input.GetTouch(static_cast<int>(i));
            EXPECT_EQ(touch.fingerId, expected[i].fingerId) << label << ", frame " << f;
            EXPECT_EQ(touch.phase, expected[i].phase) << label << ", frame " << f << ": " << ToString(touch.phase);
            EXPECT_EQ(touch.position, expected[i].position) << label << ", frame " << f;
            EXPECT_EQ(touch.deltaPosition, expected[i].delta) << label << ", frame " << f;
        }
    }
}

using P = TouchPhase;

TEST(Input, TouchPhasesFollowTheFedEvents) {
    // Two moves in one frame become one: from {15, 10} through {20, 20} to {25, 20} gives a delta
    // of {10, 10}. The release carries its own last movement, {1, 0}, and the touch is gone a
    // frame later.
    RunFrames("one finger", {
        {[](Input& in) { in.FingerDown(FingerA, {10, 10}); }, {{0, P::Began, {10, 10}, {0, 0}}}},
        {[](Input& in) { in.FingerMove(FingerA, {15, 10}); }, {{0, P::Moved, {15, 10}, {5, 0}}}},
        {nullptr, {{0, P::Stationary, {15, 10}, {0, 0}}}},
        {[](Input& in) { in.FingerMove(FingerA, {20, 20}); in.FingerMove(FingerA, {25, 20}); },
         {{0, P::Moved, {25, 20}, {10, 10}}}},
        {[](Input& in) { in.FingerUp(FingerA, {26, 20}); }, {{0, P::Ended, {26, 20}, {1, 0}}}},
        {nullptr, {}},
    });
    // Began takes the whole first frame at the place of the press. The move and release wait for
    // the next frame, which reports Ended at {8, 5} with their combined delta of 8 - 5 = 3.
    RunFrames("a tap between two frames", {
        {[](Input& in) { in.FingerDown(FingerA, {5, 5}); in.FingerMove(FingerA, {7, 5}); in.FingerUp(FingerA, {8, 5}); },
         {{0, P::Began, {5, 5}, {0, 0}}}},
        {nullptr, {{0, P::Ended, {8, 5}, {3, 0}}}},
        {nullptr, {}},
    });
    RunFrames("movement in the frame it began", {
        {[](Input& in) { in.FingerDown(FingerA, {0, 0}); in.FingerMove(FingerA, {4, 3}); }, {{0, P::Began, {0, 0}, {0, 0}}}},
        {nullptr, {{0, P::Moved, {4, 3}, {4, 3}}}},
        {nullptr, {{0, P::Stationary, {4, 3}, {0, 0}}}},
    });
    // A canceled finger keeps its last position for the Canceled frame. A late move from it
    // afterwards is ignored and starts no new touch.
    RunFrames("two fingers", {
        {[](Input& in) { in.FingerDown(FingerA, {1, 1}); }, {{0, P::Began, {1, 1}, {0, 0}}}},
        {[](Input& in) { in.FingerDown(FingerB, {2, 2}); }, {{0, P::Stationary, {1, 1}, {0, 0}}, {1, P::Began, {2, 2}, {0, 0}}}},
        {[](Input& in) { in.FingerUp(FingerA, {1, 1}); }, {{0, P::Ended, {1, 1}, {0, 0}}, {1, P::Stationary, {2, 2}, {0, 0}}}},
        // The second finger becomes the first touch but keeps its id; a new finger takes the free 0.
        {[](Input& in) { in.FingerDown(FingerC, {3, 3}); }, {{1, P::Stationary, {2, 2}, {0, 0}}, {0, P::Began, {3, 3}, {0, 0}}}},
        {[](Input& in) { in.FingerCancel(FingerB); }, {{1, P::Canceled, {2, 2}, {0, 0}}, {0, P::Stationary, {3, 3}, {0, 0}}}},
        {[](Input& in) { in.FingerMove(FingerB, {9, 9}); }, {{0, P::Stationary, {3, 3}, {0, 0}}}},
    });
}

TEST(Input, TheMouseActsAsTheFirstFingerInTheDeviceHost) {
    // The touch begins where the mouse was last moved to, and the left button alone starts and
    // ends it: pressing the right one leaves it Stationary.
    RunFrames("mouse drag", {
        {[](Input& in) { in.SetMouseActsAsTouch(true); in.MouseMove({100, 100}); in.MouseButtonDown(MouseButton::Left); },
         {{0, P::Began, {100, 100}, {0, 0}}}},
        {[](Input& in) { in.MouseMove({120, 100}); }, {{0, P::Moved, {120, 100}, {20, 0}}}},
        {[](Input& in) { in.MouseButtonDown(MouseButton::Right); }, {{0, P::Stationary, {120, 100}, {0, 0}}}},
        {[](Input& in) { in.MouseButtonUp(MouseButton::Left); }, {{0, P::Ended, {120, 100}, {0, 0}}}},
        {[](Input& in) { in.MouseMove({300, 300}); }, {}}, // moving without the button is no touch
    });
    // Switching the setting off cancels the running touch, so the game is not left with a finger
    // that stays down. Later clicks create no touch.
    RunFrames("switched off while pressed", {
        {[](Input& in) { in.SetMouseActsAsTouch(true); in.MouseButtonDown(MouseButton::Left); }, {{0, P::Began, {0, 0}, {0, 0}}}},
        {[](Input& in) { in.SetMouseActsAsTouch(false); }, {{0, P::Canceled, {0, 0}, {0, 0}}}},
        {[](Input& in) { in.MouseButtonUp(MouseButton::Left); in.MouseButtonDown(MouseButton::Left); }, {}},
    });

    Input input;
    input.BeginFrame();
    input.MouseButtonDown(MouseButton::Left);
    EXPECT_EQ(input.touchCount(), 0) << "off by default (the editor host)";
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
}

TEST(Input, KeysAndButtonsAreDownInOneFrameAndUpInALaterOne) {
    struct Expected {
        bool down, held, up;
    };
    // The two lists run in parallel, one entry per frame, so expected must be at least as long as
    // frames. In the second case the key goes up before the frame ends, yet it reads as held for
    // that frame and its release is reported in the next. ReleaseAll gives a held key an ordinary
    // release.
    struct Case {
        const char* label;
        std::vector<std::function<void(Input&)>> frames;
        std::vector<Expected> expected;
    } cases[] = {
        {"held over frames",
         {[](Input& in) { in.KeyDown(Key::A); }, nullptr, [](Input& in) { in.KeyUp(Key::A); }, nullptr},
         {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}},
        {"pressed and released between two frames",
         {[](Input& in) { in.KeyDown(Key::A); in.KeyUp(Key::A); }, nullptr, nullptr},
         {{true, true, false}, {false, false, true}, {false, false, false}}},
        {"focus lost while held",
         {[](Input& in) { in.KeyDown(Key::A); }, [](Input& in) { in.ReleaseAll(); }, nullptr},
         {{true, true, false}, {false, false, true}, {false, false, false}}},
    };
    for (const Case& c : cases) {
        Input input;
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            input.BeginFrame();
            if (c.frames[f]) c.frames[f](input);
            EXPECT_EQ(input.GetKeyDown(Key::A), c.expected[f].down) << c.label << ", frame " << f;
            EXPECT_EQ(input.GetKey(Key::A), c.expected[f].held) << c.label << ", frame " << f;
            EXPECT_EQ(input.GetKeyUp(Key::A), c.expected[f].up) << c.label << ", frame " << f;
        }
    }

    // Mouse buttons follow the same rule of a delayed release. Neither a mouse button nor
    // Key::Unknown counts for anyKeyDown.
    Input input;
    input.BeginFrame();
    input.MouseButtonDown(MouseButton::Right);
    input.MouseButtonUp(MouseButton::Right);
    input.KeyDown(Key::Unknown);
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
    EXPECT_FALSE(input.GetMouseButtonUp(MouseButton::Right));
    EXPECT_FALSE(input.anyKeyDown());
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Right));
}

TEST(Input, TheWheelCountsTheStepsOfOneFrame) {
    Input input;
    input.BeginFrame();
    input.MouseWheel({0, 1});
    input.MouseWheel({0, 2});
    // The steps add up within the frame, 1 + 2 = 3, and BeginFrame clears them. The extra
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(input.mouseScrollDelta(), (Vector2{0, 3}));
    input.BeginFrame();
    EXPECT_EQ(input.mouseScrollDelta(), Vector2::zero());
}

TEST(Input, TheSafeAreaIsTheWindowLessItsInsets) {
    Input input;
    input.SetScreenSize({1080, 2340});
    EXPECT_EQ(input.safeArea(), (ScreenRect{{0, 0}, {1080, 2340}}));
    // The insets are left, right, top and bottom, and y counts from the bottom. The width is 1080
    // - 10 - 20 = 1050, the height 2340 - 120 - 60 = 2160, and the corner is {10, 60}.
    input.SetSafeAreaInsets({10, 20, 120, 60});
    EXPECT_EQ(input.safeArea(), (ScreenRect{{10, 60}, {1050, 2160}}));
    // 1080 - 800 - 800 would be -520, so the width is held at 0.
    input.SetSafeAreaInsets({800, 800, 0, 0});
    EXPECT_EQ(input.safeArea().size.x, 0.0f) << "never negative";
}

TEST(Input, ATouchOutsideTheFrameIsAClearError) {
    Input input;
    EXPECT_THROW(input.GetTouch(0), std::out_of_range);
}

} // namespace
