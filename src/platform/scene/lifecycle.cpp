/*
 * Turns state changes of objects and components into engine calls, and retires what is destroyed
 * without freeing it under a running call. State flows down: RefreshObject derives an object's
 * flags from its parent and scene, then RefreshComponent and UpdateActive bring its components in
 * line. Destruction marks first, lets that same refresh deliver OnDisable, then calls OnDestroy,
 * clears the identity tokens and moves the memory to the manager's graveyard. Callbacks may
 * re-enter these methods, so flags are stored before the calls they guard.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"
#include "platform/scene/type_label.h"

namespace Platform::SceneInternal {

void Lifecycle::Leave(SceneManager& manager) {
    // The depth drops even when nothing is released here. A destructor run by the loop below may
    // open its own scope and bring the depth back to 0; _releasing stops it from clearing a vector
    // already being cleared.
    if (--manager._callDepth > 0 || manager._releasing) return;
    // Two vectors take turns so that their storage is kept, and so that a destructor that
    // destroys something else adds to the other one instead of the one being cleared.
    manager._releasing = true;
    while (!manager._graveyard.empty() || !manager._retiredScenes.empty()) {
        std::swap(manager._graveyard, manager._graveyardBeingReleased);
        manager._graveyardBeingReleased.clear();
        std::vector<std::unique_ptr<Scene>> scenes = std::move(manager._retiredScenes);
        manager._retiredScenes.clear();
    }
    manager._releasing = false;
}

void Lifecycle::LogFailure(const Component& component, std::string_view callName, const char* what) {
    std::string message = "Exception in ";
    message += callName;
    message += " of ";
    message += TypeLabel(typeid(component));
    message += " on object '";
    message += component.gameObject().name();
    message += "': ";
    message += what;
    Log::Error(message);
}

void Lifecycle::RefreshComponent(Component& component) {
    // Awake needs a callable component but not an enabled one. The flag is set first, so a refresh
    // from inside Awake cannot call it twice, and an Awake that throws is not repeated.
    if (IsCallable(component) && !component._awoken) {
        component._awoken = true;
        Invoke<EngineCall::Awake>(component);
    }
    UpdateActive(component);
    // After OnDisable, and also for a component that was disabled already.
    if (!IsCallable(component) && component._sequences) component._sequences->StopAll();
}

void Lifecycle::UpdateActive(Component& component) {
    GameObject& object = *component._gameObject;
    const bool active = component._enabled && IsCallable(component) && component._awoken;
    if (active == component._active) return;
    component._active = active;
    SceneManager& manager = *object._manager;
    SceneInternal::ComponentList* phases[PhaseListCount] = {&manager._fixedUpdate, &manager._update, &manager._lateUpdate};
    if (active) {
        // Bit 0 stands for FixedUpdate, bit 1 for Update and bit 2 for LateUpdate, so phases 5
        // (binary 101) joins the first and last lists only.
        for (int phase = 0; phase < PhaseListCount; ++phase)
            if (component._phases & (1 << phase)) phases[phase]->Add(component);
        if (!component._started) manager._startQueue.Add(component);
        Invoke<EngineCall::OnEnable>(component);
    } else {
        for (int phase = 0; phase < PhaseListCount; ++phase) phases[phase]->Remove(component);
        manager._startQueue.Remove(component);
        Invoke<EngineCall::OnDisable>(component);
    }
}

void Lifecycle::RefreshObject(GameObject& object) {
    const GameObject* parent = object.Parent();
    const bool active = object._activeSelf && (!parent || parent->_activeInHierarchy);
    const bool callable = active && object._scene && object._scene->Live() && !object._destroying;
    // Both flags matter: an active object in the templates scene is active but not callable, and
    // marking an object as being destroyed changes only the second. When neither changed, the
    // subtree is skipped.
    if (active == object._activeInHierarchy && callable == object._callable) return;
    object._activeInHierarchy = active;
    object._callable = callable;
    SceneManager& manager = *object._manager;
    WalkStable(manager, object._components, [](Component& component) { RefreshComponent(component); });
    WalkStable(manager, object._transform._children, [](GameObject& child) { RefreshObject(child); });
}

std::unique_ptr<GameObject> Lifecycle::NewObject(SceneManager& manager, std::string name) {
    return std::make_unique<GameObject>(GameObject::Key{}, manager, std::move(name));
}

// A non-null parent wins and scene is ignored; without a parent, scene must not be null. Under a
// parent that has no scene yet, the object gets none either and stays uncalled until the whole
// tree is placed.
GameObject& Lifecycle::Place(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene) {
    GameObject& placed = *object;
    if (parent) {
        placed._transform._parent = parent;
        parent->_children.push_back(std::move(object));
        SetScene(placed, parent->_gameObject->_scene);
    } else {
        placed._transform._parent = nullptr;
        scene->_roots.push_back(std::move(object));
        SetScene(placed, scene);
    }
    placed._transform.Invalidate();
    SyncDestroyPending(placed);
    CallScope callScope(*placed._manager);
    RefreshObject(placed);
    return placed;
}

// The object must be in its sibling list, because the search result is used unchecked. Its _scene
// stays as it was, which lets SetScene skip the subtree when Place returns it to the same scene.
std::unique_ptr<GameObject> Lifecycle::Detach(GameObject& object) {
    auto& siblings = object._transform.Siblings();
    auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& item) { return item.get() == &object; });
    std::unique_ptr<GameObject> detached = std::move(*found);
    siblings.erase(found);
    object._transform._parent = nullptr;
    return detached;
}

void Lifecycle::SetScene(GameObject& object, Scene* scene) {
    if (object._scene == scene) return;
    object._scene = scene;
    for (const auto& child : object._transform._children) SetScene(*child, scene);
}

void Lifecycle::AttachComponent(GameObject& object, std::unique_ptr<Component> component, std::uint8_t phases) {
    RequireAlive(object, "AddComponent");
    CallScope callScope(*object._manager);
    component->_gameObject = &object;
    component->_phases = phases;
    component->_destroyPending = component->_destroyRequested || object._destroyPending;
    Component& attached = *component;
    object._components.push_back(std::move(component));
    ++object._componentChanges;
    RefreshComponent(attached);
}

void Lifecycle::RequireAlive(const GameObject& object, const char* operation) {
    // _destroying covers the time of the OnDisable and OnDestroy calls, when IsAlive still returns
    // true.
    if (object.IsAlive() && !object._destroying) return;
    throw std::logic_error(std::string(operation) + " on '" + object.name() +
                           "': the object is destroyed or being destroyed; keep an ObjectRef and check it first");
}

void Lifecycle::RequestDestroy(GameObject& object) {
    if (object._destroyRequested || object._destroying || !object.IsAlive()) return;
    object._destroyRequested = true;
    SyncDestroyPending(object);
    // The queue holds weak references, so an object destroyed at once before its turn leaves an
    // empty entry, not a dangling one.
    object._manager->_destroyQueue.emplace_back(static_cast<Object&>(object));
}

void Lifecycle::SyncDestroyPending(GameObject& object) {
    const GameObject* parent = object.Parent();
    const bool pending = object._destroyRequested || (parent && parent->_destroyPending);
    if (pending == object._destroyPending) return;
    object._destroyPending = pending;
    for (const auto& component : object._components)
        component->_destroyPending = component->_destroyRequested || pending;
    for (const auto& child : object._transform._children) SyncDestroyPending(*child);
}

void Lifecycle::RequestDestroy(Component& component) {
    if (component._destroyRequested || component._destroying || !component.IsAlive()) return;
    component._destroyRequested = true;
    component._destroyPending = true;
    component._gameObject->_manager->_destroyQueue.emplace_back(static_cast<Object&>(component));
}

void Lifecycle::DestroyObject(GameObject& object) {
    if (object._destroying || !object.IsAlive()) return;
    SceneManager& manager = *object._manager;
    CallScope callScope(manager);
    struct Mark {
        static void Subtree(GameObject& node) {
            node._destroying = true;
            for (const auto& child : node._transform._children) Subtree(*child);
        }
    };
    // The whole subtree is marked before the first callback, so no callback can attach a component
    // to a descendant that is about to go.
    Mark::Subtree(object);
    // Delivers OnDisable across the subtree before NotifyDestroy starts on OnDestroy; the tokens
    // are cleared last, so references still work in both.
    RefreshObject(object);
    NotifyDestroy(object);
    MarkDestroyed(object);
    // A root that is not placed yet (a copy being made) is released by its owner.
    if (object._transform._parent || object._scene) manager._graveyard.push_back(Detach(object));
}

void Lifecycle::NotifyDestroy(GameObject& object) {
    SceneManager& manager = *object._manager;
    WalkStable(manager, object._components, [](Component& component) {
        // OnDestroy pairs with Awake: a component that never woke gets neither, and the flag
        // prevents a second call when a callback re-enters.
        if (!component._awoken || component._destroyNotified) return;
        component._destroyNotified = true;
        Invoke<EngineCall::OnDestroy>(component);
    });
    WalkStable(manager, object._transform._children, [](GameObject& child) { NotifyDestroy(child); });
}

void Lifecycle::MarkDestroyed(GameObject& object) {
    object.MarkDestroyed();
    for (const auto& component : object._components) component->MarkDestroyed();
    for (const auto& child : object._transform._children) MarkDestroyed(*child);
}

void Lifecycle::DestroyComponent(Component& component) {
    if (component._destroying || !component.IsAlive()) return;
    GameObject& object = *component._gameObject;
    SceneManager& manager = *object._manager;
    CallScope callScope(manager);
    component._destroying = true;
    // With _destroying set the component is no longer callable, so this delivers OnDisable if it
    // was active and stops its sequences.
    RefreshComponent(component);
    if (component._awoken && !component._destroyNotified) {
        component._destroyNotified = true;
        Invoke<EngineCall::OnDestroy>(component);
    }
    component.MarkDestroyed();
    auto& components = object._components;
    // Searched only now, because the callbacks above may have added or removed components and
    // moved this one.
    auto found = std::find_if(components.begin(), components.end(), [&](const auto& item) { return item.get() == &component; });
    manager._graveyard.push_back(std::move(*found));
    components.erase(found);
    ++object._componentChanges;
}

} // namespace Platform::SceneInternal
