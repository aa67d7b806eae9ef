// The one place where SDL key codes become engine keys.

#include <SDL_keycode.h>

#include "platform/input/sdl_input.h"

namespace Platform {

namespace {

// Maps a run of consecutive codes onto a run of consecutive enum values: for SDLK_d, the distance
// from SDLK_a is 3, and Key::A plus 3 is Key::D. It checks no range, so the caller must do that
// first, and both runs must have the same order.
template <class T>
Key Offset(Key first, T from, T value) {
    return static_cast<Key>(static_cast<int>(first) + static_cast<int>(value - from));
}

} // namespace

Key KeyFromSdl(SDL_Keycode keycode) {
    // Both codes must have the same type for T to be deduced, hence the conversion to SDL_Keycode
    // in these calls.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return Offset(Key::A, SDL_Keycode{SDLK_a}, keycode);
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return Offset(Key::Alpha0, SDL_Keycode{SDLK_0}, keycode);
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return Offset(Key::F1, SDL_Keycode{SDLK_F1}, keycode);
    // SDL places keypad 0 after keypad 9, while the enum has it before 1, so the run starts at 1
    // and the switch handles 0.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) return Offset(Key::Keypad1, SDL_Keycode{SDLK_KP_1}, keycode);
    // The remaining codes are matched one by one, because their order in SDL differs from the
    // enum's. A key added to the enum stays Unknown until it gets a case here.
    switch (keycode) {
    case SDLK_KP_0: return Key::Keypad0;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_KP_PLUS: return Key::KeypadPlus;
    case SDLK_KP_MINUS: return Key::KeypadMinus;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_LEFTBRACKET: return Key::LeftBracket;
    case SDLK_RIGHTBRACKET: return Key::RightBracket;
    case SDLK_BACKSLASH: return Key::Backslash;
    case SDLK_SEMICOLON: return Key::Semicolon;
    case SDLK_QUOTE: return Key::Quote;
    case SDLK_COMMA: return Key::Comma;
    case SDLK_PERIOD: return Key::Period;
    case SDLK_SLASH: return Key::Slash;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    default: return Key::Unknown;
    }
}

} // namespace Platform
