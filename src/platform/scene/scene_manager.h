#pragma once
// Owns the scenes and drives the engine calls of their components.
//
// Frame phases, called by the main loop in this order:
//   StartPending (Start of components enabled since the last one), FixedUpdate (once per fixed
//   step), Update, LateUpdate, EndOfFrame (deferred destruction, then scene loads and unloads).
// Each per-frame walk visits the components that were enabled when it began, in the order they
// became enabled; a component disabled or destroyed during a walk is not called by it, and one
// enabled during a walk waits for the next walk. A component that has not had its Start (one
// enabled after this frame's StartPending) gets no per-frame call until the next frame's
// StartPending.
//
// Scene operations complete at an EndOfFrame after the request: a load builds the scene's content
// with its registered builder, then wakes its objects (Awake and OnEnable, in hierarchy order);
// their Start follows in the next StartPending.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component_list.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_operation.h"

namespace Platform {

class GameObject;

enum class LoadSceneMode { Single, Additive };

/// Fills a scene being loaded with its objects.
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
public:
    /// The name of the persistent scene that holds DontDestroyOnLoad objects.
    static constexpr std::string_view PersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    /// Destroys every object (OnDisable, OnDestroy), loaded scenes first, the persistent one last.
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registry.
    /// Registers a scene by name and build index. Throws std::invalid_argument for a negative
    /// index or a name or index already registered.
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(_registry.size()); }

    // Loading.
    /// Starts loading a registered scene; Single unloads every other loaded scene when it
    /// completes and makes the new one active. Throws std::invalid_argument for a scene that is
    /// not registered.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts unloading a loaded (or loading) scene, the first with that name or index. Throws
    /// std::invalid_argument when there is none.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(int buildIndex);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);
    /// An empty scene made at once (loaded, build index -1); the active scene if there was none.
    Scene& CreateScene(std::string name);

    // Queries. The loaded scenes are listed in load-request order, loading ones included.
    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    /// Throws std::out_of_range for an index outside [0, sceneCount).
    Scene& GetSceneAt(int index) const;
    /// The first listed scene with that name or build index, or null.
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    /// Where new root objects and parentless copies go; null when no scene is loaded.
    Scene* GetActiveScene() const { return _active; }
    /// False (and nothing changes) for a scene that is not loaded.
    bool SetActiveScene(Scene& scene);
    /// The scene of process-wide objects; never unloaded, not counted by sceneCount.
    Scene& persistentScene() const { return *_persistent; }
    /// The inert scene that holds object templates.
    Scene& templateScene() const { return *_templates; }

    /// A new root object in the active scene. Throws std::logic_error when no scene is loaded.
    GameObject& CreateGameObject(std::string name);
    /// Moves a root object (with its subtree) into the persistent scene; an object with a parent
    /// is left where it is, with a warning.
    void DontDestroyOnLoad(GameObject& object);
    /// Moves a root object (with its subtree) to another loaded scene, last in its order. Throws
    /// std::invalid_argument for an object with a parent, a template, or a scene not loaded.
    void MoveGameObjectToScene(GameObject& object, Scene& scene);

    // Frame phases.
    void StartPending();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void EndOfFrame();

private:
    friend struct SceneInternal::Lifecycle;

    struct Registration {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    struct PendingOperation {
        std::shared_ptr<SceneOperation> operation;
        int sceneHandle;
        std::size_t registration; // for a load
        LoadSceneMode mode;
    };

    std::shared_ptr<SceneOperation> RequestLoad(std::size_t registration, LoadSceneMode mode);
    std::shared_ptr<SceneOperation> RequestUnload(Scene& scene);
    Scene* FindScene(int handle) const;
    void CompleteLoad(const PendingOperation& pending);
    void UnloadNow(Scene& scene);
    void DestroyRoots(Scene& scene);
    void DrainDestroyQueue();
    template <EngineCall Call>
    void WalkPhase(SceneInternal::ComponentList& list);
    std::unique_ptr<Scene> MakeScene(std::string name, int buildIndex, Scene::Kind kind);

    std::vector<Registration> _registry;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _templates;
    Scene* _active = nullptr;
    int _nextSceneHandle = 1;
    std::vector<PendingOperation> _pendingOperations;

    SceneInternal::ComponentList _fixedUpdate{0};
    SceneInternal::ComponentList _update{1};
    SceneInternal::ComponentList _lateUpdate{2};
    SceneInternal::ComponentList _startQueue{SceneInternal::StartListIndex};

    std::vector<ObjectRef<Object>> _destroyQueue;
    // Destroyed objects and components whose memory is released once no engine call is running,
    // so that a call can destroy anything (itself included) and return safely.
    std::vector<std::unique_ptr<Object>> _graveyard;
    std::vector<std::unique_ptr<Object>> _graveyardBeingReleased;
    std::vector<std::unique_ptr<Scene>> _retiredScenes;
    bool _releasing = false;
    int _callDepth = 0;
    std::uint32_t _nextWalkStamp = 0;
};

/// Destroys an object (with its subtree) or a component at the end of the frame; until then it
/// receives no per-frame calls but stays usable. Repeated requests are ignored.
void Destroy(GameObject& object);
void Destroy(Component& component);
/// Destroys at once: OnDisable, then OnDestroy, over the subtree in hierarchy order. Safe inside
/// engine calls; meant for tools and tests, game code uses Destroy.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

} // namespace Platform
