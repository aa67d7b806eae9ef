#pragma once
// The seam between SDL's event queue and the engine's input state.
//
// Host order in the loop's input phase: Input::BeginFrame(), then every SDL_PollEvent result
// goes to FeedSdlEvent (and, for the tools, to ImGui's SDL backend), then the UI event system
// reads the frame's state.
//
// No press is seen twice: SDL can turn each touch into a synthetic mouse event and each mouse
// press into a synthetic touch. ConfigureSdlInputHints() switches both off
// (SDL_HINT_TOUCH_MOUSE_EVENTS = "0", SDL_HINT_MOUSE_TOUCH_EVENTS = "0") and must run before
// SDL_Init; FeedSdlEvent also drops any synthetic event that still arrives (mouse events from
// SDL_TOUCH_MOUSEID, touches from SDL_MOUSE_TOUCHID). The device host gets its mouse-as-finger
// from Input::SetMouseActsAsTouch instead, which works the same on every platform.

#include <SDL_keycode.h>

#include "platform/input/input.h"

union SDL_Event;

namespace Platform {

/// Sets the SDL hints above. Call once, before SDL_Init.
void ConfigureSdlInputHints();

/// What the tool windows take this frame (ImGui's io.WantCaptureMouse and
/// io.WantCaptureKeyboard): their presses do not reach the game. Releases always do, so
/// nothing stays held.
struct ToolCapture {
    bool pointer = false;
    bool keyboard = false;
};

/// Applies one SDL event to the input state: fingers, mouse motion, buttons and wheel, keys
/// (repeats ignored), the window's size changes and its loss of focus (which releases
/// everything). Returns false for events that are not input.
bool FeedSdlEvent(Input& input, const SDL_Event& event, ToolCapture capture = {});

/// The engine key for an SDL key code; Key::Unknown for keys the engine does not name.
Key KeyFromSdl(SDL_Keycode keycode);

} // namespace Platform
