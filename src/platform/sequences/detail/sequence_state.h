#pragma once
// One started sequence: its outermost coroutine frame, where it waits and for what. Owned by its
// runner. While the scheduler checks or runs it the sequence is pinned: a runner that lets go of
// it meanwhile hands its reference to the scheduler, which drops it once the sequence has
// suspended, so a sequence stopped (or whose runner is destroyed) while it runs outlives the step.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/sequences/detail/polled_awaiter.h"
#include "platform/sequences/detail/promise_base.h"
#include "platform/sequences/resume_point.h"

namespace Platform {

class SequenceRunner;
class SequenceScheduler;

namespace Detail {

/// Which of its resume point's queues holds a waiting sequence.
enum class Placement : unsigned char { None, Polled, GameTimer, UnscaledTimer, Due };

class SequenceState {
public:
    static constexpr std::size_t NotScheduled = std::numeric_limits<std::size_t>::max();

    SequenceState(SequenceScheduler& scheduler, SequenceRunner& owner, std::coroutine_handle<> outermost,
                  PromiseBase& outermostPromise)
        : scheduler(&scheduler), owner(&owner), outermost(outermost), outermostPromise(&outermostPromise),
          resumeAt(outermost) {}
    ~SequenceState() {
        if (outermost) outermost.destroy();
    }
    SequenceState(const SequenceState&) = delete;
    SequenceState& operator=(const SequenceState&) = delete;

    SequenceScheduler* scheduler;
    SequenceRunner* owner;  // null once ended
    std::coroutine_handle<> outermost;
    PromiseBase* outermostPromise;
    std::coroutine_handle<> resumeAt;  // the innermost suspended coroutine
    WaitCheck wait;
    std::int64_t suspendedInFrame = 0;
    ResumePoint listedAt = ResumePoint::SequencePhase;  // the resume point `slot` refers to
    Placement placement = Placement::None;
    std::size_t slot = NotScheduled;  // index in the queue `placement` names
    std::uint64_t order = 0;          // when it first waited at `listedAt`; resumes go in this order
    double deadline = 0;              // timers: no earlier than this on the timeline can the wait be over
    bool running = false;
    bool pinned = false;  // being checked or run by the scheduler
    bool parked = false;  // its runner let go while pinned; the scheduler holds it
    bool ended = false;   // finished, failed, stopped or its runner destroyed
};

} // namespace Detail
} // namespace Platform
