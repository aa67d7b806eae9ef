#pragma once
// A scene object: name, tag, layer, active flag, transform and components. Objects are made by
// their scene (Scene::CreateGameObject), as children (CreateChild) or by Instantiate, and are
// owned by their parent or, at the top, by their scene.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Platform {

class Scene;
class SceneManager;

class GameObject final : public Object {
    struct Key {
        explicit Key() = default;
    };

public:
    static constexpr std::string_view DefaultTag = "Untagged";

    GameObject(Key, SceneManager& manager, std::string name);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) {
        _tag = std::move(tag);
        ++_tagOrLayerChanges;
        _transform.NotifyWatchers();
    }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    /// The layer number, 0–31 (see LayerMask for names).
    int layer() const { return _layer; }
    /// Throws std::out_of_range for a layer outside 0–31.
    void SetLayer(int layer);
    /// Grows with every SetTag and SetLayer, so services that mirror them (physics) can tell
    /// without comparing names; the transform's watchers hear of each.
    std::uint32_t tagOrLayerChanges() const { return _tagOrLayerChanges; }

    /// Its own active flag.
    bool activeSelf() const { return _activeSelf; }
    /// True when it and all its ancestors are active.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Sets its own flag; objects whose effective state changes (it and its descendants, parent
    /// first, components in order) get OnEnable or OnDisable.
    void SetActive(bool active);

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    /// The scene it belongs to.
    Scene& scene() const { return *_scene; }
    SceneManager& manager() const { return *_manager; }

    /// A new active child at the parent's origin (local position zero, no rotation, scale one).
    GameObject& CreateChild(std::string name);

    /// Constructs a T attached to this object; it gets Awake and OnEnable at once when the object
    /// is active in a loaded scene. Throws std::logic_error on an object being destroyed.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), SceneInternal::PhaseDetector::PhasesOf<T>());
        return added;
    }

    std::size_t componentCount() const { return _components.size(); }
    /// Grows whenever a component joins or leaves the object, so a component that looked another
    /// one up can tell when to look again.
    std::uint32_t componentChanges() const { return _componentChanges; }
    Component& GetComponentAt(std::size_t index) const { return *_components.at(index); }

    /// The first component of type T on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    /// Appends the components of type T on this object to `out`, in order.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        GetComponents(found);
        return found;
    }

    /// The first T on this object or below, in hierarchy order (pre-order: an object, then each
    /// child's subtree in sibling order). Without includeInactive, inactive objects and their
    /// subtrees are skipped (this object included).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* match = GetComponent<T>()) return match;
        for (const auto& child : _transform._children)
            if (T* match = child->GetComponentInChildren<T>(includeInactive)) return match;
        return nullptr;
    }
    /// Appends every T on this object and below to `out`, in hierarchy order.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : _transform._children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        GetComponentsInChildren(found, includeInactive);
        return found;
    }
    /// The first T on this object or its ancestors, nearest first. Without includeInactive,
    /// inactive objects are skipped.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object; object = object->Parent())
            if (includeInactive || object->_activeInHierarchy)
                if (T* match = object->GetComponent<T>()) return match;
        return nullptr;
    }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend struct SceneInternal::Lifecycle;

    void Attach(std::unique_ptr<Component> component, std::uint8_t phases);
    const GameObject* Parent() const { return _transform._parent ? _transform._parent->_gameObject : nullptr; }

    std::string _name;
    std::string _tag{DefaultTag};
    int _layer = 0;
    std::uint32_t _tagOrLayerChanges = 0;
    std::uint32_t _componentChanges = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    // Its components may receive engine calls: active in the hierarchy of a loaded scene and not
    // being destroyed.
    bool _callable = false;
    bool _destroyRequested = false; // Destroy was called on it
    bool _destroyPending = false;   // on it or an ancestor
    bool _destroying = false;
    std::uint32_t _walkStamp = 0;
    SceneManager* _manager;
    Scene* _scene = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace Platform
