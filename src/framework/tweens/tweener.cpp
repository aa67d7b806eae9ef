/*
 * Builds the tweens whose callbacks arrive as std::function, plus the delayed call. Each public
 * function forwards to a private helper with its clock and its own name, which error messages
 * quote. Callbacks are checked in ordinary functions before any routine is made, then moved into
 * it.
 */
#include "framework/tweens/tweener.h"

#include <string>

#include "framework/core/tavix_exception.h"
#include "platform/sequences/wait_conditions.h"

namespace Tavix::Animation::Detail {

namespace {

template <class Callback>
void RequireCallback(const Callback& callback, const char* operation, const char* role) {
    if (!callback)
        throw TavixException(std::string("Tweener.") + operation + " was given an empty " + role +
                             " callback; pass the function to call.");
}

} // namespace

// Gives the header's function-pointer templates the same check and message; a null pointer tests
// false just like an empty std::function.
void RequireEasing(float (*easing)(float), const char* operation) { RequireCallback(easing, operation, "easing"); }

} // namespace Tavix::Animation::Detail

namespace Tavix::Animation::Tweener {

namespace {

using Detail::RequireCallback;

Platform::Routine Progressing(float totalTime, TweenClock clock, Update update, const char* operation) {
    RequireCallback(update, operation, "update");
    return Detail::FrameTween(totalTime, clock, Detail::Progress::Clamped, std::move(update));
}

Platform::Routine Eased(float totalTime, TweenClock clock, EasingFunction easing, Update update,
                         const char* operation) {
    // Easing is checked first, so when both callbacks are empty the message names the easing.
    RequireCallback(easing, operation, "easing");
    RequireCallback(update, operation, "update");
    return Detail::FrameTween(totalTime, clock, Detail::Progress::Clamped,
                              [easing = std::move(easing), update = std::move(update)](float p) {
                                  // The clamp applies to p, not to the eased value: with easing
                                  // p*p, p = 0.5 passes 0.25, and the last call passes easing(1).
                                  update(easing(p));
                              });
}

// Takes the callback by value so the coroutine frame owns it throughout the wait; a reference
// could dangle.
Platform::Routine WaitThenCall(float totalTime, std::function<void()> complete) {
    co_await Platform::WaitForSecondsRealtime{totalTime};
    complete();
}

} // namespace

// Receives std::function objects and plain function pointers, which DirectCallable excludes;
// lambdas pick the header's template.
Platform::Routine Tween(float totalTime, Update update) {
    return Progressing(totalTime, TweenClock::Game, std::move(update), "Tween");
}

Platform::Routine TweenUnscaled(float totalTime, Update update) {
    return Progressing(totalTime, TweenClock::Unscaled, std::move(update), "TweenUnscaled");
}

Platform::Routine Tween(float totalTime, EasingFunction easing, Update update) {
    return Eased(totalTime, TweenClock::Game, std::move(easing), std::move(update), "Tween");
}

Platform::Routine TweenUnscaled(float totalTime, EasingFunction easing, Update update) {
    return Eased(totalTime, TweenClock::Unscaled, std::move(easing), std::move(update), "TweenUnscaled");
}

Platform::Routine DelayedCall(float totalTime, std::function<void()> complete) {
    // Checked here because WaitThenCall is a coroutine, whose body would throw only once started.
    RequireCallback(complete, "DelayedCall", "complete");
    return WaitThenCall(totalTime, std::move(complete));
}

} // namespace Tavix::Animation::Tweener
