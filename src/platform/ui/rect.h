#pragma once

#include <algorithm>

#include "platform/math/vector2.h"

namespace Platform::Ui {

/// An axis-aligned rectangle, y up: `min` is the lower left corner.
struct Rect {
    Vector2 min;
    Vector2 size;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr Vector2 max() const { return min + size; }
    constexpr Vector2 center() const { return min + size * 0.5f; }
    constexpr float width() const { return size.x; }
    constexpr float height() const { return size.y; }
    /// The point at `normalised` (0..1 on each axis, from the lower left).
    constexpr Vector2 PointAt(Vector2 normalised) const { return min + Vector2::Scale(size, normalised); }
    /// Edges included, so a point on the border of two touching rectangles is in both.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    /// The common part, empty (zero size) when they do not overlap.
    static Rect Intersection(const Rect& a, const Rect& b) {
        Vector2 low{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
        Vector2 high{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
        return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Platform::Ui
