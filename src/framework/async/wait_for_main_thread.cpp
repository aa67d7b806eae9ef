/*
 * Carries a suspended coroutine over to the main thread through the queue captured by
 * AwaiterCoroutineer. GetAwaiter picks that queue, or null when the caller is already there.
 * OnCompleted then posts a closure that shares Pending with the awaiter, and the destructor
 * empties Pending so that a closure still queued does nothing.
 */
#include "framework/async/wait_for_main_thread.h"

#include <utility>

#include "framework/async/awaiter_coroutine.h"
#include "framework/async/scene_host.h"
#include "framework/core/tavix_exception.h"

namespace Tavix::Async {

AwaiterCoroutineWaitForMainThread::AwaiterCoroutineWaitForMainThread(std::shared_ptr<Platform::MainThreadQueue> context)
    : _context(std::move(context)) {}

AwaiterCoroutineWaitForMainThread::~AwaiterCoroutineWaitForMainThread() {
    // A moved-from awaiter has a null _pending, so destroying it does not cancel the wait its
    // successor holds.
    if (_pending) _pending->continuation = {};
}

bool AwaiterCoroutineWaitForMainThread::IsCompleted() const { return !_context || _context->IsMainThread(); }

void AwaiterCoroutineWaitForMainThread::OnCompleted(Detail::Continuation continuation) {
    if (IsCompleted()) {
        continuation.Resume();
        return;
    }
    // Stored before Post, since the closure may run on the main thread at once and would find
    // nothing to resume.
    _pending->continuation = std::move(continuation);
    // Posting is the last use of this awaiter: the main thread may resume (and free) the frame
    // that holds it before Post returns.
    const std::shared_ptr<Platform::MainThreadQueue> context = _context;
    context->Post([pending = _pending] {
        if (pending->continuation) pending->continuation.Resume();
    });
}

namespace AwaiterCoroutineExtension {

AwaiterCoroutineWaitForMainThread GetAwaiter(WaitForMainThread) {
    std::shared_ptr<Platform::MainThreadQueue> context = AwaiterCoroutineer::SynchronizationContext().lock();
    // Before a queue is captured, the current host's thread decides; with no host this is false
    // and the throw below follows.
    const bool onMainThread = context ? context->IsMainThread() : SceneHost::IsMainThread();
    if (onMainThread) return AwaiterCoroutineWaitForMainThread(nullptr);
    if (!context)
        throw TavixException("WaitForMainThread was awaited on a worker thread, but no main loop queue has been "
                             "captured yet; call AwaiterCoroutineer::Install() on the main thread at start-up.");
    return AwaiterCoroutineWaitForMainThread(std::move(context));
}

} // namespace AwaiterCoroutineExtension
} // namespace Tavix::Async
