#pragma once
// Controllers: the units of game logic. Each context (context_base.h) owns one tree of them,
// rooted in its InternalRootController. A controller is made by the context's container
// (constructor injection), hung into the tree, initialised, ticked every frame while active,
// receives events while active, and on disposal takes its listeners, its tracked timed sequences
// and its children with it.
//
// Walks (ticks, events, initialisation, quit) go parent first, children in list order; a child
// appended during a walk is visited by it, and a controller that disposes or removes itself or
// a sibling during its call never makes another sibling miss its turn (walkable_list.h).
//
// Exceptions: one thrown by OnUpdate, OnLateUpdate, OnFixedUpdate, OnApplicationQuit, OnDispose,
// an event listener, a delayed or a next-frame call is logged as an error ("Exception in OnUpdate
// of Game.Controllers.HeroController: ...") and the walk goes on with the next callback. The
// framework's misuse errors (TavixException) are not caught: they reach the code that made the
// mistake.
//
// Ownership: a controller attached to a tree belongs to its context. A disposed controller's
// memory is released at the context's next tick (or with the context), never while one of its
// calls may still be on the stack, and untracked sequences it started keep it alive until they
// end. A singleton stays cached in its binding after disposal.
//
// Every class derived from Controller<> or Controller<T> declares its direct base:
//
//     class HeroController : public Controller<> {
//         TAVIX_BASE(HeroController, Controller<>)
//     public:
//         explicit HeroController(GameModel& model);
//     };
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/callback.h"
#include "framework/core/command_base.h"
#include "framework/core/deferred_lookup.h"
#include "framework/core/event_bus.h"
#include "framework/core/mvc_container.h"
#include "framework/core/signal.h"
#include "framework/core/tavix_coroutine.h"
#include "framework/core/tavix_event.h"
#include "framework/core/tavix_exception.h"
#include "framework/core/tick_plan.h"
#include "framework/core/type_descriptor.h"
#include "framework/core/type_name.h"
#include "framework/core/walkable_list.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/sequences/wait_conditions.h"

namespace Tavix::Essence {

class ContextBase;

template <class T = void>
class Controller;

namespace Detail {
/// The data type of a Controller<T>-derived class; no type for other controllers.
template <class TController>
using ControllerDataType = typename TController::DataType;
} // namespace Detail

template <>
class Controller<void> {
    // What every tick reads comes first, next to the vtable pointer.
    bool _isActive = true;
    WalkableList<Controller<>> _children;

    TAVIX_REQUIRE_BASE_DECLARATION()
    TAVIX_BASE(Controller<>, void)

public:
    Controller() = default;
    virtual ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    /// Raised once, when the controller has been initialised (after OnInitialized and OnEnabled).
    Signals::Signal<> Initialized;

    bool IsInitialized() const { return _initialized; }
    /// Inactive controllers get no ticks and no events, nor do their descendants.
    bool IsActive() const { return _isActive; }
    bool IsDisposed() const { return _isDisposed; }
    /// The owning context; null until the controller is added to a tree.
    ContextBase* Context() const { return _context; }
    /// The parent in the tree, or null.
    Controller<>* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    /// The child at `index` (below ChildCount()), in tick and event order.
    Controller<>& ChildAt(std::size_t index) const { return _children[index]; }

    /// Turning an inactive controller on calls OnEnabled, turning an active one off calls
    /// OnDisabled; setting the current value again calls nothing. Works before initialisation.
    void SetActive(bool value);
    /// OnDispose, then its tracked sequences stop, it leaves its parent, its listeners are
    /// dropped, its children are disposed in order and its unique binding is released. A second
    /// call does nothing; so does a call from inside its own disposal.
    void Dispose();

    /// Moves `controller` (of the same context) under this one: appended when index < 0,
    /// otherwise inserted at index (at most the number of children it will join).
    void AddChild(Controller<>& controller, int index = -1);
    /// Takes the child out of the tree (it is not disposed). Ignores a controller that is not a
    /// child of this one.
    void RemoveChild(Controller<>& controller);
    /// RemoveChild on the parent, if there is one.
    void RemoveFromParent();

    /// Resolves `type` from the context's container and appends it as the last child. Throws
    /// when there is no context, and when the object is not a controller.
    Controller<>& CreateController(std::type_index type);
    /// Resolves T from the context's container and appends it as the last child.
    template <class T>
    T& CreateController() {
        return CreateControllerAt<T>(AppendIndex);
    }
    /// As CreateController<T>(), with the data set before the child is initialised; T derives
    /// from Controller<K>.
    template <class T, class K = Detail::ControllerDataType<T>>
    T& CreateController(std::type_identity_t<K> data) {
        return CreateControllerAt<T, K>(std::move(data), AppendIndex);
    }
    /// As CreateController<T>(), inserted at `index`.
    template <class T>
    T& CreateControllerAt(int index);
    /// As CreateController<T, K>(data), inserted at `index`.
    template <class T, class K = Detail::ControllerDataType<T>>
    T& CreateControllerAt(std::type_identity_t<K> data, int index);
    /// Resolves T from the context's container without adding it anywhere. Throws when there is
    /// no context or no binding for T.
    template <class T>
    std::shared_ptr<T> CreateControllerInstance();
    /// A new command from the container, given this controller's context. Hold the command (or
    /// the result of its Run) while it runs.
    template <class TCommand>
    std::shared_ptr<TCommand> CreateCommand();

    /// Registers a listener in this controller's own bus; returns the callback (the handle that
    /// removes a lambda listener).
    template <typename... T>
    Signals::Callback<T...> AddListener(const TavixEvent<T...>& event,
                                        std::type_identity_t<Signals::Callback<T...>> callback) {
        return _eventBus.AddListener(event, std::move(callback));
    }
    /// Removes a listener registered with AddListener.
    template <typename... T>
    void RemoveListener(const TavixEvent<T...>& event,
                        const std::type_identity_t<Signals::Callback<T...>>& callback) {
        _eventBus.RemoveListener(event, callback);
    }
    /// Drops every listener of this controller.
    void RemoveAllEvents() { _eventBus.RemoveAllEvents(); }

    /// Raises the event through the context (the whole context tree for a cross-context event).
    template <typename... T>
    void DispatchEvent(const TavixEvent<T...>& event, const std::type_identity_t<T>&... value);
    /// Raises the event after `delay` seconds of game time; untracked: it is raised even when this
    /// controller has been disposed meanwhile.
    void DispatchEventWithDelay(float delay, const TavixEvent<>& event);
    /// Raises the event with the value after `delay` seconds of game time; tracked: nothing is
    /// raised when this controller has been disposed meanwhile.
    template <class T>
    void DispatchEventWithDelay(float delay, const TavixEvent<T>& event, T value) {
        StartCoroutine(DispatchAfter(this, delay, &event, std::move(value)));
    }

    /// Runs the routine on the context's sequence runner, tracked by this controller: it is
    /// stopped by StopCoroutine, StopAllCoroutines and disposal.
    TavixCoroutine StartCoroutine(Platform::Routine routine);
    /// Stops a tracked sequence at once. Ended or foreign handles are ignored.
    void StopCoroutine(const TavixCoroutine& coroutine);
    /// Stops every tracked sequence of this controller.
    void StopAllCoroutines();
    /// Number of tracked sequences still running.
    std::size_t CoroutineCount() const { return _coroutines.size(); }

    /// Calls back after `delay` seconds of game time; tracked (never called after disposal).
    TavixCoroutine DelayedCall(float delay, Signals::Callback<> callback);
    /// Calls back with the argument after `delay` seconds of game time; untracked (called even
    /// after disposal).
    template <class T>
    void DelayedCall(float delay, std::type_identity_t<Signals::Callback<T>> callback, T argument) {
        ContextSequences().Start(CallAfter<T>(KeepAlive(), &typeid(*this), delay, std::move(callback),
                                              std::move(argument)));
    }
    /// Calls back in the next frame; untracked (called even after disposal).
    void NextFrameCall(Signals::Callback<> callback);
    /// Calls back with the argument in the next frame; untracked.
    template <class T>
    void NextFrameCall(std::type_identity_t<Signals::Callback<T>> callback, T argument) {
        ContextSequences().Start(CallNextFrame<T>(KeepAlive(), &typeid(*this), std::move(callback),
                                                  std::move(argument)));
    }

    /// The context's scene-loading sequence, for the caller to run (StartCoroutine, say).
    Platform::Routine LoadSceneAsync(std::string sceneName);
    /// The context's scene-unloading sequence, for the caller to run.
    Platform::Routine UnloadSceneAsync(std::string sceneName);

protected:
    /// After the controller joined an initialised tree, or when its tree is initialised.
    virtual void OnInitialized() {}
    virtual void OnApplicationQuit() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// First step of disposal; the children are still there.
    virtual void OnDispose() {}
    virtual void OnUpdate(float deltaTime) { static_cast<void>(deltaTime); }
    virtual void OnLateUpdate(float deltaTime) { static_cast<void>(deltaTime); }
    virtual void OnFixedUpdate() {}

private:
    friend class ContextBase;
    friend class InternalRootController;
    friend class TickPlan;

    static constexpr int AppendIndex = -1;
    static constexpr std::size_t NotOwned = std::numeric_limits<std::size_t>::max();

    struct RootTag {
        explicit RootTag() = default;
    };
    explicit Controller(RootTag) : _isRoot(true) {}

    void Initialize();
    void ApplicationQuit();
    /// The tick of `kind` over this controller's subtree, walking the tree itself.
    void Tick(TickKind kind, float deltaTime);
    /// This controller's own hook of `kind`.
    void TickHook(TickKind kind, float deltaTime);
    /// Called inside a catch block around the hook of `kind`.
    void ReportTickFailure(TickKind kind) const;
    /// Called before this controller's child list changes.
    void BeforeTreeChange() const;
    template <typename... T>
    void ProcessEvent(const TavixEvent<T...>& event, const T&... value);

    void AddController(std::shared_ptr<Controller<>> controller, int index);
    /// The context; throws naming the operation when there is none yet.
    ContextBase& RequireContext(std::string_view operation) const;
    /// The container children are created from; throws when there is no context yet.
    MvcContainer& CreationContainer(std::type_index created) const;
    Platform::SequenceRunner& ContextSequences() const;
    /// Shares the ownership of this controller, when its context owns it.
    std::shared_ptr<void> KeepAlive() const { return _self.lock(); }
    void ForgetCoroutine(std::int32_t id);
    /// Called inside a catch block: logs the exception, or rethrows it when it is a TavixException.
    void ReportCallbackFailure(std::string_view where) const { ReportCallbackFailure(typeid(*this), where); }
    static void ReportCallbackFailure(const std::type_info& controllerType, std::string_view where);

    static Platform::Routine RunTracked(Controller<>* owner, std::int32_t id, Platform::Routine routine);
    static Platform::Routine CallAfter(float delay, Signals::Callback<> callback, const std::type_info* owner);
    static Platform::Routine CallNextFrame(std::shared_ptr<void> keepAlive, const std::type_info* owner,
                                           Signals::Callback<> callback);
    static Platform::Routine DispatchAfter(ContextBase* context, float delay, const TavixEvent<>* event);

    template <class T>
    static Platform::Routine CallAfter([[maybe_unused]] std::shared_ptr<void> keepAlive,
                                       const std::type_info* owner, float delay, Signals::Callback<T> callback,
                                       T argument) {
        co_await Platform::WaitForSeconds{delay};
        try {
            callback(argument);
        } catch (...) {
            ReportCallbackFailure(*owner, "a delayed call");
        }
    }
    template <class T>
    static Platform::Routine CallNextFrame([[maybe_unused]] std::shared_ptr<void> keepAlive,
                                           const std::type_info* owner, Signals::Callback<T> callback, T argument) {
        co_await Platform::NextFrame{};
        try {
            callback(argument);
        } catch (...) {
            ReportCallbackFailure(*owner, "a next-frame call");
        }
    }
    template <class T>
    static Platform::Routine DispatchAfter(Controller<>* owner, float delay, const TavixEvent<T>* event, T value) {
        co_await Platform::WaitForSeconds{delay};
        owner->DispatchEvent(*event, value);
    }

    EventBus _eventBus;
    /// Tracked sequences, in the order they started.
    std::vector<TavixCoroutine> _coroutines;
    ContextBase* _context = nullptr;
    Controller<>* _parent = nullptr;
    bool _initialized = false;
    bool _isDisposed = false;
    bool _disposing = false;
    const bool _isRoot = false;
    /// The context that owns this controller's memory, and its slot there.
    ContextBase* _owner = nullptr;
    std::size_t _ownedSlot = NotOwned;
    std::weak_ptr<void> _self;
};

/// A controller with data given at creation: CreateController<ScoreController>(initialScore).
template <class T>
class Controller : public Controller<> {
    TAVIX_BASE(Controller<T>, Controller<>)

public:
    using DataType = T;

    /// The data given at creation; available from OnInitialized on.
    const T& Data() const { return _data; }
    /// Sets the data; meant to be called once, before the controller is initialised.
    void SetGenericData(T data) { _data = std::move(data); }

private:
    T _data{};
};

template <class T>
T& Controller<>::CreateControllerAt(int index) {
    std::shared_ptr<T> controller = CreateControllerInstance<T>();
    T& created = *controller;
    AddController(std::move(controller), index);
    return created;
}

template <class T, class K>
T& Controller<>::CreateControllerAt(std::type_identity_t<K> data, int index) {
    static_assert(std::is_base_of_v<Controller<K>, T>,
                  "CreateController<T, K>(data): T must derive from Controller<K>.");
    std::shared_ptr<T> controller = CreateControllerInstance<T>();
    controller->SetGenericData(std::move(data));
    T& created = *controller;
    AddController(std::move(controller), index);
    return created;
}

template <class T>
std::shared_ptr<T> Controller<>::CreateControllerInstance() {
    static_assert(std::is_base_of_v<Controller<>, T>, "CreateController<T>: T must derive from Controller<>.");
    MvcContainer& container = CreationContainer(typeid(T));
    if (!container.HasBinding<T>()) throw TavixException("There is no bindigns for " + ShortTypeName<T>() + ".");
    return container.GetSharedInstance<T>();
}

template <class TCommand>
std::shared_ptr<TCommand> Controller<>::CreateCommand() {
    static_assert(std::is_base_of_v<CommandBase, TCommand>, "CreateCommand<T>: T must derive from CommandBase.");
    std::shared_ptr<TCommand> command = CreationContainer(typeid(TCommand)).GetSharedInstance<TCommand>();
    command->InitContext(*_context);
    command->_self = command;
    return command;
}

template <typename... T>
void Controller<>::DispatchEvent(const TavixEvent<T...>& event, const std::type_identity_t<T>&... value) {
    Detail::Deferred<TavixEvent<T...>>(RequireContext("dispatch events")).DispatchEvent(event, value...);
}

template <typename... T>
void Controller<>::ProcessEvent(const TavixEvent<T...>& event, const T&... value) {
    if (!_isActive) return;
    _eventBus.ReceiveEventGuarded([this] { ReportCallbackFailure("an event listener"); }, event, value...);
    _children.Walk([&](Controller<>& child) { child.ProcessEvent(event, value...); });
}

} // namespace Tavix::Essence

// Controllers raise events through their context: users of this header need its definition.
#include "framework/core/context_base.h"
