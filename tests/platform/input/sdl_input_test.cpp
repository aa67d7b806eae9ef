/*
 * Checks the step from SDL events to Input. The tests build events by hand and pass them to
 * FeedSdlEvent, so no window is opened, then read the outcome from the fixture's Input. The cases
 * cover coordinates, events SDL makes up itself, presses taken by tool windows, and loss of focus.
 * FeedSdlEvent returns false for a quit event, which is how its caller learns to stop.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/input/sdl_input.h"

namespace {

using namespace Platform;

constexpr Sint32 WindowWidth = 540;
constexpr Sint32 WindowHeight = 960;

class SdlInputTest : public ::testing::Test {
protected:
    // The window size must arrive first, because finger positions are scaled by it and y is
    // flipped with its height. BeginFrame then opens the frame that the test's events fall into.
    SdlInputTest() {
        SDL_Event resize{};
        resize.type = SDL_WINDOWEVENT;
        resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        resize.window.data1 = WindowWidth;
        resize.window.data2 = WindowHeight;
        FeedSdlEvent(input, resize);
        input.BeginFrame();
    }

    Input input;
};

// x and y are window coordinates counted from the top left. The which field names the mouse, or
// marks a click that SDL made from a touch.
SDL_Event ButtonEvent(Uint32 type, Uint32 which, Sint32 x, Sint32 y) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event FingerEvent(Uint32 type, SDL_TouchID device, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = 4;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A nonzero repeat marks a key event produced by holding the key down.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

TEST(SdlKeyMap, MapsTheKeysTheGameNames) {
    // A key without a counterpart, such as Caps Lock, becomes Key::Unknown.
    struct Case {
        SDL_Keycode sdl;
        Key key;
    } cases[] = {
        {SDLK_a, Key::A}, {SDLK_w, Key::W}, {SDLK_z, Key::Z}, {SDLK_0, Key::Alpha0}, {SDLK_2, Key::Alpha2},
        {SDLK_F1, Key::F1}, {SDLK_F5, Key::F5}, {SDLK_F12, Key::F12}, {SDLK_KP_0, Key::Keypad0}, {SDLK_KP_9, Key::Keypad9},
        {SDLK_LEFT, Key::LeftArrow}, {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKQUOTE, Key::BackQuote},
        {SDLK_CAPSLOCK, Key::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl) << " -> " << ToString(c.key);
}

TEST_F(SdlInputTest, WindowCoordinatesBecomePixelsFromTheBottomLeft) {
    // y is turned over: 960 - 200 = 760.
    SDL_Event down = ButtonEvent(SDL_MOUSEBUTTONDOWN, 0, 100, 200);
    EXPECT_TRUE(FeedSdlEvent(input, down));
    EXPECT_EQ(input.mousePosition(), (Vector2{100, 760}));
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));

    // x is 0.5 * 540 = 270 and y is 960 - 0.25 * 960 = 720. The count of 1 also shows that the
    // mouse press above made no touch.
    FeedSdlEvent(input, FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.25f));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{270, 720}));
}

TEST_F(SdlInputTest, SyntheticEventsAndKeyRepeatsAreNotSeenTwice) {
    // SDL can send a made-up event beside the real one. Taking both would count one press twice.
    FeedSdlEvent(input, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 10, 10)); // a touch made into a click
    FeedSdlEvent(input, FingerEvent(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0.1f, 0.1f));       // a click made into a touch
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
    EXPECT_EQ(input.touchCount(), 0);

    FeedSdlEvent(input, KeyEvent(SDL_KEYDOWN, SDLK_d));
    // Ends the frame of the first press, which would otherwise still make GetKeyDown true below.
    input.BeginFrame();
    FeedSdlEvent(input, KeyEvent(SDL_KEYDOWN, SDLK_d, 1));
    EXPECT_FALSE(input.GetKeyDown(Key::D)) << "a held key repeating is no new press";
    EXPECT_TRUE(input.GetKey(Key::D));
    FeedSdlEvent(input, KeyEvent(SDL_KEYUP, SDLK_d));
    EXPECT_TRUE(input.GetKeyUp(Key::D));
}

TEST_F(SdlInputTest, PressesTheToolWindowsTakeDoNotReachTheGameButReleasesDo) {
    FeedSdlEvent(input, KeyEvent(SDL_KEYDOWN, SDLK_a));
    const ToolCapture tools{true, true};
    FeedSdlEvent(input, ButtonEvent(SDL_MOUSEBUTTONDOWN, 0, 10, 10), tools);
    FeedSdlEvent(input, FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f), tools);
    FeedSdlEvent(input, KeyEvent(SDL_KEYDOWN, SDLK_w), tools);
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.GetKey(Key::W));

    // A release in the frame of its press is reported a frame late, so a new frame is needed to
    // see it at once.
    input.BeginFrame();
    FeedSdlEvent(input, KeyEvent(SDL_KEYUP, SDLK_a), tools);
    EXPECT_TRUE(input.GetKeyUp(Key::A)) << "a key held before the tools took the keyboard is released";
}

TEST_F(SdlInputTest, LosingFocusReleasesWhatIsHeld) {
    FeedSdlEvent(input, KeyEvent(SDL_KEYDOWN, SDLK_a));
    FeedSdlEvent(input, FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    // The key and the finger must be older than this frame for their release and cancel to show
    // immediately.
    input.BeginFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(FeedSdlEvent(input, focus));
    EXPECT_TRUE(input.GetKeyUp(Key::A));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(FeedSdlEvent(input, quit));
}

} // namespace
