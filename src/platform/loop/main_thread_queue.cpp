/*
 * Collects actions under a mutex and runs them in batches on the draining thread, logging those
 * that throw.
 */
#include "platform/loop/main_thread_queue.h"

#include "platform/log.h"
#include "platform/loop/exception_text.h"

namespace Platform {

MainThreadQueue::MainThreadQueue() : _mainThread(std::this_thread::get_id()) {}

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty()) return;
        // Swapping empties the shared list, so actions run without the lock and may call Post
        // themselves without deadlocking.
        _draining.swap(_pending);
    }
    for (std::function<void()>& action : _draining) {
        try {
            action();
        } catch (...) {
            Log::Error("Action posted to the main thread failed: " + ExceptionText(std::current_exception()));
        }
    }
    _draining.clear();
}

} // namespace Platform
