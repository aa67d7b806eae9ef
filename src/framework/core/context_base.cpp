/*
 * Drives a context from its start-up to its destruction. Initialize fills the container and then
 * brings up the controller tree, which the engine's update calls tick with a capped frame time.
 * Controllers handed over through Adopt move to a retired list when they are disposed, and their
 * memory is released at the start of a later update or with the context. Scene loading links the
 * contexts it finds as children and unloading detaches them, so the parent links and the per-scene
 * lists must change together. Teardown undoes all of this in a fixed order, whether it is reached
 * from OnDestroy or from the destructor.
 */
#include "framework/core/context_base.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/log.h"
#include "platform/loop/exception_text.h"
#include "platform/loop/main_loop.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"

namespace Tavix::Essence {

namespace {

// Incremented before use, so the first context gets 1. It is not atomic and relies on contexts
// being made on the main thread.
std::int32_t lastContextHash = 0;

Platform::Scene* FindScene(const Platform::SceneManager& manager, int handle) {
    for (int index = 0; index < manager.sceneCount(); ++index) {
        Platform::Scene& scene = manager.GetSceneAt(index);
        if (scene.handle() == handle) return &scene;
    }
    return nullptr;
}

} // namespace

ContextBase::ContextBase() : _hash(++lastContextHash), _rootController(std::make_shared<InternalRootController>()) {
    _rootController->_context = this;
}

// A context whose object is destroyed before its OnDestroy (never awoken) still releases what it
// holds.
ContextBase::~ContextBase() {
    if (_isDestroyed) return;
    try {
        // The subclass part is already destroyed here, so its OnDispose can't run. An exception
        // leaving a destructor would end the process, so it is logged instead.
        Teardown(false);
    } catch (...) {
        Platform::Log::Error("Destroying " + QualifiedTypeName(typeid(*this)) +
                             " failed: " + Platform::ExceptionText(std::current_exception()));
    }
}

std::unique_ptr<Platform::Component> ContextBase::Clone() const {
    throw std::logic_error(Describe() + ": a context cannot be copied; each scene's builder makes its own.");
}

void ContextBase::Initialize() {
    if (_isInitialized) throw TavixException("Context already initialized!");
    if (_isDestroyed) throw TavixException("Can't initialize " + Describe() + ": the context is destroyed.");
    // Installers run in the order they were added, settings before scene components, and
    // InstallBindings comes after both. All of them must precede _container.Initialize(), which
    // locks the bindings.
    for (const Installer& install : _settings) install(_container);
    for (const Installer& install : _sceneComponents) install(_container);
    InstallBindings();
    _container.Initialize();
    OnInitialized();
    _rootController->Initialize();
    Initialized.Invoke();
    // Set last: a start-up that throws leaves IsInitialized() false, and handlers of Initialized
    // still see false.
    _isInitialized = true;
}

void ContextBase::SetMaxDeltaTime(float value) {
    // std::clamp would let NaN through, because every comparison with it is false. Other values
    // are cut to the range: 2.5 is stored as 1 and -1 as 0.
    if (std::isnan(value)) {
        Platform::Log::Warning(Describe() + ": MaxDeltaTime can't be NaN; it stays " +
                               std::to_string(_maxDeltaTime) + ".");
        return;
    }
    _maxDeltaTime = std::clamp(value, 0.0f, MaxDeltaTimeLimit);
}

void ContextBase::Start() {
    try {
        Initialize();
    } catch (...) {
        // The wait at the end of LoadSceneAsync also accepts this flag; without it, a child whose
        // start-up threw would keep that sequence waiting.
        _hasStartFailed = true;
        throw;
    }
}

void ContextBase::CreateSingletonControllers() {
    for (const Dependency::IBindInfo& info : _container.GetBindingsOfBase<Controller<>>())
        if (info.IsSingleton()) _rootController->CreateController(info.ServiceType());
}

void ContextBase::Awake() {
    Platform::MainLoop* loop = Platform::MainLoop::Current();
    // Without a running loop the context gets no focus, pause or quit calls, but its update
    // methods work as usual.
    if (loop == nullptr) return;
    _focusConnection = loop->AddFocusListener([this](bool hasFocus) { OnFocusChanged(hasFocus); });
    _pauseConnection = loop->AddPauseListener([this](bool paused) { OnPauseChanged(paused); });
    _quitConnection = loop->AddQuitListener([this] { OnQuit(); });
}

// Retired controllers are released before the walk, when none of their calls can be running.
void ContextBase::Update() {
    // Runs even while ticks are suppressed, so a paused or disabled context still frees its
    // disposed controllers.
    ReleaseRetiredControllers();
    if (Ticks()) _ticks.Tick(*_rootController, TickKind::Update, TickDeltaTime());
}

void ContextBase::LateUpdate() {
    ReleaseRetiredControllers();
    if (Ticks()) _ticks.Tick(*_rootController, TickKind::LateUpdate, TickDeltaTime());
}

void ContextBase::FixedUpdate() {
    ReleaseRetiredControllers();
    if (Ticks()) _ticks.Tick(*_rootController, TickKind::FixedUpdate, 0);
}

void ContextBase::OnDestroy() {
    if (_isDestroyed) return;
    Teardown(true);
}

// With the default limit of 0.05, a frame that took 0.2 seconds is ticked as 0.05, and a frame of
// 0.016 passes unchanged.
float ContextBase::TickDeltaTime() const { return std::min(Platform::Time::deltaTime(), _maxDeltaTime); }

void ContextBase::OnFocusChanged(bool hasFocus) {
    if (_host == ApplicationHost::Editor) return;
    _isPaused = !hasFocus;
}

void ContextBase::OnPauseChanged(bool paused) { _isPaused = paused; }

void ContextBase::OnQuit() {
    if (_rootController) _rootController->ApplicationQuit();
}

void ContextBase::AddInstaller(std::vector<Installer>& list, Installer installer) {
    if (_isInitialized || _isDestroyed)
        throw TavixException("Can't add settings assets or scene components to " + Describe() +
                             " after its start-up: they are installed by Initialize.");
    list.push_back(std::move(installer));
}

// Changes the child's side only; callers keep the parent's _children in step. _hasParent must
// match the pointer, since DispatchEvent climbs by the flag and then follows the pointer.
void ContextBase::SetParent(ContextBase* context) {
    _parentContext = context;
    _hasParent = context != nullptr;
}

std::vector<ContextBase*>& ContextBase::GetSceneContexts(int sceneHandle) { return _childrenByScene[sceneHandle]; }

void ContextBase::AddChildContext(ContextBase& context) {
    // The walk starts at this context, so adding a context to itself is refused too. A cycle would
    // make DispatchEvent climb forever in search of the topmost context.
    for (const ContextBase* ancestor = this; ancestor != nullptr; ancestor = ancestor->_parentContext)
        if (ancestor == &context)
            throw TavixException("Can't add context " + context.Describe() + " as a child of " + Describe() +
                                 ": it is that context or one of its ancestors.");
    // Leaving the former parent first keeps a context in one child list, so a cross-context event
    // reaches it once.
    if (context._parentContext != nullptr) context._parentContext->ForgetChildContext(context);
    context.SetParent(this);
    _children.Append(context);
}

void ContextBase::ForgetChildContext(ContextBase& child) {
    _children.Remove(child);
    // The per-scene lists hold plain pointers, so a context that leaves must be erased from them
    // too, or a later unload would use a dangling pointer.
    for (auto& [scene, contexts] : _childrenByScene) std::erase(contexts, &child);
    child.SetParent(nullptr);
}

Platform::SequenceRunner& ContextBase::Sequences() {
    if (_isDestroyed)
        throw TavixException("Can't start timed sequences on " + Describe() + ": the context is destroyed.");
    // The runner is made on first use, so a context that runs no sequences has none.
    if (!_sequences) _sequences.emplace(Describe());
    return *_sequences;
}

Platform::Routine ContextBase::LoadSceneAsync(std::string sceneName) {
    const Platform::ObjectRef<ContextBase> self(this);
    Platform::SceneManager& manager = gameObject().manager();
    const std::shared_ptr<Platform::SceneOperation> operation =
        manager.LoadSceneAsync(sceneName, Platform::LoadSceneMode::Additive);
    // The request lists the new scene last; its handle tells it from other scenes of that name.
    const int sceneHandle = manager.GetSceneAt(manager.sceneCount() - 1).handle();
    co_await Platform::WaitUntil{[loading = operation.get()] { return loading->isDone(); }};
    // This context may have been destroyed during the wait, so the reference is checked before any
    // member is used.
    if (!self) co_return;
    Platform::Scene* scene = FindScene(manager, sceneHandle);
    if (scene == nullptr) {
        Platform::Log::Warning(Describe() + ": scene '" + sceneName + "' did not load (" + operation->error() +
                               "); no context was adopted from it.");
        co_return;
    }
    std::vector<ContextBase*>& adopted = GetSceneContexts(sceneHandle);
    for (Platform::GameObject* root : scene->GetRootGameObjects()) {
        ContextBase* context = root->GetComponentInChildren<ContextBase>();
        if (context == nullptr) continue;
        adopted.push_back(context);
        AddChildContext(*context);
    }
    // The engine starts the scene's components on a later frame; until then nothing would hear
    // an event sent to the new contexts.
    std::vector<Platform::ObjectRef<ContextBase>> starting(adopted.begin(), adopted.end());
    // Waits on its own copy of the list, made of object references, so a context destroyed
    // meanwhile reads as null and counts as finished. With no contexts found, all_of is true at
    // once.
    co_await Platform::WaitUntil{[&starting] {
        return std::ranges::all_of(starting, [](const Platform::ObjectRef<ContextBase>& context) {
            return !context || context->IsInitialized() || context->HasStartFailed() || context->IsDestroyed();
        });
    }};
}

// The contexts are detached before their objects are deactivated.
// The waits capture plain pointers (the frame's own shared pointer keeps the operation): GCC 12
// destroys a non-trivial temporary awaited in a co_await expression twice.
Platform::Routine ContextBase::UnloadSceneAsync(std::string sceneName) {
    Platform::SceneManager& manager = gameObject().manager();
    Platform::Scene* scene = manager.GetSceneByName(sceneName);
    if (scene == nullptr)
        throw TavixException("Can't unload scene '" + sceneName + "' from " + Describe() +
                             ": no loaded scene has that name.");
    // Uses find so that a scene without adopted contexts gets no empty entry; such a scene is
    // still unloaded.
    if (const auto adopted = _childrenByScene.find(scene->handle()); adopted != _childrenByScene.end()) {
        for (ContextBase* context : adopted->second) {
            // ForgetChildContext is avoided here because it would erase from the very vector this
            // loop is walking.
            context->SetParent(nullptr);
            _children.Remove(*context);
        }
        _childrenByScene.erase(adopted);
    }
    for (Platform::GameObject* root : scene->GetRootGameObjects()) root->SetActive(false);
    const std::shared_ptr<Platform::SceneOperation> operation = manager.UnloadSceneAsync(*scene);
    co_await Platform::WaitUntil{[unloading = operation.get()] { return unloading->isDone(); }};
}

void ContextBase::Adopt(Controller<>& controller, std::shared_ptr<void> lifetime) {
    // A lifetime that owns nothing is not recorded; the controller's memory then stays with
    // whoever holds it.
    if (!Dependency::IsOwning(lifetime)) return;
    controller._self = lifetime;
    controller._owner = this;
    controller._ownedSlot = _ownedControllers.size();
    _ownedControllers.push_back({&controller, std::move(lifetime)});
}

void ContextBase::Retire(Controller<>& controller) {
    // The exchange makes a repeated call harmless: the second one finds NotOwned and returns.
    const std::size_t slot = std::exchange(controller._ownedSlot, Controller<>::NotOwned);
    controller._owner = nullptr;
    if (slot == Controller<>::NotOwned) return;
    _retiredControllers.push_back(std::move(_ownedControllers[slot].lifetime));
    // Fills the gap with the last entry instead of shifting the rest. With four controllers and
    // slot 1 retired, the entry from slot 3 moves to slot 1 and its _ownedSlot becomes 1. When the
    // last one retires, it is simply popped.
    if (slot + 1 != _ownedControllers.size()) {
        _ownedControllers[slot] = std::move(_ownedControllers.back());
        _ownedControllers[slot].controller->_ownedSlot = slot;
    }
    _ownedControllers.pop_back();
}

// Destructors of released controllers may retire others: those wait for the next release.
void ContextBase::ReleaseRetiredControllers() {
    if (_retiredControllers.empty()) return;
    // Moved to a local first, so a destructor that retires another controller appends to the
    // member and not to the vector being cleared.
    std::vector<std::shared_ptr<void>> releasing = std::exchange(_retiredControllers, {});
    releasing.clear();
}

// Every step runs even when an earlier one throws; the first misuse error is rethrown at the
// end. The memory of the controllers is released with the context itself, once the engine has
// left every call of it.
void ContextBase::Teardown(bool callDisposeHook) {
    std::exception_ptr failure;
    const auto step = [&failure](auto&& action) {
        try {
            action();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    // The listeners capture this context, so they are cut before anything they use is taken apart.
    _focusConnection.Disconnect();
    _pauseConnection.Disconnect();
    _quitConnection.Disconnect();
    if (_rootController) {
        step([this] { _rootController->Dispose(); });
        // Controllers detached from the tree and never disposed still belong to this context.
        while (!_ownedControllers.empty()) {
            Controller<>& straggler = *_ownedControllers.back().controller;
            step([&straggler] { straggler.Dispose(); });
            // Guarantees that the list shrinks on each pass, even if Dispose threw before the
            // controller was retired. Retiring only moves the memory, so the reference is still
            // valid here.
            if (straggler._owner == this) Retire(straggler);
        }
        // Moving leaves _rootController null, which ProcessEvent and OnQuit test before using the
        // tree.
        _retiredControllers.push_back(std::move(_rootController));
    }
    if (_sequences) _sequences->StopAll();
    // Comes after the controllers and sequences, which may still use container objects while they
    // end.
    step([this] { _container.Dispose(); });
    if (callDisposeHook) step([this] { OnDispose(); });
    if (_parentContext != nullptr) _parentContext->ForgetChildContext(*this);
    // The children are not destroyed; each becomes the top of its own tree.
    for (ContextBase* child : _children.TakeAll()) child->SetParent(nullptr);
    _childrenByScene.clear();
    // Set before the rethrow, so the destructor does not repeat the teardown after a failed one.
    _isDestroyed = true;
    if (failure) std::rethrow_exception(failure);
}

std::string ContextBase::Describe() const {
    return QualifiedTypeName(typeid(*this)) + " on '" + name() + "'";
}

} // namespace Tavix::Essence
