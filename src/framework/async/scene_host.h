#pragma once
// Names the scene manager in which the framework makes its process-wide scene objects: the
// awaiter runner (AwaiterCoroutineer) and scene singletons. The engine makes one host beside its
// scene manager at start-up; tests make one per fixture. The most recently created host that
// still exists is the current one.
//
// Hosts are made and destroyed on the main thread, and a host must not outlive its manager
// (declare it after the manager).

#include <thread>

namespace Platform {
class SceneManager;
}

namespace Tavix::Async {

class SceneHost {
public:
    explicit SceneHost(Platform::SceneManager& scenes);
    ~SceneHost();
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    /// The current host's scene manager, or null when there is no host. Main thread.
    static Platform::SceneManager* Current();
    /// True on the thread that made the current host (the main thread). Any thread.
    static bool IsMainThread();

    /// The manager this host names.
    Platform::SceneManager& scenes() const { return _scenes; }

private:
    Platform::SceneManager& _scenes;
    std::thread::id _thread;
};

} // namespace Tavix::Async
