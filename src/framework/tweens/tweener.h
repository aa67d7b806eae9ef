#pragma once
// Timed animations as sequences: each operation returns a Platform::Routine that does nothing
// until a SequenceRunner starts it (or another sequence awaits it), then hands the progress of
// its duration to a callback once per frame (frame_tween.h has the frame loop). The first call
// comes in the frame the sequence starts; the last one gets exactly 1; a duration of 0 or less
// calls once with 1 at start and ends. Stopping the sequence leaves the value where the last
// frame put it. The Unscaled forms follow real time and keep running in slow motion or at a
// time scale of 0.
//
// Empty callbacks are refused with a Tavix::TavixException when the sequence is created.

#include <functional>
#include <type_traits>
#include <utility>

#include "framework/tweens/alpha_target.h"
#include "framework/tweens/curve.h"
#include "framework/tweens/frame_tween.h"
#include "platform/sequences/routine.h"

namespace Tavix::Animation::Detail {

enum class Fade { In, Out };

/// Throws the tweens' TavixException for a null easing function.
void RequireEasing(float (*easing)(float), const char* operation);

template <AlphaTarget Group>
Platform::Routine FadeAlpha(Group& group, float totalTime, TweenClock clock, Fade fade) {
    return FrameTween(totalTime, clock, Progress::Clamped,
                      [&group, fade](float p) { group.SetAlpha(fade == Fade::In ? p : 1.0f - p); });
}

} // namespace Tavix::Animation::Detail

namespace Tavix::Animation::Tweener {

using Update = std::function<void(float progress)>;
using EasingFunction = std::function<float(float progress)>;

/// A callable given as itself (a lambda), not as a std::function: the tween keeps it in its
/// coroutine frame, which comes from the frame pool, so starting the tween allocates nothing.
template <class F, class Result>
concept DirectCallable = std::is_invocable_r_v<Result, F&, float> && !std::is_pointer_v<std::decay_t<F>> &&
                         !std::is_same_v<std::decay_t<F>, std::function<Result(float)>>;

/// update(p) each frame, p going from one frame's share of totalTime to 1 in game time.
template <DirectCallable<void> F>
Platform::Routine Tween(float totalTime, F update) {
    return Detail::FrameTween(totalTime, TweenClock::Game, Detail::Progress::Clamped, std::move(update));
}
template <DirectCallable<void> F>
Platform::Routine TweenUnscaled(float totalTime, F update) {
    return Detail::FrameTween(totalTime, TweenClock::Unscaled, Detail::Progress::Clamped, std::move(update));
}

/// update(easing(p)) each frame, with the update given as itself (see DirectCallable).
template <DirectCallable<void> F>
Platform::Routine Tween(float totalTime, float (*easing)(float), F update) {
    Detail::RequireEasing(easing, "Tween");
    return Detail::FrameTween(totalTime, TweenClock::Game, Detail::Progress::Clamped,
                              [easing, update = std::move(update)](float p) mutable { update(easing(p)); });
}
template <DirectCallable<void> F>
Platform::Routine TweenUnscaled(float totalTime, float (*easing)(float), F update) {
    Detail::RequireEasing(easing, "TweenUnscaled");
    return Detail::FrameTween(totalTime, TweenClock::Unscaled, Detail::Progress::Clamped,
                              [easing, update = std::move(update)](float p) mutable { update(easing(p)); });
}

/// update(p) each frame, p going from one frame's share of totalTime to 1 in game time.
Platform::Routine Tween(float totalTime, Update update);
Platform::Routine TweenUnscaled(float totalTime, Update update);

/// update(easing(p)) each frame.
Platform::Routine Tween(float totalTime, EasingFunction easing, Update update);
Platform::Routine TweenUnscaled(float totalTime, EasingFunction easing, Update update);

/// update(curve evaluated at p) each frame; the curve is copied.
template <EvaluatedCurve Curve>
Platform::Routine Tween(float totalTime, const Curve& curve, Update update) {
    return Tween(totalTime, EasingFunction(CurveAsFunction(curve)), std::move(update));
}
template <EvaluatedCurve Curve>
Platform::Routine TweenUnscaled(float totalTime, const Curve& curve, Update update) {
    return TweenUnscaled(totalTime, EasingFunction(CurveAsFunction(curve)), std::move(update));
}

/// Fades the group in from 0 (not from its current alpha) to 1. The group must outlive the
/// sequence.
template <AlphaTarget Group>
Platform::Routine TweenAlphaToOne(Group& group, float totalTime) {
    return Detail::FadeAlpha(group, totalTime, TweenClock::Game, Detail::Fade::In);
}
/// Fades the group out from 1 (not from its current alpha) to 0.
template <AlphaTarget Group>
Platform::Routine TweenAlphaToZero(Group& group, float totalTime) {
    return Detail::FadeAlpha(group, totalTime, TweenClock::Game, Detail::Fade::Out);
}
template <AlphaTarget Group>
Platform::Routine TweenAlphaToOneUnscaled(Group& group, float totalTime) {
    return Detail::FadeAlpha(group, totalTime, TweenClock::Unscaled, Detail::Fade::In);
}
template <AlphaTarget Group>
Platform::Routine TweenAlphaToZeroUnscaled(Group& group, float totalTime) {
    return Detail::FadeAlpha(group, totalTime, TweenClock::Unscaled, Detail::Fade::Out);
}

/// Waits totalTime seconds of real time, then calls complete once (a wait of 0 or less takes
/// one frame).
Platform::Routine DelayedCall(float totalTime, std::function<void()> complete);

} // namespace Tavix::Animation::Tweener
