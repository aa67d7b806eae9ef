#pragma once
// Animations of a shared FloatValue on real time. Each sets the value to startValue when it
// starts, then each frame (the first in the frame it starts) moves it by the elapsed share of
// `time`, until that share reaches 1:
// - TweenValue does not clamp the share, so the last frame can carry the value a little past
//   endValue (a frame ending at 1.02 s of a 1 s tween leaves it 2 % beyond);
// - TweenValueClamped clamps it, so the value ends exactly at the curve's value at 1.
// With a curve the share is passed through it first. A time of 0 or less applies the end at
// once. The value is shared with the sequence, so it stays alive while the sequence runs.

#include <functional>
#include <memory>

#include "framework/tweens/curve.h"
#include "framework/values/float_value.h"
#include "platform/sequences/routine.h"

namespace Tavix::Animation::FloatValueExtensions {

using Plugins::Tavix::DataTypes::FloatValue;
using CurveFunction = std::function<float(float ratio)>;

/// `curve` may be empty (a straight line).
Platform::Routine TweenValue(std::shared_ptr<FloatValue> value, float startValue, float endValue, float time,
                             CurveFunction curve = {});
Platform::Routine TweenValueClamped(std::shared_ptr<FloatValue> value, float startValue, float endValue,
                                    float time, CurveFunction curve = {});

template <EvaluatedCurve Curve>
Platform::Routine TweenValue(std::shared_ptr<FloatValue> value, float startValue, float endValue, float time,
                             const Curve& curve) {
    return TweenValue(std::move(value), startValue, endValue, time, CurveFunction(CurveAsFunction(curve)));
}
template <EvaluatedCurve Curve>
Platform::Routine TweenValueClamped(std::shared_ptr<FloatValue> value, float startValue, float endValue,
                                    float time, const Curve& curve) {
    return TweenValueClamped(std::move(value), startValue, endValue, time,
                             CurveFunction(CurveAsFunction(curve)));
}

} // namespace Tavix::Animation::FloatValueExtensions
