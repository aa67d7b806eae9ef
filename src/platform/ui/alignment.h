#pragma once

#include "platform/math/vector2.h"

namespace Platform::Ui {

/// Where content sits in a rectangle: a text's lines, a layout group's block of children.
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// The share of the free width left of the content and of the free height above it
/// (0, 0.5 or 1 each).
constexpr Vector2 FreeSpaceFractions(Alignment alignment) {
    constexpr int PerRow = 3;
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % PerRow) * 0.5f, static_cast<float>(index / PerRow) * 0.5f};
}

} // namespace Platform::Ui
