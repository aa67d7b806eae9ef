#pragma once

#include "platform/math/vector2.h"

namespace Platform {

/// A rectangle on the screen in pixels from the bottom left.
struct ScreenRect {
    Vector2 position;
    Vector2 size;

    constexpr bool operator==(const ScreenRect&) const = default;
};

/// How far the usable part of the screen stays away from each edge, in pixels.
struct SafeAreaInsets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

} // namespace Platform
