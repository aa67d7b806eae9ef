/*
 * Builds the routines that animate a shared FloatValue. Both public functions forward to Tweening
 * and differ only in the clamping mode and the name used in the error; FrameTween then drives the
 * two callbacks built there.
 */
#include "framework/tweens/float_value_extensions.h"

#include <string>
#include <utility>

#include "framework/core/tavix_exception.h"
#include "framework/tweens/frame_tween.h"

namespace Tavix::Animation::FloatValueExtensions {

namespace {

Platform::Routine Tweening(std::shared_ptr<FloatValue> value, float startValue, float endValue, float time,
                           CurveFunction curve, Detail::Progress progress, const char* operation) {
    // Tweening is a plain function, not a coroutine, so a null value throws at the call rather
    // than when the routine first runs.
    if (!value)
        throw TavixException(std::string("FloatValueExtensions.") + operation +
                             " was given no FloatValue; pass the shared value to animate.");
    // Taken before the pointer is moved into the apply callback. The start callback can use this
    // reference because the apply callback, kept in the same coroutine frame, owns the value.
    FloatValue& target = *value;
    return Detail::FrameTween(
        time, TweenClock::Unscaled, progress,
        [value = std::move(value), startValue, endValue, curve = std::move(curve)](float r) {
            // Unclamped, the curve can receive a ratio above 1; without a curve, 0 to 10 at 1.02
            // gives 10.2.
            const float shaped = curve ? curve(r) : r;
            value->Value = startValue + shaped * (endValue - startValue);
        },
        [&target, startValue] { target.Value = startValue; });
}

} // namespace

Platform::Routine TweenValue(std::shared_ptr<FloatValue> value, float startValue, float endValue, float time,
                             CurveFunction curve) {
    return Tweening(std::move(value), startValue, endValue, time, std::move(curve), Detail::Progress::Unclamped,
                    "TweenValue");
}

Platform::Routine TweenValueClamped(std::shared_ptr<FloatValue> value, float startValue, float endValue,
                                    float time, CurveFunction curve) {
    return Tweening(std::move(value), startValue, endValue, time, std::move(curve), Detail::Progress::Clamped,
                    "TweenValueClamped");
}

} // namespace Tavix::Animation::FloatValueExtensions
