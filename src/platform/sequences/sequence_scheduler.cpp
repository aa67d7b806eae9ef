#include "platform/sequences/sequence_scheduler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/log.h"
#include "platform/loop/exception_text.h"
#include "platform/sequences/sequence_runner.h"

namespace Platform {

using Detail::SequenceState;

namespace Detail {

const FrameClock& SuspendSequence(SequenceState& sequence, std::coroutine_handle<> at, WaitCheck check) {
    SequenceScheduler& scheduler = *sequence.scheduler;
    sequence.resumeAt = at;
    sequence.wait = check;
    sequence.suspendedInFrame = scheduler._clock.frameCount();
    if (!sequence.ended) scheduler.Schedule(sequence, check.point);
    return scheduler._clock;
}

} // namespace Detail

SequenceScheduler::~SequenceScheduler() {
    // One at a time: stopping a runner's sequences may destroy other runners.
    while (!_runners.empty()) {
        SequenceRunner* runner = _runners.back();
        _runners.pop_back();
        runner->DetachFromScheduler();
    }
}

void SequenceScheduler::ResumeDue(ResumePoint point) {
    ResumeList& list = ListAt(point);
    if (list.walking) return;
    list.walking = true;
    const std::int64_t frame = _clock.frameCount();
    const bool onlyEarlierFrames = point == ResumePoint::SequencePhase;
    // Sequences that start waiting during the walk are appended beyond `count`: they belong to
    // the next visit. Entries are read by index, as the list may grow meanwhile.
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceState* sequence = list.entries[i];
        if (sequence == nullptr || sequence->running) continue;
        if (onlyEarlierFrames && sequence->suspendedInFrame >= frame) continue;
        // Holds the sequence while its check or its step may stop it.
        const std::shared_ptr<SequenceState> keep = sequence->shared_from_this();
        bool ready = false;
        try {
            ready = sequence->wait.isReady(sequence->wait.condition, _clock);
        } catch (...) {
            ReportFailure(*sequence, std::current_exception());
            End(*sequence);
            continue;
        }
        if (ready) Run(*sequence);
    }
    list.walking = false;
    // Every idle list, since sequences leave lists other than the one walked.
    for (ResumeList& idle : _lists) {
        if (idle.walking || !idle.hasHoles) continue;
        idle.hasHoles = false;
        std::erase(idle.entries, nullptr);
        for (std::size_t i = 0; i < idle.entries.size(); ++i) idle.entries[i]->slot = i;
    }
}

std::size_t SequenceScheduler::WaitingCount() const {
    std::size_t count = 0;
    for (const ResumeList& list : _lists)
        count += static_cast<std::size_t>(std::count_if(list.entries.begin(), list.entries.end(),
                                                        [](const SequenceState* sequence) { return sequence != nullptr; }));
    return count;
}

void SequenceScheduler::Run(SequenceState& sequence) {
    sequence.running = true;
    sequence.wait = {};
    std::exchange(sequence.resumeAt, {}).resume();
    sequence.running = false;
    if (sequence.outermost.done()) {
        if (sequence.outermostPromise->exception) ReportFailure(sequence, sequence.outermostPromise->exception);
        End(sequence);
    } else if (sequence.ended) {
        Unschedule(sequence);
    }
}

void SequenceScheduler::End(SequenceState& sequence) {
    SequenceRunner* owner = std::exchange(sequence.owner, nullptr);
    sequence.ended = true;
    Unschedule(sequence);
    if (owner != nullptr) owner->Forget(sequence);
}

void SequenceScheduler::ReportFailure(const SequenceState& sequence, const std::exception_ptr& error) const {
    std::string where = "Timed sequence";
    if (sequence.owner != nullptr && !sequence.owner->OwnerName().empty())
        where += " of " + std::string(sequence.owner->OwnerName());
    Log::Error(where + " stopped by an exception: " + ExceptionText(error));
}

void SequenceScheduler::Schedule(SequenceState& sequence, ResumePoint point) {
    if (sequence.slot != SequenceState::NotScheduled) {
        if (sequence.listedAt == point) return;
        Unschedule(sequence);
    }
    ResumeList& list = ListAt(point);
    sequence.listedAt = point;
    sequence.slot = list.entries.size();
    list.entries.push_back(&sequence);
}

void SequenceScheduler::Unschedule(SequenceState& sequence) {
    if (sequence.slot == SequenceState::NotScheduled) return;
    ResumeList& list = ListAt(sequence.listedAt);
    list.entries[sequence.slot] = nullptr;
    list.hasHoles = true;
    sequence.slot = SequenceState::NotScheduled;
}

void SequenceScheduler::Attach(SequenceRunner& runner) { _runners.push_back(&runner); }

void SequenceScheduler::Detach(SequenceRunner& runner) { std::erase(_runners, &runner); }

} // namespace Platform
