#pragma once
// What every coroutine that runs inside a timed sequence (Routine, Task) shares: the sequence it
// runs in, the parent that awaits it, and the exception that ended it.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/sequences/detail/frame_pool.h"

namespace Platform {
class SequenceRunner;
}

namespace Platform::Detail {

class SequenceState;
template <class Child>
class NestedAwaiter;
struct PromiseBase;

/// Builds the awaiter for a value of type T co_awaited inside a sequence; every awaitable type
/// specialises it beside its own definition, so nothing else can be awaited.
template <class T>
struct AwaiterFor {
    static_assert(sizeof(T) == 0,
                  "A timed sequence can co_await only NextFrame, WaitForFixedUpdate, WaitForEndOfFrame, "
                  "WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile, an AsyncOperation, a Routine, a Task, a SequenceHandle, a "
                  "TaskHandle or a TaskCompletionSource.");
};

/// When a coroutine ends: a child started by its parent's co_await and ending within that call
/// returns there (the parent then goes on without a transfer, so loops over children that end
/// at once do not deepen the stack); a child that ends later hands control to its parent; the
/// outermost coroutine returns to whoever resumed the sequence.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ending) const noexcept {
        const auto& promise = ending.promise();
        if (promise.startingInParent || !promise.continuation) return std::noop_coroutine();
        return promise.continuation;
    }
    void await_resume() const noexcept {}
};

struct PromiseBase {
    SequenceState* sequence = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    bool startingInParent = false;  // true while the parent's co_await runs it up to its first wait

    // Nothing runs until a runner starts the sequence or a parent awaits the coroutine.
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        return AwaiterFor<std::remove_cvref_t<Awaitable>>::Make(*this, std::forward<Awaitable>(awaitable));
    }

    // Frames come from the frame pool: starting a sequence in steady play allocates nothing.
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FramePool::Release(frame, size); }
};

/// Owns a coroutine frame; destroying it destroys the frame and, through it, every coroutine the
/// frame is awaiting.
template <class Promise>
class UniqueCoroutine {
public:
    UniqueCoroutine() = default;
    explicit UniqueCoroutine(std::coroutine_handle<Promise> handle) : _handle(handle) {}
    UniqueCoroutine(UniqueCoroutine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    UniqueCoroutine& operator=(UniqueCoroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    UniqueCoroutine(const UniqueCoroutine&) = delete;
    UniqueCoroutine& operator=(const UniqueCoroutine&) = delete;
    ~UniqueCoroutine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(_handle); }
    std::coroutine_handle<Promise> Handle() const { return _handle; }
    Promise& GetPromise() const { return _handle.promise(); }
    std::coroutine_handle<Promise> Release() { return std::exchange(_handle, {}); }

private:
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    std::coroutine_handle<Promise> _handle;
};

/// The common body of Routine and Task: owns a coroutine that has not been started.
template <class Promise>
class UnstartedCoroutine {
public:
    /// True while it holds a coroutine not yet started.
    explicit operator bool() const { return static_cast<bool>(_frame); }

protected:
    UnstartedCoroutine() = default;
    explicit UnstartedCoroutine(std::coroutine_handle<Promise> handle) : _frame(handle) {}

private:
    template <class>
    friend class NestedAwaiter;
    friend class Platform::SequenceRunner;
    UniqueCoroutine<Promise>& Frame() { return _frame; }

    UniqueCoroutine<Promise> _frame;
};

} // namespace Platform::Detail
