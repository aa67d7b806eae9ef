#pragma once
// Resumes the timed sequences of one main loop. A waiting sequence is kept on the resume list of
// its wait's resume point, in the order it first waited there. At each resume point the loop
// checks the waits on that list and resumes the sequences whose waits are over:
// - in the sequence phase, only sequences that suspended in an earlier frame;
// - after a fixed step and at the end of the frame, every sequence that was waiting when the
//   point was reached (so a wait begun earlier in the same frame or step is over there).
// A sequence that suspends while a list is being walked is checked at the next visit.
//
// Waits for seconds are not polled: such a sequence waits in a deadline queue of its resume
// point and timeline, and a visit takes out only those whose time has come, merging them into
// the walk in resume order. Every other wait is polled at each visit.
//
// The queues keep their storage from frame to frame: a frame in which sequences merely wait
// allocates nothing, and no reference counts are touched per waiting sequence. An exception that escapes a sequence or its wait's check is logged as an
// error with its text and ends that sequence only: the loop goes on.

#include <array>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/sequences/detail/sequence_state.h"
#include "platform/sequences/detail/timer_queue.h"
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

    /// Makes room for twice as many sequences as this scheduler's lists (and each size class of
    /// this thread's frame pool) ever held at once, so that later play which runs more of them at
    /// once than any before, up to twice as many, allocates nothing. For moments when allocating
    /// is fine, such as a level's load; lists that have that room already are left as they are.
    void ReserveHeadroom();

private:
    friend class SequenceRunner;
    friend void Detail::SuspendSequence(Detail::SequenceState&, std::coroutine_handle<>, Detail::WaitCheck);

    static constexpr std::size_t TimelineCount = 2;

    struct ResumeList {
        // Polled waits in resume order; holes (null) and order are mended when no walk runs.
        std::vector<Detail::SequenceState*> polled;
        std::array<Detail::TimerQueue, TimelineCount> timers;  // by Timeline, Game first
        std::vector<Detail::SequenceState*> due;     // timers over at the walk's start, in order
        std::vector<Detail::SequenceState*> notYet;  // scratch while taking out due timers
        std::uint64_t nextOrder = 0;
        // The room ReserveHeadroom gave each of the lists above.
        std::size_t room = 0;
        bool hasHoles = false;
        bool unsorted = false;  // a sequence kept its place in the order but moved to `polled`
        bool walking = false;
    };

    /// Runs the sequence from where it stands to its next wait or its end. The caller holds a
    /// reference to the state for the duration of the call.
    void Run(Detail::SequenceState& sequence);
    /// Marks the sequence ended, takes it off its resume list and out of its runner; it is
    /// destroyed with its last reference.
    void End(Detail::SequenceState& sequence);
    void ReportFailure(const Detail::SequenceState& sequence, const std::exception_ptr& error) const;
    /// Checks (unless `checked` is false) and runs a waiting sequence, pinned meanwhile.
    void Visit(Detail::SequenceState& sequence, bool checked);
    /// Moves the timers of `list` that are over into `list.due`, in resume order.
    void TakeDueTimers(ResumeList& list, std::int64_t frame, bool onlyEarlierFrames);
    void Schedule(Detail::SequenceState& sequence, const Detail::WaitCheck& check);
    void Unschedule(Detail::SequenceState& sequence);
    /// Takes the sequence out of the queue it is in; its place in the order stays.
    void TakeOut(Detail::SequenceState& sequence);
    void Enqueue(ResumeList& list, Detail::SequenceState& sequence, Detail::Placement placement);
    static void Mend(ResumeList& list);
    /// Lets go of a runner's reference, keeping it while the sequence is pinned.
    void Release(std::shared_ptr<Detail::SequenceState> sequence);
    ResumeList& ListAt(ResumePoint point) { return _lists[static_cast<std::size_t>(point)]; }
    void Attach(SequenceRunner& runner);
    void Detach(SequenceRunner& runner);

    const FrameClock& _clock;
    std::array<ResumeList, ResumePointCount> _lists;
    std::vector<SequenceRunner*> _runners;
    std::vector<std::shared_ptr<Detail::SequenceState>> _parked;  // let go of while pinned
    std::size_t _runnersRoom = 0;  // the room ReserveHeadroom gave _runners and _parked
};

} // namespace Platform
