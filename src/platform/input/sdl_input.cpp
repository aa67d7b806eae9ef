/*
 * Translates SDL events into calls on Input. FeedSdlEvent() picks the handler by event type, drops
 * synthetic events and presses that a tool window has captured, and converts positions to pixels
 * from the bottom left. That conversion uses the screen size stored in Input, so the size must be
 * set before pointer events are fed. A true result means the event was an input event, even if it
 * was dropped.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include <optional>

namespace Platform {

namespace {

std::optional<MouseButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_X1: return MouseButton::X1;
    case SDL_BUTTON_X2: return MouseButton::X2;
    default: return std::nullopt;
    }
}

// SDL's window coordinates start at the top left; the engine's at the bottom left.
Vector2 FromWindow(const Input& input, float x, float y) { return {x, input.screenSize().y - y}; }

// SDL gives finger positions normalised to the window, from the top left.
Vector2 FromNormalised(const Input& input, float x, float y) {
    // In an 800 by 600 window, (0.25, 0.1) becomes (200, 540).
    return {x * input.screenSize().x, (1.0f - y) * input.screenSize().y};
}

bool FeedFinger(Input& input, const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return true; // a synthetic touch made from the mouse
    TouchSource source{finger.touchId, finger.fingerId};
    Vector2 position = FromNormalised(input, finger.x, finger.y);
    if (type == SDL_FINGERDOWN) input.FingerDown(source, position);
    else if (type == SDL_FINGERMOTION) input.FingerMove(source, position);
    else input.FingerUp(source, position);
    return true;
}

bool FeedWindowEvent(Input& input, const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        input.SetScreenSize({static_cast<float>(window.data1), static_cast<float>(window.data2)});
        return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input.ReleaseAll();
        return true;
    default:
        return false;
    }
}

} // namespace

void ConfigureSdlInputHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool FeedSdlEvent(Input& input, const SDL_Event& event, ToolCapture capture) {
    switch (event.type) {
    case SDL_FINGERDOWN:
        // Only the down is withheld. Motion and up still go through: they finish a finger the game
        // already has, and Input ignores them for a finger whose down it never got.
        if (capture.pointer) return true;
        return FeedFinger(input, event.tfinger, event.type);
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return FeedFinger(input, event.tfinger, event.type);
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
        input.MouseMove(FromWindow(input, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return true;
        if (event.type == SDL_MOUSEBUTTONDOWN && capture.pointer) return true;
        std::optional<MouseButton> button = ButtonFromSdl(event.button.button);
        // A button the engine has no name for is still an input event, so it is consumed without
        // effect.
        if (!button) return true;
        // The press happens where the button event says, even without a motion event before it.
        input.MouseMove(FromWindow(input, static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        if (event.type == SDL_MOUSEBUTTONDOWN) input.MouseButtonDown(*button);
        else input.MouseButtonUp(*button);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID || capture.pointer) return true;
        // SDL negates the steps when the system reports flipped scrolling; this turns them back,
        // so a flipped -1 counts as +1.
        float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.MouseWheel({event.wheel.preciseX * direction, event.wheel.preciseY * direction});
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Repeats would otherwise look like a fresh press when the first down went to a tool
        // window, or when ReleaseAll() let go of a key that is still physically held.
        if (event.key.repeat != 0) return true;
        // The matching up is not withheld; for a key that is not held it changes nothing.
        if (event.type == SDL_KEYDOWN && capture.keyboard) return true;
        // Unnamed keys become Key::Unknown, which KeyDown() and KeyUp() ignore.
        Key key = KeyFromSdl(event.key.keysym.sym);
        if (event.type == SDL_KEYDOWN) input.KeyDown(key);
        else input.KeyUp(key);
        return true;
    }
    case SDL_WINDOWEVENT:
        return FeedWindowEvent(input, event.window);
    default:
        return false;
    }
}

} // namespace Platform
