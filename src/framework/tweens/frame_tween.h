#pragma once
// The frame loop behind every timed tween of Tweener, FloatValueExtensions and AlphaExtensions:
//
//     start()
//     elapsed = 0
//     while elapsed < totalTime:
//         elapsed += this frame's delta on the clock
//         apply(elapsed / totalTime, clamped to [0, 1] or not)
//         wait one frame
//
// So the first apply runs in the frame the sequence is started, the last one sees the end of
// the duration (exactly 1 when clamped), and the sequence ends one frame after it. A totalTime
// of 0 or less (or NaN) applies the end (1) once, right after start(), and ends at once.
//
// The callables live in the coroutine frame: one allocation when the sequence is created,
// none per frame.

#include <utility>

#include "framework/tweens/tween_clock.h"
#include "platform/math/mathf.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/wait_conditions.h"

namespace Tavix::Animation::Detail {

enum class Progress { Clamped, Unclamped };

inline constexpr float FinishedProgress = 1.0f;

struct NothingAtStart {
    void operator()() const {}
};

template <class Apply, class Start = NothingAtStart>
Platform::Routine FrameTween(float totalTime, TweenClock clock, Progress progress, Apply apply, Start start = {}) {
    start();
    if (!(totalTime > 0.0f)) {
        apply(FinishedProgress);
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed < totalTime) {
        elapsed += FrameDelta(clock);
        const float ratio = elapsed / totalTime;
        apply(progress == Progress::Clamped ? Platform::Mathf::Clamp01(ratio) : ratio);
        co_await Platform::NextFrame{};
    }
}

} // namespace Tavix::Animation::Detail
