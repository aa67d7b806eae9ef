/*
 * Picks the platform's scaled or unscaled frame time according to the requested clock.
 */
#include "framework/tweens/tween_clock.h"

#include "platform/time/time.h"

namespace Tavix::Animation {

float FrameDelta(TweenClock clock) {
    return clock == TweenClock::Game ? Platform::Time::deltaTime() : Platform::Time::unscaledDeltaTime();
}

} // namespace Tavix::Animation
