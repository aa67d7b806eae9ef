#include "framework/async/scene_host.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace Tavix::Async {
namespace {

// Hosts in creation order; the last one is current.
std::vector<SceneHost*>& Hosts() {
    static std::vector<SceneHost*> hosts;
    return hosts;
}

// The current host's thread, readable from any thread.
std::atomic<std::thread::id>& HostThread() {
    static std::atomic<std::thread::id> thread;
    return thread;
}

} // namespace

SceneHost::SceneHost(Platform::SceneManager& scenes) : _scenes(scenes), _thread(std::this_thread::get_id()) {
    Hosts().push_back(this);
    HostThread().store(_thread);
}

SceneHost::~SceneHost() {
    std::erase(Hosts(), this);
    HostThread().store(Hosts().empty() ? std::thread::id() : Hosts().back()->_thread);
}

Platform::SceneManager* SceneHost::Current() { return Hosts().empty() ? nullptr : &Hosts().back()->_scenes; }

bool SceneHost::IsMainThread() {
    const std::thread::id host = HostThread().load();
    return host != std::thread::id() && host == std::this_thread::get_id();
}

} // namespace Tavix::Async
