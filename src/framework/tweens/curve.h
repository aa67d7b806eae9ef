#pragma once
// A designer-edited value curve: anything evaluated at a position, such as the engine's
// animation curves. Tweens copy the curve when they are created.

#include <concepts>

namespace Tavix::Animation {

template <class C>
concept EvaluatedCurve = std::copy_constructible<C> && requires(const C& curve, float position) {
    { curve.Evaluate(position) } -> std::convertible_to<float>;
};

/// The curve as a function of progress.
template <EvaluatedCurve Curve>
auto CurveAsFunction(const Curve& curve) {
    return [curve](float position) { return static_cast<float>(curve.Evaluate(position)); };
}

} // namespace Tavix::Animation
