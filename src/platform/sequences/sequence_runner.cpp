/*
 * Holds the owning references to one owner's started sequences and ends them on request or when
 * the owner goes away. Start hands a coroutine frame to a new SequenceState, lists it in
 * _sequences and lets the scheduler run it; from then on the scheduler resumes it, and takes it
 * back out through Forget when it ends. The scheduler is known from construction or found at the
 * first Start, and whichever of the two is destroyed first detaches from the other.
 */
#include "platform/sequences/sequence_runner.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/loop/main_loop.h"
#include "platform/sequences/sequence_scheduler.h"

namespace Platform {

using Detail::SequenceState;

SequenceRunner::SequenceRunner(std::string ownerName) : _ownerName(std::move(ownerName)) {}

SequenceRunner::SequenceRunner(SequenceScheduler& scheduler, std::string ownerName)
    : _scheduler(&scheduler), _ownerName(std::move(ownerName)) {
    _scheduler->Attach(*this);
}

SequenceRunner::SequenceRunner(OwnerNamer namer, const void* owner) : _namer(namer), _owner(owner) {}

SequenceRunner::~SequenceRunner() {
    // Destroying a sequence runs the destructors in its frames, which may start others here.
    do StopAll();
    while (!_sequences.empty());
    if (_scheduler != nullptr) _scheduler->Detach(*this);
}

SequenceHandle SequenceRunner::Start(Routine routine) {
    if (!routine) throw std::invalid_argument(EmptyStartMessage("Routine"));
    // Bound before the frame is released: if this throws, routine still owns the frame and frees
    // it.
    SequenceScheduler& scheduler = BoundScheduler();
    const auto handle = routine.Frame().Release();
    auto state = std::allocate_shared<SequenceState>(Detail::FramePoolAllocator<SequenceState>{}, scheduler, *this,
                                                     handle, handle.promise());
    handle.promise().sequence = state.get();
    // Listed before it runs, since a sequence that finishes in its first step is ended inside Run,
    // which looks it up here through Forget. The body may destroy this runner, so after Run only
    // the local state is used.
    _sequences.push_back(state);
    scheduler.Run(*state);
    return SequenceHandle(state);
}

void SequenceRunner::Stop(const SequenceHandle& handle) {
    const std::shared_ptr<SequenceState> state = handle._state.lock();
    if (!state || state->owner != this) return;
    _scheduler->End(*state);
}

void SequenceRunner::StopAll() {
    if (_sequences.empty()) return;
    // Moved out first: destroying the frames may start or stop sequences of this runner.
    StateList stopping = std::move(_sequences);
    _sequences.clear();
    // All are marked ended before any frame is destroyed, so a destructor in one frame already
    // sees the others as ended.
    for (const std::shared_ptr<SequenceState>& state : stopping) {
        state->owner = nullptr;
        state->ended = true;
        _scheduler->Unschedule(*state);
    }
    for (std::shared_ptr<SequenceState>& state : stopping) {
        // A pinned sequence is in the middle of a scheduler visit, so its reference is parked
        // there; the other references go when `stopping` does.
        if (state->pinned) _scheduler->Release(std::move(state));
    }
}

bool SequenceRunner::IsRunning(const SequenceHandle& handle) const {
    const std::shared_ptr<SequenceState> state = handle._state.lock();
    return state && state->owner == this && !state->ended;
}

std::string SequenceRunner::EmptyStartMessage(std::string_view what) {
    return "SequenceRunner::Start: the " + std::string(what) +
           " is empty (moved from or already started); a Routine or Task can be started once.";
}

SequenceScheduler& SequenceRunner::BoundScheduler() {
    if (_scheduler == nullptr) {
        MainLoop* loop = MainLoop::Current();
        if (loop == nullptr) {
            std::string who = _ownerName.empty() ? std::string("SequenceRunner") : "SequenceRunner of " + _ownerName;
            throw std::logic_error(who + ": no MainLoop is running; create the main loop before starting timed sequences.");
        }
        _scheduler = &loop->Sequences();
        _scheduler->Attach(*this);
    }
    return *_scheduler;
}

std::shared_ptr<SequenceState> SequenceRunner::Forget(SequenceState& sequence) {
    const auto found = std::find_if(_sequences.begin(), _sequences.end(),
                                    [&](const std::shared_ptr<SequenceState>& state) { return state.get() == &sequence; });
    if (found == _sequences.end()) return nullptr;
    // The last entry fills the gap, so the order of _sequences carries no meaning.
    std::shared_ptr<SequenceState> released = std::move(*found);
    *found = std::move(_sequences.back());
    _sequences.pop_back();
    if (_sequences.empty()) StateList().swap(_sequences);
    return released;
}

void SequenceRunner::DetachFromScheduler() {
    do StopAll();
    while (!_sequences.empty());
    // Null makes the destructor skip Detach and lets a later Start bind to the loop running then.
    _scheduler = nullptr;
}

} // namespace Platform
