#pragma once
// Hands work from other threads to the main thread: any thread posts, the main loop drains the
// queue once per frame, at the start of its sequence phase.

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

class MainThreadQueue {
public:
    /// The constructing thread is the main thread.
    MainThreadQueue();

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    /// Queues an action for the main thread. Any thread.
    void Post(std::function<void()> action);

    /// Runs, in posting order, the actions posted before the call; actions posted meanwhile wait
    /// for the next drain. An action that throws is logged as an error and the rest still run.
    /// Main thread only.
    void Drain();

private:
    std::thread::id _mainThread;
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    // Kept between drains so that draining reuses its storage.
    std::vector<std::function<void()>> _draining;
};

} // namespace Platform
