/*
 * Serves Singleton<T>::Instance() with the steps that do not depend on T. A lookup asks for the
 * scene manager, gathers the root objects to search and, when the search finds nothing, makes a
 * new persistent object; the log functions tell which way it went. No state is kept here: the
 * instance, its lock and the quit flag belong to the template.
 */
#include "framework/values/singleton.h"

#include "framework/async/scene_host.h"
#include "framework/core/tavix_exception.h"
#include "platform/log.h"
#include "platform/loop/main_loop.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace Tavix::Detail {

Platform::SceneManager& SingletonScenes(const std::string& typeName) {
    Platform::SceneManager* scenes = Async::SceneHost::Current();
    if (scenes == nullptr)
        throw TavixException("[Singleton] Instance '" + typeName +
                             "': no SceneHost names the scene manager to look in; create a Tavix::Async::SceneHost "
                             "beside the SceneManager at start-up.");
    return *scenes;
}

std::vector<Platform::GameObject*> SingletonSearchRoots(Platform::SceneManager& scenes) {
    // Instance() keeps the first T found, so with duplicates the persistent scene wins. The
    // overload taking a list has to append to it, or the persistent roots would be lost.
    std::vector<Platform::GameObject*> roots = scenes.persistentScene().GetRootGameObjects();
    for (int i = 0; i < scenes.sceneCount(); ++i) scenes.GetSceneAt(i).GetRootGameObjects(roots);
    return roots;
}

Platform::GameObject& MakeSingletonObject(Platform::SceneManager& scenes, const std::string& name) {
    return scenes.persistentScene().CreateGameObject(name);
}

bool ApplicationIsQuitting() {
    // With no main loop the answer is false, so a T destroyed then is merely forgotten and can be
    // made again.
    const Platform::MainLoop* loop = Platform::MainLoop::Current();
    return loop != nullptr && loop->IsQuitting();
}

void LogSingletonAfterQuit(const std::string& typeName) {
    Platform::Log::Warning("[Singleton] Instance '" + typeName +
                           "' already destroyed on application quit. Won't create again - returning null.");
}

void LogSingletonDuplicates() {
    Platform::Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                         "Reopenning the scene might fix it.");
}

void LogSingletonMade(const std::string& typeName, const std::string& objectName) {
    Platform::Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + objectName +
                        "' was created with DontDestroyOnLoad.");
}

void LogSingletonFound(const std::string& objectName) {
    Platform::Log::Info("[Singleton] Using instance already created: " + objectName);
}

} // namespace Tavix::Detail
