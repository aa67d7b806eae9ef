#pragma once
// What alpha animations work on: anything with an alpha to read and replace — a UI canvas
// group, an image, a sprite, a renderer's material, a text label. The UI and renderer types
// satisfy it with two members (or a thin adapter); replacing the alpha of a coloured target
// keeps its red, green and blue.

#include <concepts>

#include "platform/math/color.h"

namespace Tavix::Animation {

template <class T>
concept AlphaTarget = requires(T& target, const T& constTarget, float alpha) {
    { constTarget.GetAlpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
};

/// A line or trail: a colour at its start and one at its end.
template <class T>
concept StartEndColorTarget = requires(T& target, const T& constTarget, Platform::Color color) {
    { constTarget.GetStartColor() } -> std::convertible_to<Platform::Color>;
    { constTarget.GetEndColor() } -> std::convertible_to<Platform::Color>;
    target.SetStartColor(color);
    target.SetEndColor(color);
};

} // namespace Tavix::Animation
