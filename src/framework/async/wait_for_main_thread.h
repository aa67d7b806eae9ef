#pragma once
// The hop onto the main thread. On the main thread the awaiter is complete at once and the
// awaiting code goes on without suspending. On another thread the awaiting code suspends and is
// resumed on the main loop, at the start of its next sequence phase (the queue captured by the
// AwaiterCoroutineer); destroying the awaiter first (its coroutine frame freed on the main
// thread) cancels that. No step sequence is started.

#include <memory>

#include "framework/async/continuation.h"
#include "framework/async/wait_markers.h"
#include "platform/loop/main_thread_queue.h"

namespace Tavix::Async {

class AwaiterCoroutineWaitForMainThread {
public:
    /// `context` is the main thread's queue; null when the caller is on the main thread already.
    explicit AwaiterCoroutineWaitForMainThread(std::shared_ptr<Platform::MainThreadQueue> context);
    AwaiterCoroutineWaitForMainThread(AwaiterCoroutineWaitForMainThread&&) noexcept = default;
    AwaiterCoroutineWaitForMainThread& operator=(AwaiterCoroutineWaitForMainThread&&) = delete;
    ~AwaiterCoroutineWaitForMainThread();

    /// True when the calling thread is the main thread.
    bool IsCompleted() const;
    /// On the main thread runs the continuation at once, elsewhere posts it to the main loop.
    void OnCompleted(Detail::Continuation continuation);
    WaitForMainThread GetResult() const { return {}; }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        OnCompleted(Detail::ContinuationOf(awaiting));
    }
    WaitForMainThread await_resume() const { return GetResult(); }

private:
    struct Pending {
        Detail::Continuation continuation;
    };

    std::shared_ptr<Platform::MainThreadQueue> _context;
    std::shared_ptr<Pending> _pending = std::make_shared<Pending>();
};

} // namespace Tavix::Async
