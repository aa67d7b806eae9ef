#pragma once
// A context: the composition root of one scene. It owns one container, the root of one
// controller tree and the routing of events, and it is the framework object the engine calls:
// a scene component whose engine calls become calls on its container and controller tree.
//
//   creation      the container and the InternalRootController exist; nothing is bound
//   Start         Initialize() (overridable): settings assets, scene components, InstallBindings,
//                 container locked, OnInitialized, controller tree initialised, Initialized raised
//   Update etc.   ticks the tree with dt = min(game frame time, MaxDeltaTime) while IsEnabled,
//                 not paused and not destroyed; the fixed-step tick carries no dt
//   focus, pause  pause the ticks (focus is ignored in the editor host); events and timed
//                 sequences go on
//   quit          OnApplicationQuit down the tree
//   OnDestroy     the tree is disposed, the sequences stopped, the container disposed, OnDispose;
//                 the context leaves its parent context and its children lose theirs
//
// Focus, pause and quit come from the running main loop (platform/loop/main_loop.h), which the
// context listens to from its Awake on.
//
// Contexts form a tree across scenes: LoadSceneAsync adopts the first active context found on
// each top-level object of the loaded scene; a cross-context event goes from the topmost
// context through every context of the tree, parents before children, children in adoption
// order. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/application_host.h"
#include "framework/core/binder.h"
#include "framework/core/controller.h"
#include "framework/core/internal_root_controller.h"
#include "framework/core/mvc_container.h"
#include "framework/core/signal.h"
#include "framework/core/tavix_event.h"
#include "framework/core/tavix_exception.h"
#include "framework/core/tick_plan.h"
#include "framework/core/type_name.h"
#include "framework/core/walkable_list.h"
#include "framework/pooling/factory.h"
#include "platform/loop/loop_connection.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_runner.h"

namespace Tavix::Essence {

class ContextBase : public Platform::Component {
public:
    static constexpr float DefaultMaxDeltaTime = 0.05f;
    /// MaxDeltaTime is kept within [0, MaxDeltaTimeLimit].
    static constexpr float MaxDeltaTimeLimit = 1.0f;

    ContextBase();
    ~ContextBase() override;

    /// Contexts are not copied: a scene's builder makes each one.
    std::unique_ptr<Platform::Component> Clone() const override;

    /// The start-up sequence; throws "Context already initialized!" the second time.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    bool IsDestroyed() const { return _isDestroyed; }
    /// Start threw: the context will not initialise.
    bool HasStartFailed() const { return _hasStartFailed; }
    /// Set by focus and pause changes; suppresses ticks.
    bool IsPaused() const { return _isPaused; }

    /// The root of the controller tree; null after destruction.
    Controller<>* RootController() const { return _rootController.get(); }
    MvcContainer& Container() { return _container; }
    /// The parent context, or null.
    ContextBase* ParentContext() const { return _parentContext; }
    /// The child contexts, in adoption order.
    std::span<ContextBase* const> ChildContexts() const { return _children.Items(); }

    /// Ticks reach the controller tree only while this is true.
    bool IsEnabled = true;
    float MaxDeltaTime() const { return _maxDeltaTime; }
    /// Stores the value clamped into [0, MaxDeltaTimeLimit]; NaN is refused with a warning.
    void SetMaxDeltaTime(float value);
    /// The host decides whether losing focus pauses the ticks (not in the editor host).
    ApplicationHost Host() const { return _host; }
    void SetHost(ApplicationHost host) { _host = host; }

    /// Raised once, when start-up is complete.
    Signals::Signal<> Initialized;
    /// The context's identity, unique in the process.
    std::int32_t GetHashCode() const { return _hash; }

    /// Adds a settings asset, bound under its run-time type at start-up; owned elsewhere.
    template <class T>
    void AddSettingsAsset(T& asset) {
        AddInstaller(_settings, [&asset](MvcContainer& container) { container.BindUntypedInstance(asset); });
    }
    /// Adds a settings asset, bound under its run-time type at start-up; shared with the caller.
    template <class T>
    void AddSettingsAsset(std::shared_ptr<T> asset) {
        AddInstaller(_settings, [asset](MvcContainer& container) { container.BindUntypedInstance(asset); });
    }
    /// Adds a scene component of this scene, bound under its run-time type at start-up.
    template <class T>
    void AddSceneComponent(T& component) {
        static_assert(std::is_base_of_v<Platform::Component, T>, "AddSceneComponent: T must be a scene component.");
        AddInstaller(_sceneComponents,
                     [&component](MvcContainer& container) { container.BindUntypedInstance(component); });
    }

    /// Raises an event of this context's controllers and commands: a cross-context event goes to
    /// the topmost ancestor, which delivers it through the whole context tree.
    template <typename... T>
    void DispatchEvent(const TavixEvent<T...>& event, const std::type_identity_t<T>&... value) {
        ContextBase* dispatching = this;
        if (event.IsCrossContext())
            while (dispatching->_hasParent) dispatching = dispatching->_parentContext;
        dispatching->ProcessEvent(event, value...);
    }
    /// Delivers the event to this context's controller tree and, for a cross-context event,
    /// then to each child context in adoption order.
    template <typename... T>
    void ProcessEvent(const TavixEvent<T...>& event, const std::type_identity_t<T>&... value) {
        if (_rootController) _rootController->ProcessEvent(event, value...);
        if (!event.IsCrossContext()) return;
        _children.Walk([&](ContextBase& child) {
            if (!child._isDestroyed) child.ProcessEvent(event, value...);
        });
    }

    /// A sequence that loads the scene additively, waits until it is loaded, adopts the first
    /// active context on each of its top-level objects and ends once each adopted context has
    /// started up (or failed to, or was destroyed), so an event dispatched after the load finds
    /// their controllers.
    Platform::Routine LoadSceneAsync(std::string sceneName);
    /// A sequence that releases the contexts adopted from the scene, deactivates its top-level
    /// objects and unloads it.
    Platform::Routine UnloadSceneAsync(std::string sceneName);
    /// Makes `context` a child of this one (it leaves its former parent first).
    void AddChildContext(ContextBase& context);

    /// The runner of this context's timed sequences; they are destroyed with the context.
    Platform::SequenceRunner& Sequences();
    /// Stops one of this context's sequences; ignores ended ones, and does nothing once the
    /// context is destroyed (its sequences are gone).
    void StopSequence(const Platform::SequenceHandle& handle) {
        if (_sequences) _sequences->Stop(handle);
    }

protected:
    /// The subclass's binding list.
    virtual void InstallBindings() = 0;
    /// Runs after the container is locked and before the controller tree is initialised.
    virtual void OnInitialized() {}
    /// Runs at the end of destruction, after the container is disposed.
    virtual void OnDispose() {}
    /// The engine's start call; by default Initialize().
    void Start() override;

    /// Creates every singleton controller binding, in binding order, as children of the root.
    void CreateSingletonControllers();

    /// Bind<T>(): made by constructor injection; single and lazy unless refined.
    template <class T>
    Dependency::IBinder& Bind() {
        return _container.Bind<T>();
    }
    /// Bind<T, TImpl>(): a TImpl is made and handed out as T.
    template <class T, class TImpl>
    Dependency::IBinder& Bind() {
        return _container.Bind<T, TImpl>();
    }
    /// An object owned elsewhere, under its run-time type.
    template <class T>
    Dependency::IInstanceBinder& BindInstance(T& instance) {
        return _container.BindInstance(instance);
    }
    /// A shared object, under its run-time type.
    template <class T>
    Dependency::IInstanceBinder& BindInstance(const std::shared_ptr<T>& instance) {
        return _container.BindInstance(instance);
    }
    /// A controller with one holder at a time.
    template <class T, class TImpl = T>
    Dependency::IBinder& BindController() {
        static_assert(std::is_base_of_v<Controller<>, TImpl>, "BindController: bind a controller type.");
        return _container.Bind<T, TImpl>().ForUniqueHolder();
    }
    /// The first T on this context's object or below, inactive objects included; throws when
    /// there is none.
    template <class T>
    Dependency::IInstanceBinder& BindFromHierarchy() {
        T* found = gameObject().GetComponentInChildren<T>(true);
        if (found == nullptr) throw TavixException("Can't find component " + QualifiedTypeName<T>() + " in hierarchy.");
        return _container.BindInstance(*found);
    }
    /// Every T on this context's object and below, inactive included, in hierarchy order, as a
    /// new std::vector<T*>.
    template <class T>
    Dependency::IInstanceBinder& BindListFromHierarchy() {
        return _container.BindInstance(
            std::make_shared<std::vector<T*>>(gameObject().GetComponentsInChildren<T>(true)));
    }
    /// A new empty std::vector<T*>, which views register themselves into.
    template <class T>
    Dependency::IInstanceBinder& BindEmptyList() {
        return _container.BindInstance(std::make_shared<std::vector<T*>>());
    }
    /// A Factory<T> for the template (pool container in this context's scene) bound as an
    /// instance, and T bound to its Create(): every request for T yields a fresh object.
    template <class T>
    Dependency::IBinder& BindFactory(T& prefab, std::string name, Platform::Transform* placeholder) {
        auto factory = std::make_shared<Factory<T>>(gameObject().scene(), prefab, placeholder, std::move(name));
        _container.BindInstance(factory);
        Factory<T>* pool = factory.get();
        return _container.Bind<T>([pool]() -> T& { return pool->Create(); }).AsMultiply();
    }
    /// A command type: a new command per request.
    template <class T>
    void BindCommand() {
        static_assert(std::is_base_of_v<CommandBase, T>, "BindCommand: bind a command type.");
        _container.Bind<T>().AsMultiply();
    }

    void Awake() final;
    void Update() final;
    void LateUpdate() final;
    void FixedUpdate() final;
    void OnDestroy() final;

private:
    friend class Controller<void>;

    using Installer = std::function<void(MvcContainer&)>;
    struct OwnedController {
        Controller<>* controller;
        std::shared_ptr<void> lifetime;
    };

    void AddInstaller(std::vector<Installer>& list, Installer installer);
    bool Ticks() const { return IsEnabled && !_isPaused && !_isDestroyed; }
    float TickDeltaTime() const;
    void OnFocusChanged(bool hasFocus);
    void OnPauseChanged(bool paused);
    void OnQuit();
    void SetParent(ContextBase* context);
    std::vector<ContextBase*>& GetSceneContexts(int sceneHandle);
    void ForgetChildContext(ContextBase& child);
    /// Takes over the memory of a controller attached to this context's tree.
    void Adopt(Controller<>& controller, std::shared_ptr<void> lifetime);
    /// Keeps a disposed controller's memory until no call of it can be on the stack.
    void Retire(Controller<>& controller);
    void ReleaseRetiredControllers();
    /// The destruction steps; the subclass hook runs only when called from OnDestroy.
    void Teardown(bool callDisposeHook);
    std::string Describe() const;

    std::vector<Installer> _settings;
    std::vector<Installer> _sceneComponents;
    std::int32_t _hash;
    WalkableList<ContextBase> _children;
    /// The contexts adopted from each loaded scene, by scene handle.
    std::map<int, std::vector<ContextBase*>> _childrenByScene;
    ContextBase* _parentContext = nullptr;
    MvcContainer _container;
    std::shared_ptr<InternalRootController> _rootController;
    TickPlan _ticks;
    bool _isPaused = false;
    bool _hasParent = false;
    bool _isInitialized = false;
    bool _isDestroyed = false;
    bool _hasStartFailed = false;
    float _maxDeltaTime = DefaultMaxDeltaTime;
    ApplicationHost _host = ApplicationHost::Device;
    std::vector<OwnedController> _ownedControllers;
    std::vector<std::shared_ptr<void>> _retiredControllers;
    Platform::LoopConnection _focusConnection;
    Platform::LoopConnection _pauseConnection;
    Platform::LoopConnection _quitConnection;
    // Last, so it goes first: destroying its sequences releases what they keep alive.
    std::optional<Platform::SequenceRunner> _sequences;
};

} // namespace Tavix::Essence
