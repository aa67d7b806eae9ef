#pragma once
// Owns timed sequences: a component or controller holds one as a member, starts its sequences
// on it, and destroying the runner destroys them (their coroutine frames are freed and never
// resumed). A sequence runs synchronously up to its first wait inside Start; from then on the
// loop resumes it when its waits are over (wait_conditions.h says when).
//
// Safe from inside a sequence: starting sequences (the new one runs at once, nested in the
// caller's step), stopping any sequence, itself included, StopAll, and destroying the runner.
// A sequence stopped while it is running is ended at once (IsRunning is false, waiters of its
// handle go on) but runs on to its next co_await, where it is destroyed; so code after stopping
// itself or destroying its owner must not touch the owner.
//
// A sequence that throws is logged as an error ("Timed sequence of <owner> stopped by an
// exception: <text>") and ends; its runner and the loop go on, as in any game engine.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sequences/detail/sequence_state.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/sequences/task.h"

namespace Platform {

class SequenceScheduler;

class SequenceRunner {
public:
    /// Names the owner for messages, on demand: `owner` is handed to it.
    using OwnerNamer = std::string (*)(const void* owner);

    /// Uses the running loop's scheduler, found at the first Start.
    explicit SequenceRunner(std::string ownerName = {});
    explicit SequenceRunner(SequenceScheduler& scheduler, std::string ownerName = {});
    /// The owner's name is made only when a message needs it (no string per runner).
    SequenceRunner(OwnerNamer namer, const void* owner);
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    /// Runs the routine up to its first wait and returns its handle. Throws std::invalid_argument
    /// for an empty routine and std::logic_error when no loop is running.
    SequenceHandle Start(Routine routine);

    /// Runs the task as a sequence of its own; its result is read through the handle.
    template <class T>
    TaskHandle<T> Start(Task<T> task) {
        if (!task) throw std::invalid_argument(EmptyStartMessage("Task"));
        auto outcome = std::allocate_shared<Detail::TaskOutcome<T>>(Detail::FramePoolAllocator<Detail::TaskOutcome<T>>{});
        SequenceHandle sequence = Start(Deliver(std::move(task), outcome));
        return TaskHandle<T>(std::move(sequence), std::move(outcome));
    }

    /// Stops one of this runner's sequences, with everything it is awaiting nested. A handle of
    /// another runner, or of a sequence that has ended, is ignored.
    void Stop(const SequenceHandle& handle);
    /// Stops every sequence of this runner.
    void StopAll();

    /// True while the handle's sequence belongs to this runner and has not ended.
    bool IsRunning(const SequenceHandle& handle) const;
    /// Sequences of this runner that have not ended.
    std::size_t RunningCount() const { return _sequences.size(); }

    /// Named in error messages; empty when not given.
    std::string OwnerName() const { return _namer ? _namer(_owner) : _ownerName; }

private:
    friend class SequenceScheduler;

    template <class T>
    static Routine Deliver(Task<T> task, std::shared_ptr<Detail::TaskOutcome<T>> outcome) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                outcome->finished = true;
            } else {
                outcome->value.emplace(co_await std::move(task));
            }
        } catch (...) {
            outcome->error = std::current_exception();
            throw;
        }
    }
    static std::string EmptyStartMessage(std::string_view what);

    SequenceScheduler& BoundScheduler();
    /// Removes the sequence from this runner and hands over the runner's reference.
    std::shared_ptr<Detail::SequenceState> Forget(Detail::SequenceState& sequence);
    /// Called by a scheduler that is being destroyed.
    void DetachFromScheduler();

    SequenceScheduler* _scheduler = nullptr;
    std::string _ownerName;
    OwnerNamer _namer = nullptr;
    const void* _owner = nullptr;
    // From the frame pool, and let go of when empty, so a runner holds memory only while it runs.
    using StateList =
        std::vector<std::shared_ptr<Detail::SequenceState>, Detail::FramePoolAllocator<std::shared_ptr<Detail::SequenceState>>>;
    StateList _sequences;
};

} // namespace Platform
