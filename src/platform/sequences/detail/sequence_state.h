#pragma once
// One started sequence: its outermost coroutine frame, where it waits and for what. Owned by its
// runner; whoever resumes it holds a reference too, so a sequence stopped (or whose runner is
// destroyed) while it runs is destroyed only once it has suspended.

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

class SequenceState : public std::enable_shared_from_this<SequenceState> {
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
    ResumePoint listedAt = ResumePoint::SequencePhase;  // the resume list `slot` refers to
    std::size_t slot = NotScheduled;                    // index in that list
    bool running = false;
    bool ended = false;  // finished, failed, stopped or its runner destroyed
};

} // namespace Detail
} // namespace Platform
