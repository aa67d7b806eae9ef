#pragma once
// An awaiting method: a coroutine that awaits wait conditions through the awaiter runner
// (awaiter_coroutine.h) and other awaiting methods, and may return a result.
//
//     AsyncTask<bool> WinPopupController::ClaimDoubled() {
//         const bool watched = co_await _ads.ShowRewardedVideo();  // a TaskCompletionSource<bool>
//         if (watched) co_await Tweener::TweenAlphaToZero(_group, FadeTime);
//         co_return watched;
//     }
//     AsyncHandle<bool> claim = Tavix::Async::Start(_sequences, ClaimDoubled());
//
// Its owner is the SequenceRunner it is started on (a controller's or a component's member).
// Calling the method only makes it; Start runs it at once up to its first wait, and from then on
// each wait resumes it in the frame, and at the point of the frame, where the wait completes.
// Destroying the owner's runner, or stopping the method's sequence on it, destroys the method and
// every wait it awaits, so it never resumes on a dead object. Destroyed while it runs (its own
// code disposed of its owner) it runs on to its next wait and is destroyed there, so code after
// disposing of the owner must not touch it.
//
// co_await of another AsyncTask runs that one nested, at once, and yields its result or rethrows
// its exception. An exception that leaves the outermost method ends it: its handle holds it and
// the owner's runner logs it ("Timed sequence of <owner> stopped by an exception: <text>").
// AsyncTask<> (the same type as AsyncTask<void>) has no result. Main thread only.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "framework/async/awaiter_coroutine.h"
#include "framework/async/continuation.h"
#include "framework/async/wait_for_main_thread.h"
#include "framework/core/tavix_exception.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/sequences/wait_conditions.h"

namespace Tavix::Async {

template <class T = void>
class AsyncTask;
template <class T = void>
class AsyncHandle;

namespace Detail {

template <class T>
using ResultSlot = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// How the outermost method ended, shared with its handles.
template <class T>
struct AsyncOutcome {
    std::optional<ResultSlot<T>> value;
    std::exception_ptr error;
    bool ended = false;
};

template <class T>
inline constexpr bool IsAsyncTask = false;
template <class T>
inline constexpr bool IsAsyncTask<AsyncTask<T>> = true;

/// Awaiters made by GetAwaiter, awaited as they are.
template <class T>
inline constexpr bool IsAwaiter = false;
template <class I>
inline constexpr bool IsAwaiter<AwaiterCoroutine<I>> = true;
template <>
inline constexpr bool IsAwaiter<AwaiterCoroutineWaitForMainThread> = true;

template <class T>
class ChildAwaiter;

struct AsyncFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    // A nested method hands control back to its parent; the outermost returns to its resumer.
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ending) const noexcept {
        Promise& promise = ending.promise();
        promise.Publish();
        if (promise.continuation) return promise.continuation;
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

struct AsyncPromiseBase {
    std::shared_ptr<MethodChain> chain;     // set when the method starts
    std::coroutine_handle<> continuation;   // the method awaiting this one, when nested
    std::exception_ptr exception;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    AsyncFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    template <class U>
    ChildAwaiter<U> await_transform(AsyncTask<U>&& child) {
        return ChildAwaiter<U>(std::move(child));
    }
    /// An awaiting method is awaited once, as a temporary or moved: co_await std::move(task).
    template <class U>
    void await_transform(AsyncTask<U>& child) = delete;

    template <class Awaiter>
        requires IsAwaiter<std::remove_cvref_t<Awaiter>>
    Awaiter&& await_transform(Awaiter&& awaiter) {
        return std::forward<Awaiter>(awaiter);
    }

    template <class Condition>
        requires(!IsAwaiter<std::remove_cvref_t<Condition>> && !IsAsyncTask<std::remove_cvref_t<Condition>>)
    auto await_transform(Condition&& condition) {
        return AwaiterCoroutineExtension::GetAwaiter(std::forward<Condition>(condition));
    }
};

template <class T>
struct AsyncPromise : AsyncPromiseBase {
    std::optional<ResultSlot<T>> value;
    std::shared_ptr<AsyncOutcome<T>> outcome;  // the outermost method's, set by Start

    AsyncTask<T> get_return_object();
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    void Publish() noexcept {
        if (!outcome) return;
        if (value) outcome->value.emplace(std::move(*value));
        outcome->error = exception;
        outcome->ended = true;
    }
};

template <>
struct AsyncPromise<void> : AsyncPromiseBase {
    std::optional<std::monostate> value;
    std::shared_ptr<AsyncOutcome<void>> outcome;

    AsyncTask<void> get_return_object();
    void return_void() { value.emplace(); }
    void Publish() noexcept {
        if (!outcome) return;
        outcome->value = value;
        outcome->error = exception;
        outcome->ended = true;
    }
};

template <class T>
Platform::Routine Host(AsyncTask<T> method);

} // namespace Detail

template <class T>
class AsyncTask {
public:
    using promise_type = Detail::AsyncPromise<T>;
    using ResultType = T;

    /// An empty method, which cannot be started.
    AsyncTask() = default;
    AsyncTask(AsyncTask&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    AsyncTask& operator=(AsyncTask&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    AsyncTask(const AsyncTask&) = delete;
    AsyncTask& operator=(const AsyncTask&) = delete;
    ~AsyncTask() { Release(); }

    /// True while it holds a method that has not been started.
    explicit operator bool() const { return _handle && !_handle.promise().chain; }

private:
    friend struct Detail::AsyncPromise<T>;
    friend class Detail::ChildAwaiter<T>;
    friend Platform::Routine Detail::Host<T>(AsyncTask<T> method);
    template <class U>
    friend AsyncHandle<U> Start(Platform::SequenceRunner& owner, AsyncTask<U> method);

    explicit AsyncTask(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    void StartOutermost() {
        auto chain = std::make_shared<Detail::MethodChain>(_handle);
        _handle.promise().chain = chain;
        Detail::Continuation{std::move(chain), _handle}.Resume();
    }
    bool IsDone() const { return _handle && _handle.done(); }
    void RethrowFailure() const {
        if (_handle && _handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
    }
    void Release() {
        if (!_handle) return;
        const std::coroutine_handle<promise_type> handle = std::exchange(_handle, {});
        Detail::MethodChain* chain = handle.promise().chain.get();
        if (chain != nullptr && chain->outermost == handle) {
            if (chain->resuming > 0) {
                chain->released = true;  // the resumption destroys it once it has suspended
                return;
            }
            chain->outermost = {};
        }
        handle.destroy();
    }

    std::coroutine_handle<promise_type> _handle;
};

/// The view of a started awaiting method. Safe to keep after the method and its owner are gone.
template <class T>
class AsyncHandle {
public:
    /// A handle of no method; it counts as ended.
    AsyncHandle() = default;

    /// True when it refers to a method.
    explicit operator bool() const { return static_cast<bool>(_outcome); }
    /// True once the method has returned, failed, or been destroyed with its owner.
    bool HasEnded() const { return !_outcome || _outcome->ended || _sequence.HasEnded(); }
    /// True once the method has returned.
    bool IsCompleted() const { return _outcome && _outcome->value.has_value(); }
    /// The exception that ended the method, or null.
    std::exception_ptr Exception() const { return _outcome ? _outcome->error : nullptr; }
    /// The method's result; throws TavixException until IsCompleted().
    template <class U = T>
        requires(!std::is_void_v<U>)
    const U& Result() const {
        if (!IsCompleted()) throw TavixException("AsyncHandle::Result: the awaiting method has not returned a result.");
        return *_outcome->value;
    }
    /// The sequence on the owner's runner that holds the method; stopping it destroys the method.
    const Platform::SequenceHandle& Sequence() const { return _sequence; }

private:
    template <class U>
    friend AsyncHandle<U> Start(Platform::SequenceRunner& owner, AsyncTask<U> method);

    AsyncHandle(Platform::SequenceHandle sequence, std::shared_ptr<Detail::AsyncOutcome<T>> outcome)
        : _sequence(std::move(sequence)), _outcome(std::move(outcome)) {}

    Platform::SequenceHandle _sequence;
    std::shared_ptr<Detail::AsyncOutcome<T>> _outcome;
};

/// Starts an awaiting method on its owner's runner; it runs at once up to its first wait. Throws
/// TavixException for an empty method (moved from or already started), and what the runner's
/// Start throws (no main loop).
template <class T>
AsyncHandle<T> Start(Platform::SequenceRunner& owner, AsyncTask<T> method) {
    if (!method)
        throw TavixException("Tavix::Async::Start: the awaiting method is empty (moved from or already started); "
                             "an awaiting method is started once.");
    auto outcome = std::make_shared<Detail::AsyncOutcome<T>>();
    method._handle.promise().outcome = outcome;
    Platform::SequenceHandle sequence = owner.Start(Detail::Host(std::move(method)));
    return AsyncHandle<T>(std::move(sequence), std::move(outcome));
}

namespace Detail {

template <class T>
AsyncTask<T> AsyncPromise<T>::get_return_object() {
    return AsyncTask<T>(std::coroutine_handle<AsyncPromise<T>>::from_promise(*this));
}

inline AsyncTask<void> AsyncPromise<void>::get_return_object() {
    return AsyncTask<void>(std::coroutine_handle<AsyncPromise<void>>::from_promise(*this));
}

/// Runs a nested awaiting method in its parent's chain.
template <class T>
class ChildAwaiter {
public:
    explicit ChildAwaiter(AsyncTask<T> child) : _child(std::move(child)) {
        if (!_child)
            throw TavixException("An awaiting method awaited an empty AsyncTask (moved from or already started).");
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) noexcept {
        auto& promise = _child._handle.promise();
        promise.chain = parent.promise().chain;
        promise.continuation = parent;
        return _child._handle;
    }
    T await_resume() {
        auto& promise = _child._handle.promise();
        if (promise.exception) std::rethrow_exception(promise.exception);
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }

private:
    AsyncTask<T> _child;
};

/// Holds the method in the owner's runner: destroying this sequence destroys the method.
template <class T>
Platform::Routine Host(AsyncTask<T> method) {
    method.StartOutermost();
    co_await Platform::WaitUntil{[&method] { return method.IsDone(); }};
    method.RethrowFailure();
}

} // namespace Detail
} // namespace Tavix::Async
