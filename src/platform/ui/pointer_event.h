#pragma once

#include <cstdint>

#include "platform/math/vector2.h"

namespace Platform::Ui {

/// One pointer (a finger, or the mouse where it is not a finger) as a widget sees it.
/// Positions are screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    /// Where the pointer went down.
    Vector2 pressPosition;
    /// Movement since the previous event of this pointer.
    Vector2 delta;
};

/// The kinds of pointer events a widget takes; the event system routes each kind to the
/// nearest widget (on the hit node or above it) that takes it.
enum class PointerEvents : std::uint8_t {
    None = 0,
    Press = 1 << 0, // down, up and click
    Drag = 1 << 1,  // begin drag, drag, end drag
    Hover = 1 << 2, // enter and exit
};

constexpr PointerEvents operator|(PointerEvents a, PointerEvents b) {
    return static_cast<PointerEvents>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Has(PointerEvents set, PointerEvents kind) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(kind)) != 0;
}

} // namespace Platform::Ui
