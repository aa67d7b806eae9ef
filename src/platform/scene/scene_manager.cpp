/*
 * Keeps the list of scenes and turns frame phases into engine calls on their components. Load and
 * unload requests only queue an operation; EndOfFrame carries them out after the deferred
 * destructions, so scenes do not change under a running Update walk through these requests. Engine
 * calls may re-enter the manager and change its lists, which is why the loops here use indices,
 * captured counts or WalkStable. Phases and destruction run inside a CallScope, which keeps
 * destroyed memory until the outermost scope ends.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"
#include "platform/scene/lifecycle.h"

namespace Platform {

using SceneInternal::Lifecycle;

namespace {
constexpr int NoBuildIndex = -1;
constexpr std::string_view TemplateSceneName = "Templates";
} // namespace

// The two built-in scenes take handles 1 and 2 and stay out of _scenes, so lookups, counts and
// unload requests do not reach them. The template scene keeps _loaded false.
SceneManager::SceneManager() {
    _persistent = MakeScene(std::string(PersistentSceneName), NoBuildIndex, Scene::Kind::Persistent);
    _persistent->_loaded = true;
    _templates = MakeScene(std::string(TemplateSceneName), NoBuildIndex, Scene::Kind::Templates);
}

SceneManager::~SceneManager() {
    // Holds back the release of destroyed memory while the calls below run; it ends before the
    // members are destroyed.
    Lifecycle::CallScope scope(*this);
    // Operations still waiting are dropped without being completed.
    _pendingOperations.clear();
    while (!_scenes.empty()) UnloadNow(*_scenes.front());
    DestroyRoots(*_persistent);
    DestroyRoots(*_templates);
    _destroyQueue.clear();
}

std::unique_ptr<Scene> SceneManager::MakeScene(std::string name, int buildIndex, Scene::Kind kind) {
    // The constructor has to be public for make_unique, but Key is private to Scene, so only Scene
    // and its friends can supply one.
    return std::make_unique<Scene>(Scene::Key{}, *this, std::move(name), buildIndex, _nextSceneHandle++, kind);
}

void SceneManager::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    // Negative values are refused because -1 marks scenes made at run time.
    if (buildIndex < 0)
        throw std::invalid_argument("RegisterScene('" + name + "'): the build index must be 0 or more, not " +
                                    std::to_string(buildIndex));
    for (const Registration& registration : _registry) {
        if (registration.name == name)
            throw std::invalid_argument("RegisterScene: a scene named '" + name + "' is already registered");
        if (registration.buildIndex == buildIndex)
            throw std::invalid_argument("RegisterScene('" + name + "'): build index " + std::to_string(buildIndex) +
                                        " is already taken by '" + registration.name + "'");
    }
    // Reached only after every check has passed, so a refused registration changes nothing.
    // Entries are appended and not removed, which keeps the indices held by pending loads valid.
    _registry.push_back({std::move(name), buildIndex, std::move(builder)});
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    for (std::size_t i = 0; i < _registry.size(); ++i)
        if (_registry[i].name == name) return RequestLoad(i, mode);
    throw std::invalid_argument("LoadSceneAsync: no scene named '" + std::string(name) +
                                "' is registered; register its builder with RegisterScene first");
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    for (std::size_t i = 0; i < _registry.size(); ++i)
        if (_registry[i].buildIndex == buildIndex) return RequestLoad(i, mode);
    throw std::invalid_argument("LoadSceneAsync: no scene with build index " + std::to_string(buildIndex) +
                                " is registered; register its builder with RegisterScene first");
}

std::shared_ptr<SceneOperation> SceneManager::RequestLoad(std::size_t registration, LoadSceneMode mode) {
    const Registration& entry = _registry[registration];
    // The scene is listed at once, unloaded and empty, so that it can be found and even unloaded
    // before its load completes. Requesting the same registration twice gives two scenes with
    // different handles.
    _scenes.push_back(MakeScene(entry.name, entry.buildIndex, Scene::Kind::Loaded));
    auto operation = std::make_shared<SceneOperation>(SceneOperation::Kind::Load, entry.name);
    // Stores the handle instead of a pointer, since the scene may be gone by the time the
    // operation runs; handles are not reused, so a stale one finds nothing.
    _pendingOperations.push_back({operation, _scenes.back()->handle(), registration, mode});
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (Scene* scene = GetSceneByName(name)) return RequestUnload(*scene);
    throw std::invalid_argument("UnloadSceneAsync: no loaded scene is named '" + std::string(name) + "'");
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    if (Scene* scene = GetSceneByBuildIndex(buildIndex)) return RequestUnload(*scene);
    throw std::invalid_argument("UnloadSceneAsync: no loaded scene has build index " + std::to_string(buildIndex));
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    // Comparing addresses also rejects a scene of another manager that happens to have the same
    // handle.
    if (FindScene(scene.handle()) != &scene)
        throw std::invalid_argument("UnloadSceneAsync: scene '" + scene.name() +
                                    "' is not a loaded scene (the persistent and template scenes stay)");
    return RequestUnload(scene);
}

std::shared_ptr<SceneOperation> SceneManager::RequestUnload(Scene& scene) {
    auto operation = std::make_shared<SceneOperation>(SceneOperation::Kind::Unload, scene.name());
    // The registration index and mode are fillers; the unload path does not read them.
    _pendingOperations.push_back({operation, scene.handle(), 0, LoadSceneMode::Additive});
    return operation;
}

Scene& SceneManager::CreateScene(std::string name) {
    // The lookup covers scenes that are still loading, so their names are taken as well.
    if (GetSceneByName(name)) throw std::invalid_argument("CreateScene: a scene named '" + name + "' is already loaded");
    _scenes.push_back(MakeScene(std::move(name), NoBuildIndex, Scene::Kind::Loaded));
    Scene& scene = *_scenes.back();
    scene._loaded = true;
    if (!_active) _active = &scene;
    return scene;
}

Scene& SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount())
        throw std::out_of_range("GetSceneAt(" + std::to_string(index) + "): " + std::to_string(sceneCount()) +
                                " scenes are loaded");
    return *_scenes[static_cast<std::size_t>(index)];
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& scene : _scenes)
        if (scene->buildIndex() == buildIndex) return scene.get();
    return nullptr;
}

Scene* SceneManager::FindScene(int handle) const {
    for (const auto& scene : _scenes)
        if (scene->handle() == handle) return scene.get();
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    // A scene that is listed but still loading is refused too.
    if (FindScene(scene.handle()) != &scene || !scene.isLoaded()) return false;
    _active = &scene;
    return true;
}

GameObject& SceneManager::CreateGameObject(std::string name) {
    if (!_active)
        throw std::logic_error("CreateGameObject('" + name + "'): no scene is loaded; load or create a scene first");
    return _active->CreateGameObject(std::move(name));
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Log::Warning("DontDestroyOnLoad: '" + object.name() +
                     "' has a parent; only root objects (with their children) can persist");
        return;
    }
    if (&object.scene() == _persistent.get()) return;
    MoveGameObjectToScene(object, *_persistent);
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    Lifecycle::RequireAlive(object, "MoveGameObjectToScene");
    if (object.transform().parent())
        throw std::invalid_argument("MoveGameObjectToScene: '" + object.name() + "' is not a root object");
    // Templates are checked in both directions: none may leave, and no live object may become one.
    // This comes before the isLoaded check, which the template scene would also fail, so the
    // message fits the case.
    if (object._scene == _templates.get() || &scene == _templates.get())
        throw std::invalid_argument("MoveGameObjectToScene: '" + object.name() +
                                    "': templates stay in the template scene; Instantiate a copy instead");
    if (!scene.isLoaded())
        throw std::invalid_argument("MoveGameObjectToScene: scene '" + scene.name() + "' is not loaded");
    // Returning here keeps the object's place in the root order; detaching and placing it again
    // would make it last.
    if (object._scene == &scene) return;
    Lifecycle::CallScope callScope(*this);
    Lifecycle::Place(Lifecycle::Detach(object), nullptr, &scene);
}

void SceneManager::StartPending() {
    Lifecycle::CallScope scope(*this);
    _startQueue.Drain([](Component& component) {
        // The component may have been disabled, or its destruction requested, since it was queued.
        if (!component._active || component._started || component._destroyPending) return;
        // Set before the call, so a Start that throws, or that disables and enables its own
        // component, is not run a second time.
        component._started = true;
        Lifecycle::Invoke<EngineCall::Start>(component);
    });
}

template <EngineCall Call>
void SceneManager::WalkPhase(SceneInternal::ComponentList& list) {
    Lifecycle::CallScope scope(*this);
    list.Walk([](Component& component) {
        // A component enabled during Update has not started, so this frame's LateUpdate passes
        // over it as well.
        if (component._started && !component._destroyPending) Lifecycle::Invoke<Call>(component);
    });
}

void SceneManager::FixedUpdate() { WalkPhase<EngineCall::FixedUpdate>(_fixedUpdate); }
void SceneManager::Update() { WalkPhase<EngineCall::Update>(_update); }
void SceneManager::LateUpdate() { WalkPhase<EngineCall::LateUpdate>(_lateUpdate); }

void SceneManager::EndOfFrame() {
    Lifecycle::CallScope scope(*this);
    // Runs before the scene operations, so objects doomed during the frame are gone before any
    // scene is built or unloaded.
    DrainDestroyQueue();
    // Operations requested while these complete (by Awake or OnDestroy calls) wait for the next frame.
    const std::size_t count = _pendingOperations.size();
    // With two operations waiting and a third requested while they run, count stays 2: the first
    // two are completed and erased, and the third is left for the next frame.
    for (std::size_t i = 0; i < count; ++i) {
        // Moved out of the vector because a request made by a callback can reallocate it and
        // invalidate references to its elements.
        PendingOperation pending = std::move(_pendingOperations[i]);
        if (pending.operation->kind() == SceneOperation::Kind::Load) {
            CompleteLoad(pending);
        } else {
            // The scene may already be gone through an earlier unload or a Single load; the
            // operation still completes.
            if (Scene* scene = FindScene(pending.sceneHandle)) UnloadNow(*scene);
            pending.operation->Complete();
        }
    }
    _pendingOperations.erase(_pendingOperations.begin(), _pendingOperations.begin() + static_cast<std::ptrdiff_t>(count));
    // Takes in destructions requested by the Awake, OnDisable and OnDestroy calls of the
    // operations above, which would otherwise wait a frame.
    DrainDestroyQueue();
}

void SceneManager::DrainDestroyQueue() {
    // Requests made by the OnDisable and OnDestroy calls below join this pass.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        Object* target = _destroyQueue[i].get();
        // The reference reads as null when the target was destroyed in the meantime, for example
        // along with its parent earlier in this pass.
        if (!target) continue;
        // Requests exist only for objects and components, so whatever is not a GameObject is a
        // Component.
        if (auto* object = dynamic_cast<GameObject*>(target)) Lifecycle::DestroyObject(*object);
        else Lifecycle::DestroyComponent(static_cast<Component&>(*target));
    }
    _destroyQueue.clear();
}

void SceneManager::CompleteLoad(const PendingOperation& pending) {
    Scene* scene = FindScene(pending.sceneHandle);
    if (!scene) {
        pending.operation->Complete("scene '" + pending.operation->sceneName() + "' was unloaded before it loaded");
        return;
    }
    if (pending.mode == LoadSceneMode::Single) {
        // UnloadNow erases the scene from the list, so the index advances only past scenes that
        // stay. From [A, B, new], index 0 removes A, then B, and then steps over new. Scenes still
        // waiting for their own load are not loaded yet and are kept.
        for (std::size_t i = 0; i < _scenes.size();) {
            Scene& other = *_scenes[i];
            if (&other != scene && other.isLoaded()) UnloadNow(other);
            else ++i;
        }
    }
    std::string error;
    // An empty builder is allowed and gives a scene without objects.
    if (const SceneBuilder& builder = _registry[pending.registration].builder) {
        try {
            // The scene is not live yet, so objects made by the builder get no engine calls until
            // the whole content stands and the refresh below wakes them.
            builder(*scene);
        } catch (const std::exception& exception) {
            error = "Building scene '" + scene->name() + "' failed: " + exception.what();
            Log::Error(error + "; the objects built before the failure stay loaded");
        }
    }
    scene->_loaded = true;
    // Chosen before the objects wake, so with a Single load an Awake that creates root objects
    // through the manager puts them in the new scene.
    if (!_active || pending.mode == LoadSceneMode::Single) _active = scene;
    // Awake and OnEnable may add, move or remove roots, which would break a plain loop over the
    // vector.
    Lifecycle::WalkStable(*this, scene->_roots, [](GameObject& root) { Lifecycle::RefreshObject(root); });
    pending.operation->Complete(std::move(error));
}

void SceneManager::DestroyRoots(Scene& scene) {
    Lifecycle::WalkStable(*this, scene._roots, [](GameObject& root) { Lifecycle::DestroyObject(root); });
}

void SceneManager::UnloadNow(Scene& scene) {
    // Raised first so that CreateGameObject refuses new roots during the OnDisable and OnDestroy
    // calls. The _loaded flag drops only after the roots have been destroyed.
    scene._unloading = true;
    DestroyRoots(scene);
    scene._loaded = false;
    auto found = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& item) { return item.get() == &scene; });
    // Kept instead of freed here, because callers further up the stack may still hold a reference
    // to the scene. The move leaves a null entry, which the next line erases.
    _retiredScenes.push_back(std::move(*found));
    _scenes.erase(found);
    if (_active == &scene) {
        // The earliest requested scene that has finished loading takes over; with none left,
        // _active is null until a scene is created or loaded.
        auto loaded = std::find_if(_scenes.begin(), _scenes.end(), [](const auto& item) { return item->isLoaded(); });
        _active = loaded == _scenes.end() ? nullptr : loaded->get();
    }
}

void Destroy(GameObject& object) { Lifecycle::RequestDestroy(object); }
void Destroy(Component& component) { Lifecycle::RequestDestroy(component); }
// Uses the same Lifecycle calls as DrainDestroyQueue, so immediate and deferred destruction differ
// only in when they happen.
void DestroyImmediate(GameObject& object) { Lifecycle::DestroyObject(object); }
void DestroyImmediate(Component& component) { Lifecycle::DestroyComponent(component); }

} // namespace Platform
