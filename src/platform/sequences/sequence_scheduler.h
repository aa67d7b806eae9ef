#pragma once
// Resumes the timed sequences of one main loop. A waiting sequence is kept on the resume list of
// its wait's resume point, in the order it first waited there. At each resume point the loop
// checks the waits on that list and resumes the sequences whose waits are over:
// - in the sequence phase, only sequences that suspended in an earlier frame;
// - after a fixed step and at the end of the frame, every sequence that was waiting when the
//   point was reached (so a wait begun earlier in the same frame or step is over there).
// A sequence that suspends while a list is being walked is checked at the next visit.
//
// The lists keep their storage from frame to frame: a frame in which sequences merely wait
// allocates nothing. An exception that escapes a sequence or its wait's check is logged as an
// error with its text and ends that sequence only: the loop goes on.

#include <array>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <vector>

#include "platform/sequences/detail/sequence_state.h"
#include "platform/sequences/resume_point.h"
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

    /// Resumes the sequences waiting at `point` whose waits are over. Called by the loop.
    void ResumeDue(ResumePoint point);

    /// The clock waits are measured on.
    const FrameClock& Clock() const { return _clock; }
    /// Sequences currently waiting, at every resume point.
    std::size_t WaitingCount() const;

private:
    friend class SequenceRunner;
    friend const FrameClock& Detail::SuspendSequence(Detail::SequenceState&, std::coroutine_handle<>,
                                                     Detail::WaitCheck);

    struct ResumeList {
        std::vector<Detail::SequenceState*> entries;  // holes (null) are compacted after each walk
        bool hasHoles = false;
        bool walking = false;
    };

    /// Runs the sequence from where it stands to its next wait or its end. The caller holds a
    /// reference to the state for the duration of the call.
    void Run(Detail::SequenceState& sequence);
    /// Marks the sequence ended, takes it off its resume list and out of its runner; it is
    /// destroyed with its last reference.
    void End(Detail::SequenceState& sequence);
    void ReportFailure(const Detail::SequenceState& sequence, const std::exception_ptr& error) const;
    void Schedule(Detail::SequenceState& sequence, ResumePoint point);
    void Unschedule(Detail::SequenceState& sequence);
    ResumeList& ListAt(ResumePoint point) { return _lists[static_cast<std::size_t>(point)]; }
    void Attach(SequenceRunner& runner);
    void Detach(SequenceRunner& runner);

    const FrameClock& _clock;
    std::array<ResumeList, ResumePointCount> _lists;
    std::vector<SequenceRunner*> _runners;
};

} // namespace Platform
