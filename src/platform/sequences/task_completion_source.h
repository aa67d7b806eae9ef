#pragma once
// A result that arrives from a callback (an advert's outcome, a command's answer), awaitable by
// sequences and tasks: co_await source yields the result, or rethrows the exception set instead.
//
// Copies share one result, so a callback can hold a copy. SetResult and SetException may be
// called from any thread: on the main thread the result arrives at once; from another thread it
// is handed to the main loop, arrives at the start of the next sequence phase, and the waiting
// sequences resume in that same phase (those that suspended in an earlier frame). A sequence
// that awaits a source already completed goes on without suspending.
// Create sources on the main thread. A source created while no loop runs cannot hand results
// over from other threads: it takes them on the calling thread. A result set from another thread
// after the source's loop is gone is dropped, as nothing would resume on it.

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/loop/main_loop.h"
#include "platform/loop/main_thread_queue.h"
#include "platform/sequences/detail/polled_awaiter.h"
#include "platform/sequences/detail/promise_base.h"

namespace Platform {
namespace Detail {

template <class T>
struct CompletionState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    std::weak_ptr<MainThreadQueue> mainThread;
    bool handsOver = false;  // created while a loop ran
    std::mutex mutex;
    bool claimed = false;  // guarded by mutex: a result has been set, maybe not yet arrived
    // Main thread only.
    bool arrived = false;
    std::optional<Value> value;
    std::exception_ptr error;
};

} // namespace Detail

template <class T = void>
class TaskCompletionSource {
    using State = Detail::CompletionState<T>;
    using Value = typename State::Value;

public:
    TaskCompletionSource() : _state(std::make_shared<State>()) {
        if (MainLoop* loop = MainLoop::Current()) {
            _state->mainThread = loop->MainThread();
            _state->handsOver = true;
        }
    }

    /// Completes the source with a result. Throws std::logic_error when it was completed before.
    template <class U = T>
        requires(!std::is_void_v<T> && std::is_convertible_v<U &&, T>)
    void SetResult(U&& result) {
        if (!TrySetResult(std::forward<U>(result))) throw AlreadyCompleted();
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) throw AlreadyCompleted();
    }

    /// As SetResult, but returns false instead of throwing when it was completed before.
    template <class U = T>
        requires(!std::is_void_v<T> && std::is_convertible_v<U &&, T>)
    bool TrySetResult(U&& result) {
        return Complete(Value(std::forward<U>(result)), nullptr);
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return Complete(Value{}, nullptr);
    }

    /// Completes the source with an exception, which the awaiting sequences receive.
    void SetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("TaskCompletionSource::SetException: the exception is null.");
        if (!Complete(std::nullopt, std::move(error))) throw AlreadyCompleted();
    }

    /// True once the result (or exception) has arrived on the main thread. Main thread.
    bool IsCompleted() const { return _state->arrived; }

private:
    friend struct Detail::AwaiterFor<TaskCompletionSource<T>>;

    static std::logic_error AlreadyCompleted() {
        return std::logic_error("TaskCompletionSource: a result was already set; a source completes once.");
    }

    bool Complete(std::optional<Value> value, std::exception_ptr error) {
        {
            std::lock_guard lock(_state->mutex);
            if (_state->claimed) return false;
            _state->claimed = true;
        }
        if (!_state->handsOver) {
            Arrive(*_state, std::move(value), std::move(error));
            return true;
        }
        const std::shared_ptr<MainThreadQueue> mainThread = _state->mainThread.lock();
        if (!mainThread) return true;
        if (mainThread->IsMainThread()) {
            Arrive(*_state, std::move(value), std::move(error));
        } else {
            mainThread->Post([state = _state, value = std::move(value), error = std::move(error)]() mutable {
                Arrive(*state, std::move(value), std::move(error));
            });
        }
        return true;
    }

    static void Arrive(State& state, std::optional<Value> value, std::exception_ptr error) {
        state.value = std::move(value);
        state.error = std::move(error);
        state.arrived = true;
    }

    std::shared_ptr<State> _state;
};

namespace Detail {

template <class T>
class CompletionCondition {
public:
    explicit CompletionCondition(std::shared_ptr<CompletionState<T>> state) : _state(std::move(state)) {}
    bool ReadyAtOnce() const { return _state->arrived; }
    void Begin(const FrameClock&) {}
    bool IsReady(const FrameClock&) const { return _state->arrived; }
    T Result() const {
        if (_state->error) std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

private:
    std::shared_ptr<CompletionState<T>> _state;
};

template <class T>
struct AwaiterFor<TaskCompletionSource<T>> {
    static auto Make(PromiseBase& promise, const TaskCompletionSource<T>& source) {
        return MakePolled(promise.sequence, CompletionCondition<T>(source._state));
    }
};

} // namespace Detail
} // namespace Platform
