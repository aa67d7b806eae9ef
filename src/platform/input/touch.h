#pragma once
// One finger on the screen as the input state reports it for the current frame.

#include <string_view>

#include "platform/math/vector2.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

std::string_view ToString(TouchPhase phase);

struct Touch {
    /// Small and stable while the finger stays down: the lowest number no other current finger
    /// has, so the first finger is 0. Numbers are reused after a finger is lifted.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the bottom left of the window.
    Vector2 position;
    /// Movement since the position reported in the previous frame; zero when it began.
    Vector2 deltaPosition;
};

} // namespace Platform
