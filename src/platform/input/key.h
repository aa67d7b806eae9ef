#pragma once
// Keyboard keys and mouse buttons as the engine names them. Keys are identified by the symbol
// the user's layout gives them (SDL key codes), so A is the key that types "a". The mapping from
// SDL lives in sdl_key_map.cpp alone.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Platform {

enum class Key : std::uint8_t {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash,
    BackQuote,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus,
};

inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::KeypadMinus) + 1;

enum class MouseButton : std::uint8_t { Left, Right, Middle, X1, X2 };

inline constexpr std::size_t MouseButtonCount = static_cast<std::size_t>(MouseButton::X2) + 1;

/// The key's name as written in messages and settings ("A", "Alpha1", "F5", "LeftArrow").
std::string_view ToString(Key key);

} // namespace Platform
