/*
 * Runs the life of a controller inside a context's tree: joining, initialisation, ticks, timed
 * sequences and disposal. AddController sets the context, links the controller through AddChild,
 * hands its ownership to the context and initialises it if the parent already is. Ticks and quit
 * calls then run the controller's own hook before walking its children. Timed work goes to the
 * context's sequence runner, and the tracked part is also listed in _coroutines, so that disposal
 * and destruction can stop it. Changes to a child list are announced through BeforeTreeChange
 * first, and hook failures pass through ReportCallbackFailure, which logs them or lets misuse
 * errors through.
 */
#include "framework/core/controller.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/loop/exception_text.h"

namespace Tavix::Essence {

namespace {

// typeid of a reference to a polymorphic object yields its dynamic type, so messages name the
// derived controller.
std::string NameOf(const Controller<>& controller) { return ShortTypeName(typeid(controller)); }

// Runs one step of a disposal and keeps the first misuse error for the end, so that the rest of
// the disposal still happens.
template <class Step>
void RunDisposalStep(std::exception_ptr& misuse, Step&& step) {
    try {
        step();
    } catch (...) {
        if (!misuse) misuse = std::current_exception();
    }
}

} // namespace

Controller<>::~Controller() {
    // Only a controller whose owner destroys it without disposing it gets here undisposed: it must
    // not stay in its parent's list, and its tracked sequences must not outlive it.
    if (_isDisposed) return;
    if (_parent != nullptr) {
        _parent->BeforeTreeChange();
        _parent->_children.Remove(*this);
    }
    BeforeTreeChange();
    // Children are only orphaned here, not disposed; clearing _parent keeps them from reaching
    // back into this dying object.
    for (Controller<>* child : _children.TakeAll()) child->_parent = nullptr;
    if (_context != nullptr) StopAllCoroutines();
}

void Controller<>::SetActive(bool value) {
    if (value == _isActive) return;
    if (value)
        OnEnabled();
    else
        OnDisabled();
    // Set after the hook: inside OnEnabled or OnDisabled, IsActive() still gives the old value,
    // and a hook that throws leaves the state unchanged.
    _isActive = value;
}

void Controller<>::Initialize() {
    if (_initialized) return;
    OnInitialized();
    if (_isActive) OnEnabled();
    Initialized.Invoke();
    // Set before the walk but after the hooks. A child created in OnInitialized therefore sees an
    // uninitialised parent, is not initialised by AddController, and gets its turn in the walk
    // below, after its parent's hooks.
    _initialized = true;
    _children.Walk([](Controller<>& child) { child.Initialize(); });
}

// Unlike Tick, this has no check of _isActive, so inactive controllers hear of the quit too.
void Controller<>::ApplicationQuit() {
    try {
        OnApplicationQuit();
    } catch (...) {
        ReportCallbackFailure("OnApplicationQuit");
    }
    _children.Walk([](Controller<>& child) { child.ApplicationQuit(); });
}

void Controller<>::Tick(TickKind kind, float deltaTime) {
    if (!_isActive) return;
    // The active flag was read before the hook, so a controller that switches itself off in it
    // still passes this tick on to its children.
    TickHook(kind, deltaTime);
    _children.Walk([kind, deltaTime](Controller<>& child) { child.Tick(kind, deltaTime); });
}

void Controller<>::TickHook(TickKind kind, float deltaTime) {
    try {
        switch (kind) {
        case TickKind::Update: OnUpdate(deltaTime); break;
        case TickKind::LateUpdate: OnLateUpdate(deltaTime); break;
        case TickKind::FixedUpdate: OnFixedUpdate(); break;
        }
    } catch (...) {
        ReportTickFailure(kind);
    }
}

void Controller<>::ReportTickFailure(TickKind kind) const {
    switch (kind) {
    case TickKind::Update: ReportCallbackFailure("OnUpdate"); break;
    case TickKind::LateUpdate: ReportCallbackFailure("OnLateUpdate"); break;
    case TickKind::FixedUpdate: ReportCallbackFailure("OnFixedUpdate"); break;
    }
}

void Controller<>::BeforeTreeChange() const {
    if (_context != nullptr) _context->_ticks.BeforeTreeChange();
}

// A failure in one step must not leave the rest undone: the first misuse error is rethrown once
// the controller is fully disposed; other exceptions of OnDispose are logged.
void Controller<>::Dispose() {
    // _disposing catches a call made from inside a disposal step, when _isDisposed is not yet set.
    if (_isDisposed || _disposing) return;
    _disposing = true;
    std::exception_ptr misuse;
    RunDisposalStep(misuse, [this] {
        try {
            OnDispose();
        } catch (...) {
            ReportCallbackFailure("OnDispose");
        }
    });
    // Runs after OnDispose so that sequences started by that hook are stopped as well.
    StopAllCoroutines();
    if (_parent != nullptr) _parent->RemoveChild(*this);
    _eventBus.RemoveAllEvents();
    // Repeats until the list stays empty, because a child's disposal may add new children to this
    // controller.
    while (!_children.empty()) {
        BeforeTreeChange();
        for (Controller<>* child : _children.TakeAll()) {
            // The child has already left the list with TakeAll; without a parent, its own Dispose
            // skips RemoveChild.
            child->_parent = nullptr;
            RunDisposalStep(misuse, [child] { child->Dispose(); });
        }
    }
    if (!_isRoot && _context != nullptr) _context->Container().ReleaseInstance(*this);
    _isDisposed = true;
    _disposing = false;
    // Handed over only once the state is final; the misuse error is a local, so rethrowing it does
    // not touch the object.
    if (_owner != nullptr) _owner->Retire(*this);
    if (misuse) std::rethrow_exception(misuse);
}

void Controller<>::AddChild(Controller<>& controller, int index) {
    if (controller._context != _context) throw TavixException("Can't add controller with different context.");
    // The walk up starts at this controller itself, so adding a controller to itself is refused
    // along with any cycle.
    for (const Controller<>* ancestor = this; ancestor != nullptr; ancestor = ancestor->_parent)
        if (ancestor == &controller)
            throw TavixException("Can't add controller " + NameOf(controller) + " under " + NameOf(*this) +
                                 ": it is that controller or one of its ancestors.");
    // A child moved within the same parent leaves the list first and does not count. With three
    // children, moving one of them allows index 0 to 2, while a newcomer may use 0 to 3.
    const std::size_t joined = _children.size() - (controller._parent == this ? 1 : 0);
    if (index >= 0 && static_cast<std::size_t>(index) > joined)
        throw TavixException("Can't insert controller " + NameOf(controller) + " at index " + std::to_string(index) +
                             ": " + NameOf(*this) + " has " + std::to_string(joined) + " other children.");
    // Detached only after all the checks, so a refused move leaves the tree as it was.
    if (controller._parent != nullptr) controller._parent->RemoveChild(controller);
    BeforeTreeChange();
    controller._parent = this;
    if (index < 0)
        _children.Append(controller);
    else
        _children.Insert(static_cast<std::size_t>(index), controller);
}

void Controller<>::RemoveChild(Controller<>& controller) {
    if (controller._parent != this) return;
    BeforeTreeChange();
    _children.Remove(controller);
    controller._parent = nullptr;
}

void Controller<>::RemoveFromParent() {
    if (_parent != nullptr) _parent->RemoveChild(*this);
}

Controller<>& Controller<>::CreateController(std::type_index type) {
    MvcContainer& container = CreationContainer(type);
    std::shared_ptr<Controller<>> controller = container.GetInstance(type).AsShared<Controller<>>();
    if (!controller) throw TavixException("Type " + ShortTypeName(type) + " is not Controller.");
    // The reference is taken before the pointer is moved away; the context's ownership keeps it
    // valid afterwards.
    Controller<>& created = *controller;
    AddController(std::move(controller), AppendIndex);
    return created;
}

// A controller that cannot join the tree gives its unique binding back at once.
void Controller<>::AddController(std::shared_ptr<Controller<>> controller, int index) {
    Controller<>& added = *controller;
    ContextBase* const previousContext = added._context;
    // Must precede AddChild, which rejects a controller whose context differs from this one's, and
    // a new controller has none.
    added._context = _context;
    try {
        AddChild(added, index);
    } catch (...) {
        added._context = previousContext;
        // Only a controller that had no context before is given back; one already in use by a
        // context keeps its binding.
        if (previousContext == nullptr) _context->Container().ReleaseInstance(added);
        throw;
    }
    // A controller that already has an owner, such as a singleton resolved again, is not adopted
    // twice.
    if (added._owner == nullptr) _context->Adopt(added, std::move(controller));
    if (_initialized) added.Initialize();
}

MvcContainer& Controller<>::CreationContainer(std::type_index created) const {
    if (_context == nullptr)
        throw TavixException("Can't create child controllers for " + ShortTypeName(created) +
                             " before initialization.");
    return _context->Container();
}

ContextBase& Controller<>::RequireContext(std::string_view operation) const {
    if (_context == nullptr)
        throw TavixException("Can't " + std::string(operation) + " from " + NameOf(*this) +
                             " before it is added to a context's tree.");
    return *_context;
}

Platform::SequenceRunner& Controller<>::ContextSequences() const {
    return RequireContext("start timed sequences").Sequences();
}

// Must be called while an exception is being handled. It rethrows the exception to sort it by
// type: a TavixException leaves through the inner throw, anything else falls through to the log.
// Taking the type instead of the controller lets static sequences report without touching the
// object.
void Controller<>::ReportCallbackFailure(const std::type_info& controllerType, std::string_view where) {
    const std::exception_ptr error = std::current_exception();
    try {
        std::rethrow_exception(error);
    } catch (const TavixException&) {
        throw;
    } catch (...) {
    }
    Platform::Log::Error("Exception in " + std::string(where) + " of " + QualifiedTypeName(controllerType) + ": " +
                         Platform::ExceptionText(error));
}

void Controller<>::DispatchEventWithDelay(float delay, const TavixEvent<>& event) {
    ContextBase& context = RequireContext("dispatch events");
    // The sequence holds the context and the event's address, not this controller; the event must
    // therefore exist until the delay is over.
    context.Sequences().Start(DispatchAfter(&context, delay, &event));
}

TavixCoroutine Controller<>::StartCoroutine(Platform::Routine routine) {
    Platform::SequenceRunner& runner = ContextSequences();
    if (!routine) throw TavixException("Can't start an empty routine on " + NameOf(*this) + ".");
    TavixCoroutine coroutine{Platform::SequenceHandle{}};
    const std::int32_t id = coroutine.Id();
    // Listed before the start, still with an empty handle, because a routine may finish inside
    // Start and RunTracked must then find its entry to remove.
    _coroutines.push_back(coroutine);
    try {
        coroutine.SetRoutine(runner.Start(RunTracked(this, id, std::move(routine))));
    } catch (...) {
        // RunTracked may already have removed the entry; erasing an absent id does nothing.
        ForgetCoroutine(id);
        throw;
    }
    // A routine that ended within Start has already left the table.
    for (TavixCoroutine& tracked : _coroutines)
        if (tracked.Id() == id) tracked.SetRoutine(coroutine.Routine());
    return coroutine;
}

void Controller<>::StopCoroutine(const TavixCoroutine& coroutine) {
    const auto tracked = std::find_if(_coroutines.begin(), _coroutines.end(),
                                      [&](const TavixCoroutine& entry) { return entry.Id() == coroutine.Id(); });
    if (tracked == _coroutines.end()) return;
    const Platform::SequenceHandle handle = tracked->Routine();
    // Erased before stopping: destroying the frame may run code that changes the table and would
    // invalidate the iterator.
    _coroutines.erase(tracked);
    _context->StopSequence(handle);
}

void Controller<>::StopAllCoroutines() {
    // Entries exist only after StartCoroutine found a context, so past this check _context is not
    // null.
    if (_coroutines.empty()) return;
    // Taken out first: stopping destroys frames, whose destructors may start or stop others.
    std::vector<TavixCoroutine> stopping = std::exchange(_coroutines, {});
    for (const TavixCoroutine& coroutine : stopping) _context->StopSequence(coroutine.Routine());
    // The table keeps its room for the sequences of the next level, unless stopping started some.
    if (_coroutines.empty()) {
        stopping.clear();
        _coroutines.swap(stopping);
    }
}

void Controller<>::ForgetCoroutine(std::int32_t id) {
    std::erase_if(_coroutines, [id](const TavixCoroutine& coroutine) { return coroutine.Id() == id; });
}

TavixCoroutine Controller<>::DelayedCall(float delay, Signals::Callback<> callback) {
    // typeid refers to an object with static storage, so the pointer stays valid for as long as
    // the sequence waits.
    return StartCoroutine(CallAfter(delay, std::move(callback), &typeid(*this)));
}

void Controller<>::NextFrameCall(Signals::Callback<> callback) {
    ContextSequences().Start(CallNextFrame(KeepAlive(), &typeid(*this), std::move(callback)));
}

Platform::Routine Controller<>::LoadSceneAsync(std::string sceneName) {
    // The object expression is evaluated before the arguments, so the message copies sceneName
    // before it is moved from.
    return RequireContext("load scene '" + sceneName + "'").LoadSceneAsync(std::move(sceneName));
}

Platform::Routine Controller<>::UnloadSceneAsync(std::string sceneName) {
    return RequireContext("unload scene '" + sceneName + "'").UnloadSceneAsync(std::move(sceneName));
}

// Wraps a tracked routine so that its entry disappears on normal end and on failure alike. A
// stopped sequence reaches neither call, which is why the stop methods remove entries themselves.
// The raw owner pointer relies on disposal and destruction stopping these sequences first.
Platform::Routine Controller<>::RunTracked(Controller<>* owner, std::int32_t id, Platform::Routine routine) {
    try {
        co_await std::move(routine);
    } catch (...) {
        owner->ForgetCoroutine(id);
        throw;
    }
    owner->ForgetCoroutine(id);
}

Platform::Routine Controller<>::CallAfter(float delay, Signals::Callback<> callback, const std::type_info* owner) {
    co_await Platform::WaitForSeconds{delay};
    try {
        callback();
    } catch (...) {
        ReportCallbackFailure(*owner, "a delayed call");
    }
}

// keepAlive is never read; as a parameter it lives in the coroutine frame and holds the
// controller's memory until the callback has run.
Platform::Routine Controller<>::CallNextFrame([[maybe_unused]] std::shared_ptr<void> keepAlive,
                                              const std::type_info* owner, Signals::Callback<> callback) {
    co_await Platform::NextFrame{};
    try {
        callback();
    } catch (...) {
        ReportCallbackFailure(*owner, "a next-frame call");
    }
}

Platform::Routine Controller<>::DispatchAfter(ContextBase* context, float delay, const TavixEvent<>* event) {
    co_await Platform::WaitForSeconds{delay};
    context->DispatchEvent(*event);
}

} // namespace Tavix::Essence
