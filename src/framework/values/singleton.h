#pragma once
// A scene component of which the game has one: T derives from Singleton<T> (and, for Clone, from
// Platform::Cloneable<T, Singleton<T>>). Instance() finds the T already in a scene or makes one on
// a new persistent object named "~<qualified type name>", in the scene manager of the current
// Tavix::Async::SceneHost, and keeps it until it is destroyed.
//
// Once a T is destroyed while the application quits, no T is made again for the rest of the run
// and Instance() answers null with a warning. A T destroyed at any other time (its scene unloaded,
// say) is only forgotten: the next Instance() finds or makes another.
//
// Main thread: the lock only keeps two lookups from overlapping.

#include <mutex>
#include <string>
#include <vector>

#include "framework/core/type_name.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"

namespace Platform {
class SceneManager;
}

namespace Tavix::Detail {

/// The scene manager singletons live in; throws TavixException when there is no SceneHost.
Platform::SceneManager& SingletonScenes(const std::string& typeName);
/// The roots of the persistent scene and of every loaded scene, in that order.
std::vector<Platform::GameObject*> SingletonSearchRoots(Platform::SceneManager& scenes);
/// A new root object of the persistent scene.
Platform::GameObject& MakeSingletonObject(Platform::SceneManager& scenes, const std::string& name);
bool ApplicationIsQuitting();
void LogSingletonAfterQuit(const std::string& typeName);
void LogSingletonDuplicates();
void LogSingletonMade(const std::string& typeName, const std::string& objectName);
void LogSingletonFound(const std::string& objectName);

} // namespace Tavix::Detail

template <class T>
class Singleton : public Platform::Component {
public:
    /// The one T: the one kept, else the first found in a scene (an error is logged when there is
    /// more than one), else a new one. Null, with a warning, once a T was destroyed while the
    /// application quit.
    static T* Instance() {
        const std::string typeName = Tavix::QualifiedTypeName<T>();
        if (applicationIsQuitting) {
            Tavix::Detail::LogSingletonAfterQuit(typeName);
            return nullptr;
        }
        std::lock_guard lock(_lock);
        if (T* kept = _instance.get()) return kept;
        Platform::SceneManager& scenes = Tavix::Detail::SingletonScenes(typeName);
        std::vector<T*> found;
        for (Platform::GameObject* root : Tavix::Detail::SingletonSearchRoots(scenes))
            root->GetComponentsInChildren(found, true);
        if (found.size() > 1) {
            Tavix::Detail::LogSingletonDuplicates();
            _instance = found.front();
        } else if (found.empty()) {
            Platform::GameObject& object = Tavix::Detail::MakeSingletonObject(scenes, "~" + typeName);
            _instance = object.AddComponent<T>();
            Tavix::Detail::LogSingletonMade(typeName, object.name());
        } else {
            _instance = found.front();
            Tavix::Detail::LogSingletonFound(found.front()->name());
        }
        return _instance.get();
    }

protected:
    Singleton() = default;
    Singleton(const Singleton& other) : Component(other) {}

    /// Overrides call this one.
    void OnDestroy() override {
        if (Tavix::Detail::ApplicationIsQuitting()) applicationIsQuitting = true;
    }

private:
    static inline Platform::ObjectRef<T> _instance;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
};
