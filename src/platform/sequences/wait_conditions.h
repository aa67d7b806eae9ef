#pragma once
// The waits a timed sequence or an awaiting method can co_await, besides other sequences,
// tasks, handles, completion sources and asynchronous operations.
//
// Unless said otherwise, a wait is checked in the sequence phase of the frames after the one in
// which the sequence suspended, never in the same frame:
// - NextFrame{} resumes in the next frame's sequence phase.
// - WaitForFixedUpdate{} resumes right after the next fixed step's handlers (awaited inside a
//   fixed-step handler, after that same step); frames without fixed steps do not count.
// - WaitForEndOfFrame{} resumes at the end of the current frame, after the UI phase (awaited
//   between frames, at the end of the next one).
// - WaitForSeconds{s} resumes in the first sequence phase at which at least s seconds of game
//   time have passed since the sequence suspended (Time::time() then against Time::time() now,
//   forgiving one part in a million). Started in frame N, it resumes in the first frame M > N
//   with time(M) − time(N) ≥ s; so a wait of 0 s or less takes one frame.
// - WaitForSecondsRealtime{s} is the same with unscaled time.
// - WaitUntil{predicate} resumes when the predicate returns true, WaitWhile{predicate} when it
//   returns false. The predicate is called once when awaited (a wait already over does not
//   suspend), then once per sequence phase. A predicate that throws stops the sequence.
//
// A predicate that owns something (its destructor does work: a captured shared_ptr, string or
// std::function) must be awaited from a named wait, which is copied into the awaiting frame:
//     auto loaded = WaitUntil{[operation] { return operation->isDone(); }};
//     co_await loaded;
// Written inline, `co_await WaitUntil{[operation] {...}}` does not compile: GCC 12 destroys the
// temporaries of such an inline co_await operand twice. Predicates that capture references,
// pointers or plain numbers may be written inline.

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/log.h"
#include "platform/sequences/detail/polled_awaiter.h"
#include "platform/sequences/detail/promise_base.h"
#include "platform/sequences/resume_point.h"
#include "platform/time/frame_clock.h"

namespace Platform {

struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};

struct WaitForSeconds {
    double seconds;
};

struct WaitForSecondsRealtime {
    double seconds;
};

/// A predicate that may be written inline in `co_await WaitUntil{...}` (see above).
template <class Predicate>
concept InlineAwaitablePredicate = std::is_trivially_destructible_v<Predicate>;

template <class Predicate>
struct WaitUntil {
    Predicate predicate;
};
template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

template <class Predicate>
struct WaitWhile {
    Predicate predicate;
};
template <class Predicate>
WaitWhile(Predicate) -> WaitWhile<Predicate>;

namespace Detail {

/// Over at the first visit of its resume point after suspending.
template <ResumePoint Point>
struct ResumePointCondition {
    static constexpr ResumePoint ResumesAt = Point;
    bool ReadyAtOnce() const { return false; }
    void Begin(const FrameClock&) {}
    bool IsReady(const FrameClock&) const { return true; }
    void Result() const {}
};

/// Waits for seconds on one of the clock's timelines.
template <Timeline On>
class SecondsCondition {
public:
    SecondsCondition(double seconds, const char* waitName) : _seconds(seconds) {
        if (std::isnan(seconds)) {
            Log::Warning(std::string(waitName) + " was given NaN seconds; it waits one frame.");
            _seconds = 0;
        }
    }
    bool ReadyAtOnce() const { return false; }
    void Begin(const FrameClock& clock) { _startedAt = TimelineNow(clock, On); }
    bool IsReady(const FrameClock& clock) const { return HasReached(TimelineNow(clock, On) - _startedAt, _seconds); }
    TimerWait Timer() const { return {On, _startedAt, _seconds}; }
    void Result() const {}

private:
    double _seconds;
    double _startedAt = 0;
};

template <class Predicate, bool ReadyValue>
class PredicateCondition {
public:
    explicit PredicateCondition(Predicate predicate) : _predicate(std::move(predicate)) {}
    bool ReadyAtOnce() { return IsOver(); }
    void Begin(const FrameClock&) {}
    bool IsReady(const FrameClock&) { return IsOver(); }
    void Result() const {}

private:
    bool IsOver() { return static_cast<bool>(_predicate()) == ReadyValue; }

    Predicate _predicate;
};

template <class Marker, ResumePoint Point>
struct ResumePointAwaiter {
    static auto Make(PromiseBase& promise, Marker) { return MakePolled(promise.sequence, ResumePointCondition<Point>{}); }
};

template <>
struct AwaiterFor<NextFrame> : ResumePointAwaiter<NextFrame, ResumePoint::SequencePhase> {};
template <>
struct AwaiterFor<WaitForFixedUpdate> : ResumePointAwaiter<WaitForFixedUpdate, ResumePoint::AfterFixedStep> {};
template <>
struct AwaiterFor<WaitForEndOfFrame> : ResumePointAwaiter<WaitForEndOfFrame, ResumePoint::EndOfFrame> {};

template <>
struct AwaiterFor<WaitForSeconds> {
    static auto Make(PromiseBase& promise, WaitForSeconds wait) {
        return MakePolled(promise.sequence, SecondsCondition<Timeline::Game>(wait.seconds, "WaitForSeconds"));
    }
};

template <>
struct AwaiterFor<WaitForSecondsRealtime> {
    static auto Make(PromiseBase& promise, WaitForSecondsRealtime wait) {
        return MakePolled(promise.sequence,
                          SecondsCondition<Timeline::Unscaled>(wait.seconds, "WaitForSecondsRealtime"));
    }
};

template <class Predicate, bool ReadyValue>
struct PredicateAwaiter {
    template <class Wait>
    static auto Make(PromiseBase& promise, Wait&& wait) {
        static_assert(std::is_lvalue_reference_v<Wait> || InlineAwaitablePredicate<Predicate>,
                      "A WaitUntil or WaitWhile whose predicate owns something (a captured shared_ptr, string, "
                      "std::function...) must be named and awaited as `co_await wait;`: GCC 12 destroys the "
                      "temporaries of an inline co_await operand twice.");
        return MakePolled(promise.sequence,
                          PredicateCondition<Predicate, ReadyValue>(std::forward<Wait>(wait).predicate));
    }
};

template <class Predicate>
struct AwaiterFor<WaitUntil<Predicate>> : PredicateAwaiter<Predicate, true> {};
template <class Predicate>
struct AwaiterFor<WaitWhile<Predicate>> : PredicateAwaiter<Predicate, false> {};

} // namespace Detail
} // namespace Platform
