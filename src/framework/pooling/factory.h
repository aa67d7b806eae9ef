#pragma once
// Pools scene objects made from an object template. Each object the factory makes is the T
// component of a copy of the template. Create hands out a parked object, most recently parked
// first, or makes a new copy; Dispose parks an object: inactive, reset to the identity local
// placement, under the factory's hidden container. The container is an inactive root object
// named "<T's short name> Pool" ("MobView Pool"), made in the factory's scene the first time an
// object is parked or Fill runs.
//
// The factory's scene is the scene of the context that owns the factory: parentless copies and
// the container go there. It must stay loaded while the factory makes objects in it, and the
// factory must not outlive it.
//
// The factory keeps weak references (ObjectRef) to the template, the placeholder, its container
// and every object it made, since pooled objects live across levels: an object destroyed
// elsewhere (with its scene, say) is simply never handed out again. It parks only objects it
// made and each only once; anything else is refused with a warning and left as it is, so no
// object is ever handed out twice. Parking resets only the placement and the active state; the
// rest of an object's state is its owner's to reset. Main thread only.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/tavix_exception.h"
#include "framework/core/type_name.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace Tavix::Essence {

namespace Detail {

/// Local position zero, no rotation, scale one.
void ResetLocalPlacement(Platform::Transform& transform);
/// A new inactive root object of `scene` named "<typeName> Pool".
Platform::GameObject& MakePoolContainer(Platform::Scene& scene, const std::string& typeName);
/// Logs why `object` is not parked.
void WarnNotParked(const std::string& typeName, const Platform::GameObject& object, const char* reason);

} // namespace Detail

template <std::derived_from<Platform::Component> T>
class Factory {
public:
    /// The template is a T on a template object (or any object); a non-empty name is given to
    /// each new copy, an empty one keeps the engine's "<name>(Clone)". The placeholder is the
    /// default parent of Create(); none makes roots of the factory's scene.
    Factory(Platform::Scene& scene, T& prefab) : Factory(scene, prefab, nullptr, std::string()) {}
    Factory(Platform::Scene& scene, T& prefab, std::string name)
        : Factory(scene, prefab, nullptr, std::move(name)) {}
    Factory(Platform::Scene& scene, T& prefab, Platform::Transform* placeholder)
        : Factory(scene, prefab, placeholder, std::string()) {}
    Factory(Platform::Scene& scene, T& prefab, Platform::Transform* placeholder, std::string name)
        : _scene(&scene), _prefab(prefab), _name(std::move(name)), _placeholder(placeholder) {}
    // A copy would park what the original handed out.
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;
    Factory(Factory&&) = default;
    Factory& operator=(Factory&&) = default;

    /// The default parent of Create(), or null (also once it has been destroyed).
    Platform::Transform* Placeholder() const { return _placeholder.get(); }
    void SetPlaceholder(Platform::Transform* placeholder) { _placeholder = placeholder; }

    /// Create(Placeholder()).
    T& Create() { return Create(Placeholder()); }
    /// The last parked object, moved under `parent` (null: a root of the factory's scene) with
    /// its local placement kept and activated; or, with none parked, a new copy of the template
    /// under `parent`, with the template's active state. Throws TavixException when the template
    /// has been destroyed.
    T& Create(Platform::Transform* parent) {
        while (!_pool.empty()) {
            T* parked = _pool.back().get();
            if (parked == nullptr) {
                _pool.pop_back();  // destroyed while parked
                continue;
            }
            parked->transform().SetParent(parent, false);
            _pool.pop_back();
            _made[parked].parked = false;
            parked->gameObject().SetActive(true);
            return *parked;
        }
        return Instantiate(parent);
    }

    /// Parks an object this factory made: deactivates it, resets its local placement and moves
    /// it under the hidden container. An object it did not make, or one parked already, is left
    /// as it is with a warning.
    void Dispose(T& instance) {
        const auto made = _made.find(&instance);
        if (made == _made.end() || made->second.object.get() != &instance) {
            Detail::WarnNotParked(TypeName(), instance.gameObject(), "was not made by this factory");
            return;
        }
        if (made->second.parked) {
            Detail::WarnNotParked(TypeName(), instance.gameObject(), "is parked already; an object is parked once");
            return;
        }
        Platform::GameObject& object = instance.gameObject();
        object.SetActive(false);
        Detail::ResetLocalPlacement(instance.transform());
        instance.transform().SetParent(&PoolContainer().transform(), false);
        _pool.emplace_back(instance);
        made->second.parked = true;
    }
    /// Disposes each element, last to first (null or destroyed ones are skipped), then empties
    /// the list. The pool hands the last parked object out first, so the next Creates return
    /// the objects in the list's order: a level rebuilt the same way gets each object back in
    /// the same place, and whatever the object keeps for its place stays valid.
    void Dispose(std::vector<T*>& list) {
        for (auto element = list.rbegin(); element != list.rend(); ++element)
            if (*element != nullptr) Dispose(**element);
        list.clear();
    }
    void Dispose(std::vector<Platform::ObjectRef<T>>& list) {
        for (auto element = list.rbegin(); element != list.rend(); ++element)
            if (T* live = element->get()) Dispose(*live);
        list.clear();
    }
    /// Disposes each element and clears its slot.
    void Dispose(std::span<T*> array) {
        for (T*& element : array)
            if (T* live = std::exchange(element, nullptr)) Dispose(*live);
    }
    void Dispose(std::span<Platform::ObjectRef<T>> array) {
        for (Platform::ObjectRef<T>& element : array) {
            T* live = element.get();
            element.Reset();
            if (live != nullptr) Dispose(*live);
        }
    }

    /// Makes exactly `amount` new copies under the hidden container and parks them, whatever is
    /// parked already.
    void Fill(int amount) {
        if (amount <= 0) return;
        Platform::Transform& container = PoolContainer().transform();
        for (int i = 0; i < amount; ++i) {
            T& copy = Instantiate(&container);
            copy.gameObject().SetActive(false);
            _pool.emplace_back(copy);
            _made[&copy].parked = true;
        }
    }

    /// Does nothing: the pool grows as objects are parked.
    void SetCapacity() {}

    /// Parked objects that still exist.
    std::size_t ParkedCount() const {
        return static_cast<std::size_t>(
            std::count_if(_pool.begin(), _pool.end(), [](const Platform::ObjectRef<T>& parked) { return parked; }));
    }

private:
    struct Made {
        Platform::ObjectRef<T> object;
        bool parked = false;
    };

    // The record of made objects is swept of destroyed ones whenever it has doubled.
    static constexpr std::size_t FirstSweepAt = 64;

    static const std::string& TypeName() {
        static const std::string name = ShortTypeName<T>();
        return name;
    }

    T& Instantiate(Platform::Transform* parent) {
        T* prefab = _prefab.get();
        if (prefab == nullptr)
            throw TavixException("Factory<" + TypeName() +
                                 ">: its template has been destroyed, so it cannot make objects; keep the template "
                                 "alive as long as the factory.");
        T& copy = Platform::Instantiate(*prefab, parent);
        Platform::GameObject& object = copy.gameObject();
        if (parent == nullptr && &object.scene() != _scene) object.manager().MoveGameObjectToScene(object, *_scene);
        if (!_name.empty()) object.SetName(_name);
        Record(copy);
        return copy;
    }

    void Record(T& copy) {
        if (_made.size() >= _sweepAt) {
            std::erase_if(_made, [](const auto& entry) { return !entry.second.object; });
            _sweepAt = std::max(FirstSweepAt, 2 * _made.size());
        }
        _made[&copy] = Made{copy, false};
    }

    Platform::GameObject& PoolContainer() {
        if (Platform::GameObject* container = _poolContainer.get()) return *container;
        Platform::GameObject& container = Detail::MakePoolContainer(*_scene, TypeName());
        _poolContainer = container;
        return container;
    }

    Platform::Scene* _scene;
    Platform::ObjectRef<T> _prefab;
    std::string _name;
    Platform::ObjectRef<Platform::Transform> _placeholder;
    std::vector<Platform::ObjectRef<T>> _pool;  // parked, the last handed out first
    Platform::ObjectRef<Platform::GameObject> _poolContainer;
    std::unordered_map<const T*, Made> _made;
    std::size_t _sweepAt = FirstSweepAt;
};

} // namespace Tavix::Essence
