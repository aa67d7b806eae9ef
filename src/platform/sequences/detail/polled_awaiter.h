#pragma once
// The awaiter of every wait the scheduler polls. A Condition supplies:
//   bool ReadyAtOnce()                 — true to go on without suspending
//   void Begin(const FrameClock&)      — called when the sequence suspends
//   bool IsReady(const FrameClock&)    — polled at each later resume point
//   Result()                           — the value of the co_await
// and may name its resume point in `static constexpr ResumePoint ResumesAt` (default: the
// sequence phase). A condition that waits for seconds also supplies `TimerWait Timer()` (read
// after Begin); the scheduler then keeps the sequence in a deadline queue and decides readiness
// from it alone, without calling IsReady.
// The awaiter lives in the waiting coroutine's frame, so polling it allocates nothing.

#include <coroutine>
#include <utility>

#include "platform/sequences/resume_point.h"
#include "platform/time/frame_clock.h"

namespace Platform::Detail {

class SequenceState;

enum class Timeline : unsigned char { None, Game, Unscaled };

/// A wait for `seconds` on a timeline of the clock, begun when that timeline read `startedAt`.
/// Over once HasReached(now - startedAt, seconds).
struct TimerWait {
    Timeline timeline = Timeline::None;
    double startedAt = 0;
    double seconds = 0;
};

inline double TimelineNow(const FrameClock& clock, Timeline timeline) {
    return timeline == Timeline::Unscaled ? clock.unscaledTime() : clock.time();
}

struct WaitCheck {
    bool (*isReady)(void* condition, const FrameClock& clock) = nullptr;
    void* condition = nullptr;
    ResumePoint point = ResumePoint::SequencePhase;
    TimerWait timer;  // timeline None: polled through isReady
};

template <class Condition>
constexpr ResumePoint ResumePointOf() {
    if constexpr (requires { Condition::ResumesAt; }) return Condition::ResumesAt;
    else return ResumePoint::SequencePhase;
}

/// The clock the sequence's waits are measured on.
const FrameClock& SequenceClock(const SequenceState& sequence);
/// Records where the sequence waits and what it waits for, and puts it on the resume list.
void SuspendSequence(SequenceState& sequence, std::coroutine_handle<> at, WaitCheck check);

template <class Condition>
class PolledAwaiter {
public:
    PolledAwaiter(SequenceState* sequence, Condition condition)
        : _sequence(sequence), _condition(std::move(condition)) {}

    bool await_ready() { return _condition.ReadyAtOnce(); }
    void await_suspend(std::coroutine_handle<> at) {
        _condition.Begin(SequenceClock(*_sequence));
        WaitCheck check{&Check, this, ResumePointOf<Condition>(), {}};
        if constexpr (requires { _condition.Timer(); }) check.timer = _condition.Timer();
        SuspendSequence(*_sequence, at, check);
    }
    decltype(auto) await_resume() { return _condition.Result(); }

private:
    static bool Check(void* self, const FrameClock& clock) {
        return static_cast<PolledAwaiter*>(self)->_condition.IsReady(clock);
    }

    SequenceState* _sequence;
    Condition _condition;
};

template <class Condition>
PolledAwaiter<Condition> MakePolled(SequenceState* sequence, Condition condition) {
    return PolledAwaiter<Condition>(sequence, std::move(condition));
}

} // namespace Platform::Detail
