#pragma once
// The awaiter of every wait the scheduler polls. A Condition supplies:
//   bool ReadyAtOnce()                 — true to go on without suspending
//   void Begin(const FrameClock&)      — called when the sequence suspends
//   bool IsReady(const FrameClock&)    — polled at each later resume point
//   Result()                           — the value of the co_await
// and may name its resume point in `static constexpr ResumePoint ResumesAt` (default: the
// sequence phase).
// The awaiter lives in the waiting coroutine's frame, so polling it allocates nothing.

#include <coroutine>
#include <utility>

#include "platform/sequences/resume_point.h"
#include "platform/time/frame_clock.h"

namespace Platform::Detail {

class SequenceState;

struct WaitCheck {
    bool (*isReady)(void* condition, const FrameClock& clock) = nullptr;
    void* condition = nullptr;
    ResumePoint point = ResumePoint::SequencePhase;
};

template <class Condition>
constexpr ResumePoint ResumePointOf() {
    if constexpr (requires { Condition::ResumesAt; }) return Condition::ResumesAt;
    else return ResumePoint::SequencePhase;
}

/// Records where the sequence waits and what it waits for, and puts it on the resume list.
/// Returns the clock the wait is measured on.
const FrameClock& SuspendSequence(SequenceState& sequence, std::coroutine_handle<> at, WaitCheck check);

template <class Condition>
class PolledAwaiter {
public:
    PolledAwaiter(SequenceState* sequence, Condition condition)
        : _sequence(sequence), _condition(std::move(condition)) {}

    bool await_ready() { return _condition.ReadyAtOnce(); }
    void await_suspend(std::coroutine_handle<> at) {
        _condition.Begin(SuspendSequence(*_sequence, at, {&Check, this, ResumePointOf<Condition>()}));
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
