/*
 * Finds or makes the one registered runner and remembers the main loop's queue for other threads.
 * Instance() creates the scene object on demand, and the component's Awake then registers it and
 * captures the queue; OnDestroy undoes both. The registration is touched without a lock, on the
 * main thread only, while the queue sits behind a mutex.
 */
#include "framework/async/awaiter_coroutineer.h"

#include <mutex>
#include <string>

#include "framework/async/scene_host.h"
#include "framework/core/tavix_exception.h"
#include "platform/loop/main_loop.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace Tavix::Async {
namespace {

struct CapturedContext {
    std::mutex mutex;
    std::weak_ptr<Platform::MainThreadQueue> queue;
};

// A function-local static is initialised thread-safely on first use, so any thread may make the
// first call.
CapturedContext& Captured() {
    static CapturedContext captured;
    return captured;
}

} // namespace

Platform::ObjectRef<AwaiterCoroutineer> AwaiterCoroutineer::_instance;

std::unique_ptr<Platform::Component> AwaiterCoroutineer::Clone() const {
    return std::make_unique<AwaiterCoroutineer>();
}

AwaiterCoroutineer& AwaiterCoroutineer::Instance() {
    if (AwaiterCoroutineer* runner = _instance.get()) return *runner;
    Platform::SceneManager* scenes = SceneHost::Current();
    if (scenes == nullptr)
        throw TavixException("AwaiterCoroutineer: no SceneHost names the scene manager to hold the awaiter runner; "
                             "create a Tavix::Async::SceneHost beside the SceneManager at start-up.");
    Platform::GameObject& object = scenes->persistentScene().CreateGameObject(std::string(ObjectName));
    return object.AddComponent<AwaiterCoroutineer>();  // its Awake registers it
}

void AwaiterCoroutineer::Install() { Instance(); }

std::weak_ptr<Platform::MainThreadQueue> AwaiterCoroutineer::SynchronizationContext() {
    CapturedContext& captured = Captured();
    std::lock_guard lock(captured.mutex);
    return captured.queue;
}

void AwaiterCoroutineer::CaptureSynchronizationContext() {
    CapturedContext& captured = Captured();
    std::lock_guard lock(captured.mutex);
    // Runs again at each awaiter start: a live queue is kept, while an expired or never captured
    // one is replaced from the current loop.
    if (!captured.queue.expired()) return;
    if (Platform::MainLoop* loop = Platform::MainLoop::Current()) captured.queue = loop->MainThread();
}

void AwaiterCoroutineer::Awake() {
    // A second runner, such as a woken clone, stays unregistered.
    if (_instance) return;
    _instance = *this;
    if (transform().parent() == nullptr) gameObject().manager().DontDestroyOnLoad(gameObject());
    CaptureSynchronizationContext();
}

void AwaiterCoroutineer::OnDestroy() {
    // Destroying an unregistered runner must leave the registered one and its queue in place.
    if (_instance.get() != this) return;
    _instance.Reset();
    CapturedContext& captured = Captured();
    std::lock_guard lock(captured.mutex);
    captured.queue.reset();
}

} // namespace Tavix::Async
