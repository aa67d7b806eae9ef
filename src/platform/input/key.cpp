/*
 * Gives keys and touch phases their names as text. Keys are looked up in a table indexed by the
 * enum value, phases through a switch, and a value outside either enum comes back as "Unknown"
 * instead of failing.
 */
#include "platform/input/key.h"

#include <array>

#include "platform/input/touch.h"

namespace Platform {

namespace {

constexpr std::array<std::string_view, KeyCount> KeyNames = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "Comma", "Period",
    "Slash", "BackQuote",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8",
    "Keypad9", "KeypadEnter", "KeypadPlus", "KeypadMinus",
};

// The array has KeyCount slots, so a missing name leaves an empty last entry and fails here, while
// one too many does not compile. A new key must take the same place in the enum and in the table.
static_assert(KeyNames.back() == "KeypadMinus", "every key has its name, in the order of the enum");

} // namespace

std::string_view ToString(Key key) {
    auto index = static_cast<std::size_t>(key);
    return index < KeyNames.size() ? KeyNames[index] : "Unknown";
}

std::string_view ToString(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
    }
    return "Unknown";
}

} // namespace Platform
