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
    if (!sequence.ended) scheduler.Schedule(sequence);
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

void SequenceScheduler::ResumeDue() {
    if (_resuming) return;
    _resuming = true;
    const std::int64_t frame = _clock.frameCount();
    // Sequences that start waiting during the walk are appended beyond `count`: they belong to
    // the next frame. Entries are read by index, as the list may grow meanwhile.
    const std::size_t count = _waiting.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceState* sequence = _waiting[i];
        if (sequence == nullptr || sequence->running || sequence->suspendedInFrame >= frame) continue;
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
    _resuming = false;
    Compact();
}

std::size_t SequenceScheduler::WaitingCount() const {
    return static_cast<std::size_t>(std::count_if(_waiting.begin(), _waiting.end(),
                                                  [](const SequenceState* sequence) { return sequence != nullptr; }));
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

void SequenceScheduler::Schedule(SequenceState& sequence) {
    if (sequence.slot != SequenceState::NotScheduled) return;
    sequence.slot = _waiting.size();
    _waiting.push_back(&sequence);
}

void SequenceScheduler::Unschedule(SequenceState& sequence) {
    if (sequence.slot == SequenceState::NotScheduled) return;
    _waiting[sequence.slot] = nullptr;
    sequence.slot = SequenceState::NotScheduled;
    _hasHoles = true;
}

void SequenceScheduler::Compact() {
    if (!_hasHoles) return;
    _hasHoles = false;
    std::erase(_waiting, nullptr);
    for (std::size_t i = 0; i < _waiting.size(); ++i) _waiting[i]->slot = i;
}

void SequenceScheduler::Attach(SequenceRunner& runner) { _runners.push_back(&runner); }

void SequenceScheduler::Detach(SequenceRunner& runner) { std::erase(_runners, &runner); }

} // namespace Platform
