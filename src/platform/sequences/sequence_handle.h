#pragma once
// Handles of started sequences. A handle never keeps its sequence alive and stays safe to use
// after the sequence has ended or its runner is gone.
//
// co_await handle (from another sequence) resumes once the sequence has ended: at once when it
// already has, otherwise at the waiter's first check after the end (the same sequence phase
// when the waiter comes later in the resume order, else the next frame's). co_await taskHandle
// yields the task's result, rethrows the exception that ended it, or throws TaskStoppedError
// when it was stopped before it produced one.

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/sequences/detail/polled_awaiter.h"
#include "platform/sequences/detail/promise_base.h"
#include "platform/sequences/detail/sequence_state.h"

namespace Platform {

class SequenceRunner;

/// Thrown when awaiting the result of a task that was stopped before it produced one.
class TaskStoppedError : public std::runtime_error {
public:
    TaskStoppedError()
        : std::runtime_error("The awaited task was stopped (or its runner destroyed) before it produced a result.") {}
};

class SequenceHandle {
public:
    /// A handle of no sequence; it counts as ended.
    SequenceHandle() = default;

    /// True once the sequence has finished, failed, been stopped or lost its runner.
    bool HasEnded() const {
        const std::shared_ptr<Detail::SequenceState> state = _state.lock();
        return !state || state->ended;
    }

protected:
    std::weak_ptr<Detail::SequenceState> _state;

private:
    friend class SequenceRunner;
    friend struct Detail::AwaiterFor<SequenceHandle>;
    explicit SequenceHandle(std::weak_ptr<Detail::SequenceState> state) : _state(std::move(state)) {}
};

namespace Detail {

template <class T>
struct TaskOutcome {
    std::optional<T> value;
    std::exception_ptr error;
};

template <>
struct TaskOutcome<void> {
    bool finished = false;
    std::exception_ptr error;
};

} // namespace Detail

template <class T = void>
class TaskHandle : public SequenceHandle {
public:
    TaskHandle() = default;

    /// True once the task has returned (not when it failed or was stopped).
    bool IsCompleted() const {
        if constexpr (std::is_void_v<T>) return _outcome && _outcome->finished;
        else return _outcome && _outcome->value.has_value();
    }

    /// The task's result; throws std::logic_error until IsCompleted().
    template <class U = T>
        requires(!std::is_void_v<U>)
    const U& Result() const {
        if (!IsCompleted()) throw std::logic_error("TaskHandle::Result: the task has not completed with a result.");
        return *_outcome->value;
    }

private:
    friend class SequenceRunner;
    friend struct Detail::AwaiterFor<TaskHandle<T>>;
    TaskHandle(SequenceHandle sequence, std::shared_ptr<Detail::TaskOutcome<T>> outcome)
        : SequenceHandle(std::move(sequence)), _outcome(std::move(outcome)) {}

    std::shared_ptr<Detail::TaskOutcome<T>> _outcome;
};

namespace Detail {

class SequenceEndCondition {
public:
    explicit SequenceEndCondition(SequenceHandle handle) : _handle(std::move(handle)) {}
    bool ReadyAtOnce() const { return _handle.HasEnded(); }
    void Begin(const FrameClock&) {}
    bool IsReady(const FrameClock&) const { return _handle.HasEnded(); }
    void Result() const {}

private:
    SequenceHandle _handle;
};

template <class T>
class TaskEndCondition {
public:
    TaskEndCondition(SequenceHandle handle, std::shared_ptr<TaskOutcome<T>> outcome)
        : _end(std::move(handle)), _outcome(std::move(outcome)) {}
    bool ReadyAtOnce() const { return _end.ReadyAtOnce(); }
    void Begin(const FrameClock& clock) { _end.Begin(clock); }
    bool IsReady(const FrameClock& clock) const { return _end.IsReady(clock); }
    T Result() const {
        if (_outcome->error) std::rethrow_exception(_outcome->error);
        if constexpr (std::is_void_v<T>) {
            if (!_outcome->finished) throw TaskStoppedError();
        } else {
            if (!_outcome->value) throw TaskStoppedError();
            return *_outcome->value;
        }
    }

private:
    SequenceEndCondition _end;
    std::shared_ptr<TaskOutcome<T>> _outcome;
};

/// Throws std::logic_error when a sequence is about to wait for its own end.
inline void RejectWaitForItself(const std::weak_ptr<SequenceState>& awaited, const PromiseBase& promise) {
    if (awaited.lock().get() == promise.sequence)
        throw std::logic_error("A timed sequence cannot wait for its own handle: it would never resume.");
}

template <>
struct AwaiterFor<SequenceHandle> {
    static auto Make(PromiseBase& promise, const SequenceHandle& handle) {
        RejectWaitForItself(handle._state, promise);
        return MakePolled(promise.sequence, SequenceEndCondition(handle));
    }
};

template <class T>
struct AwaiterFor<TaskHandle<T>> {
    static auto Make(PromiseBase& promise, const TaskHandle<T>& handle) {
        RejectWaitForItself(handle._state, promise);
        if (!handle._outcome) throw std::invalid_argument("A timed sequence awaited an empty TaskHandle.");
        return MakePolled(promise.sequence, TaskEndCondition<T>(handle, handle._outcome));
    }
};

} // namespace Detail
} // namespace Platform
