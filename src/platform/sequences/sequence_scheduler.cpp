/*
 * Decides at each resume point which waiting sequences go on, and runs them in a stable order.
 * ResumeDue takes the timers that are over out of their deadline queues and merges them with the
 * polled waits by order number; Visit checks and pins a sequence, and Run resumes its coroutine.
 * When the body waits again, SuspendSequence stores the new wait and Schedule files it under its
 * resume point; when it finishes or fails, End removes it. Sequences may start, stop or destroy
 * others at nearly every step, so entries are blanked during a walk and tidied by Mend afterwards.
 */
#include "platform/sequences/sequence_scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/headroom.h"
#include "platform/log.h"
#include "platform/sequences/detail/frame_pool.h"
#include "platform/loop/exception_text.h"
#include "platform/sequences/sequence_runner.h"

namespace Platform {

using Detail::Placement;
using Detail::SequenceState;
using Detail::Timeline;

namespace {

// A timer's deadline is set this much before the moment HasReached first holds (wider than its
// tolerance), and it is taken out for the exact check once the timeline is within rounding of
// the deadline; so ordering by deadline never holds back a wait that is over.
constexpr double DeadlineRelativeMargin = 1e-5;
constexpr double DeadlineAbsoluteMargin = 1e-8;
constexpr double RoundingSlack = 1e-12;

Placement TimerPlacement(Timeline timeline) {
    return timeline == Timeline::Unscaled ? Placement::UnscaledTimer : Placement::GameTimer;
}

// Matches the layout of ResumeList::timers, Game first.
std::size_t TimerIndex(Placement placement) { return placement == Placement::UnscaledTimer ? 1 : 0; }

bool IsTimer(Placement placement) { return placement == Placement::GameTimer || placement == Placement::UnscaledTimer; }

// An endless wait (infinite seconds) makes the sum NaN, which would break the heap's order; it
// is never over, so its deadline is infinity.
double EarliestDeadline(const Detail::TimerWait& timer) {
    // A wait of 2 seconds begun at 10 gets the deadline 12 - (0.00002 + 0.00000001) = 11.99997999.
    const double deadline =
        timer.startedAt + timer.seconds - (std::abs(timer.seconds) * DeadlineRelativeMargin + DeadlineAbsoluteMargin);
    return std::isnan(deadline) ? std::numeric_limits<double>::infinity() : deadline;
}

// Order numbers come from one list's nextOrder, so they compare only within that list. Entries
// must not be null.
bool ByOrder(const SequenceState* a, const SequenceState* b) { return a->order < b->order; }

} // namespace

namespace Detail {

const FrameClock& SequenceClock(const SequenceState& sequence) { return sequence.scheduler->Clock(); }

void SuspendSequence(SequenceState& sequence, std::coroutine_handle<> at, WaitCheck check) {
    SequenceScheduler& scheduler = *sequence.scheduler;
    sequence.resumeAt = at;
    sequence.wait = check;
    sequence.suspendedInFrame = scheduler._clock.frameCount();
    // A sequence stopped while it was running is not listed again, so nothing resumes it and it
    // goes with its last reference.
    if (!sequence.ended) scheduler.Schedule(sequence, check);
}

} // namespace Detail

SequenceScheduler::~SequenceScheduler() {
    // One at a time: stopping a runner's sequences may destroy other runners.
    while (!_runners.empty()) {
        SequenceRunner* runner = _runners.back();
        // Taken off before the call, which may destroy other runners and so change _runners
        // through Detach.
        _runners.pop_back();
        runner->DetachFromScheduler();
    }
}

void SequenceScheduler::ResumeDue(ResumePoint point) {
    ResumeList& list = ListAt(point);
    // A sequence resumed by this walk may lead back here; a second walk of the same list would
    // upset the first one's indices.
    if (list.walking) return;
    // The merge below needs both lists sorted by order and each slot equal to its index.
    Mend(list);
    list.walking = true;
    const std::int64_t frame = _clock.frameCount();
    const bool onlyEarlierFrames = point == ResumePoint::SequencePhase;
    TakeDueTimers(list, frame, onlyEarlierFrames);
    // Sequences that start waiting during the walk are appended beyond the counts: they belong
    // to the next visit. Entries are read by index, as the lists may grow meanwhile; an entry
    // that leaves during the walk turns null.
    const std::size_t polledCount = list.polled.size();
    const std::size_t dueCount = list.due.size();
    std::size_t nextPolled = 0;
    std::size_t nextDue = 0;
    for (;;) {
        while (nextPolled < polledCount && list.polled[nextPolled] == nullptr) ++nextPolled;
        while (nextDue < dueCount && list.due[nextDue] == nullptr) ++nextDue;
        if (nextPolled == polledCount && nextDue == dueCount) break;
        // The lower order number goes first: polled 1 and 4 with due 2 and 3 run as 1, 2, 3, 4. A
        // due timer skips the check, as TakeDueTimers has already made it.
        const bool dueFirst = nextDue < dueCount &&
                              (nextPolled == polledCount || list.due[nextDue]->order < list.polled[nextPolled]->order);
        if (dueFirst) {
            Visit(*list.due[nextDue++], false);
            continue;
        }
        SequenceState& sequence = *list.polled[nextPolled++];
        // A polled sequence stays listed while its body runs, so it must not be entered again. In
        // the sequence phase a wait begun in frame 7 is first checked in frame 8.
        if (sequence.running || (onlyEarlierFrames && sequence.suspendedInFrame >= frame)) continue;
        Visit(sequence, true);
    }
    list.due.clear();  // every due sequence ran, and so waits elsewhere or has ended
    list.walking = false;
    // Every idle list, since sequences leave lists other than the one walked.
    for (ResumeList& idle : _lists) {
        // A list still being walked further up the call stack keeps its holes, since that walk
        // holds indices into it.
        if (!idle.walking) Mend(idle);
    }
}

void SequenceScheduler::Visit(SequenceState& sequence, bool checked) {
    // While pinned, a sequence that is stopped or ends has its runner's reference parked by
    // Release, so the state outlives this visit.
    sequence.pinned = true;
    bool ready = true;
    if (checked) {
        try {
            ready = sequence.wait.isReady(sequence.wait.condition, _clock);
        } catch (...) {
            // Reported before End, which clears the owner whose name goes into the message.
            ReportFailure(sequence, std::current_exception());
            End(sequence);
            ready = false;
        }
    }
    if (ready) Run(sequence);
    sequence.pinned = false;
    if (!sequence.parked) return;
    // Release sets parked and adds to _parked together, so the search finds an entry. Visits can
    // nest, so it need not be the last one.
    const auto found = std::find_if(_parked.begin(), _parked.end(),
                                    [&](const std::shared_ptr<SequenceState>& held) { return held.get() == &sequence; });
    std::shared_ptr<SequenceState> last = std::move(*found);
    *found = std::move(_parked.back());
    _parked.pop_back();
    // `last` is destroyed here, after the list is consistent: its frames' destructors may start
    // or stop other sequences.
}

void SequenceScheduler::TakeDueTimers(ResumeList& list, std::int64_t frame, bool onlyEarlierFrames) {
    for (std::size_t index = 0; index < TimelineCount; ++index) {
        Detail::TimerQueue& queue = list.timers[index];
        if (queue.Empty()) continue;
        const Timeline timeline = index == 0 ? Timeline::Game : Timeline::Unscaled;
        const double now = TimelineNow(_clock, timeline);
        // The slack grows with the time itself: at 1000 seconds it is 0.000000001.
        const double reachable = now + std::abs(now) * RoundingSlack;
        while (!queue.Empty() && queue.Top().deadline <= reachable) {
            SequenceState& sequence = queue.Top();
            queue.Remove(sequence);
            const Detail::TimerWait& timer = sequence.wait.timer;
            // The deadline lies slightly early, so the exact test is made here. In the sequence
            // phase a wait of 0 seconds begun in this frame passes the time test but still goes
            // back until the next frame.
            const bool over = HasReached(now - timer.startedAt, timer.seconds) &&
                              !(onlyEarlierFrames && sequence.suspendedInFrame >= frame);
            if (over) {
                sequence.placement = Placement::Due;
                list.due.push_back(&sequence);
            } else {
                list.notYet.push_back(&sequence);
            }
        }
        // Put back only after the loop; pushed at once, an early timer would return to the top and
        // be taken out again without end.
        for (SequenceState* sequence : list.notYet) queue.Push(*sequence);
        list.notYet.clear();
    }
    // Timers came out by deadline, one timeline after the other, while the walk needs resume
    // order. The slots let TakeOut blank an entry if its sequence is stopped before its turn.
    std::sort(list.due.begin(), list.due.end(), ByOrder);
    for (std::size_t i = 0; i < list.due.size(); ++i) list.due[i]->slot = i;
}

std::size_t SequenceScheduler::WaitingCount() const {
    std::size_t count = 0;
    // Blanked entries stay in the lists until they are tidied, so the vector sizes alone would
    // count too many.
    const auto present = [](const SequenceState* sequence) { return sequence != nullptr; };
    for (const ResumeList& list : _lists) {
        count += static_cast<std::size_t>(std::count_if(list.polled.begin(), list.polled.end(), present));
        count += static_cast<std::size_t>(std::count_if(list.due.begin(), list.due.end(), present));
        for (const Detail::TimerQueue& queue : list.timers) count += queue.Size();
    }
    return count;
}

void SequenceScheduler::ReserveHeadroom() {
    static_assert(TimelineCount == 2, "every timeline's queue is widened");
    for (ResumeList& list : _lists)
        WidenForHeadroom(list.room, list.polled, list.due, list.notYet, list.timers[0], list.timers[1]);
    WidenForHeadroom(_runnersRoom, _runners, _parked);
    Detail::FramePool::ReserveHeadroom();
}

void SequenceScheduler::Run(SequenceState& sequence) {
    sequence.running = true;
    // The old wait and resume position are cleared before resuming, because the body stores its
    // next ones through SuspendSequence during resume(); clearing them afterwards would lose the
    // new wait.
    sequence.wait = {};
    std::exchange(sequence.resumeAt, {}).resume();
    sequence.running = false;
    // The outermost coroutine decides, since resumeAt may belong to a routine nested inside it.
    if (sequence.outermost.done()) {
        if (sequence.outermostPromise->exception) ReportFailure(sequence, sequence.outermostPromise->exception);
        End(sequence);
    } else if (sequence.ended) {
        Unschedule(sequence);
    }
}

void SequenceScheduler::End(SequenceState& sequence) {
    // Clearing the owner first makes a second End harmless: it finds no owner and releases
    // nothing. Unless the sequence is pinned or the caller holds a reference, it may be destroyed
    // by the time this returns.
    SequenceRunner* owner = std::exchange(sequence.owner, nullptr);
    sequence.ended = true;
    Unschedule(sequence);
    if (owner != nullptr) Release(owner->Forget(sequence));
}

void SequenceScheduler::Release(std::shared_ptr<SequenceState> sequence) {
    // An unpinned sequence loses this reference on return, which destroys it if it was the last.
    if (!sequence || !sequence->pinned) return;
    sequence->parked = true;
    _parked.push_back(std::move(sequence));
}

void SequenceScheduler::ReportFailure(const SequenceState& sequence, const std::exception_ptr& error) const {
    std::string where = "Timed sequence";
    if (sequence.owner != nullptr && !sequence.owner->OwnerName().empty())
        where += " of " + std::string(sequence.owner->OwnerName());
    Log::Error(where + " stopped by an exception: " + ExceptionText(error));
}

void SequenceScheduler::Schedule(SequenceState& sequence, const Detail::WaitCheck& check) {
    const Placement placement =
        check.timer.timeline == Timeline::None ? Placement::Polled : TimerPlacement(check.timer.timeline);
    ResumeList& list = ListAt(check.point);
    // A sequence that has just been resumed still has its old placement here, which is how it
    // keeps its order number. With order 2 it stays second whether it next polls or waits on a
    // timer at this point; at another point it gets that list's next number.
    if (sequence.placement != Placement::None && sequence.listedAt == check.point) {
        // Waiting again at the same point keeps the sequence's place in the resume order.
        if (placement == Placement::Polled && sequence.placement == Placement::Polled) return;
        TakeOut(sequence);
        // It is appended at the back with an older order number, so the list has to be sorted
        // before the next walk.
        if (placement == Placement::Polled) list.unsorted = true;
    } else {
        Unschedule(sequence);
        sequence.listedAt = check.point;
        sequence.order = list.nextOrder++;
    }
    // Set before Enqueue, because the timer queue is ordered by it.
    if (placement != Placement::Polled) sequence.deadline = EarliestDeadline(check.timer);
    Enqueue(list, sequence, placement);
}

void SequenceScheduler::Enqueue(ResumeList& list, SequenceState& sequence, Placement placement) {
    sequence.placement = placement;
    if (placement == Placement::Polled) {
        sequence.slot = list.polled.size();
        list.polled.push_back(&sequence);
    } else {
        list.timers[TimerIndex(placement)].Push(sequence);
    }
}

void SequenceScheduler::TakeOut(SequenceState& sequence) {
    ResumeList& list = ListAt(sequence.listedAt);
    if (sequence.placement == Placement::Polled) {
        // Blanked and not erased, so the indices of a running walk and the slots of other
        // sequences stay valid.
        list.polled[sequence.slot] = nullptr;
        list.hasHoles = true;
    } else if (sequence.placement == Placement::Due) {
        // Needs no hole flag, as ResumeDue clears the whole due list after its walk.
        list.due[sequence.slot] = nullptr;
    } else if (IsTimer(sequence.placement)) {
        list.timers[TimerIndex(sequence.placement)].Remove(sequence);
    }
    sequence.placement = Placement::None;
    sequence.slot = SequenceState::NotScheduled;
}

void SequenceScheduler::Unschedule(SequenceState& sequence) {
    if (sequence.placement != Placement::None) TakeOut(sequence);
}

// Must not run on a list being walked, as it moves entries. Holes go before the sort, since
// ByOrder reads through every pointer, and the slots are renumbered last to match the new
// positions.
void SequenceScheduler::Mend(ResumeList& list) {
    if (!list.hasHoles && !list.unsorted) return;
    if (list.hasHoles) std::erase(list.polled, nullptr);
    if (list.unsorted) std::sort(list.polled.begin(), list.polled.end(), ByOrder);
    list.hasHoles = false;
    list.unsorted = false;
    for (std::size_t i = 0; i < list.polled.size(); ++i) list.polled[i]->slot = i;
}

void SequenceScheduler::Attach(SequenceRunner& runner) { _runners.push_back(&runner); }

// Does nothing for a runner that the scheduler's destructor has already taken off the list.
void SequenceScheduler::Detach(SequenceRunner& runner) { std::erase(_runners, &runner); }

} // namespace Platform
