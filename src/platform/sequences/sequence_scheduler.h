#pragma once
// Resumes the timed sequences of one main loop. Sequences waiting for something are kept on a
// resume list; in the loop's sequence phase each one that suspended in an earlier frame has its
// wait checked, in the order the sequences first waited, and is resumed when the wait is over.
// A sequence that suspends during the phase is next checked in the following frame.
//
// The list keeps its storage from frame to frame: a frame in which sequences merely wait
// allocates nothing. Exceptions that escape a sequence, or its wait's check, are logged as errors
// with their text and end that sequence only: the loop goes on.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <vector>

#include "platform/sequences/detail/sequence_state.h"
#include "platform/time/frame_clock.h"

namespace Platform {

class SequenceRunner;

class SequenceScheduler {
public:
    explicit SequenceScheduler(const FrameClock& clock) : _clock(clock) {}
    /// Stops every sequence of the runners still using this scheduler and detaches them.
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    /// Checks the waits of the sequences that suspended before this frame and resumes those that
    /// are over. Called once per frame by the loop's sequence phase.
    void ResumeDue();

    const FrameClock& Clock() const { return _clock; }
    /// Sequences currently waiting.
    std::size_t WaitingCount() const;

private:
    friend class SequenceRunner;
    friend const FrameClock& Detail::SuspendSequence(Detail::SequenceState&, std::coroutine_handle<>,
                                                     Detail::WaitCheck);

    /// Runs the sequence from where it stands to its next wait or its end. The caller holds a
    /// reference to the state for the duration of the call.
    void Run(Detail::SequenceState& sequence);
    /// Marks the sequence ended, takes it off the resume list and out of its runner; it is
    /// destroyed with its last reference.
    void End(Detail::SequenceState& sequence);
    void ReportFailure(const Detail::SequenceState& sequence, const std::exception_ptr& error) const;
    void Schedule(Detail::SequenceState& sequence);
    void Unschedule(Detail::SequenceState& sequence);
    void Compact();
    void Attach(SequenceRunner& runner);
    void Detach(SequenceRunner& runner);

    const FrameClock& _clock;
    std::vector<Detail::SequenceState*> _waiting;  // holes (null) are compacted after each phase
    std::vector<SequenceRunner*> _runners;
    bool _hasHoles = false;
    bool _resuming = false;
};

} // namespace Platform
