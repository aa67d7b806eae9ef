/*
 * Implements the parts of an object that need the lifecycle code: changes of layer and active
 * flag, new children and attached components. Each setter updates its own field first, then
 * notifies the transform's watchers or has Lifecycle refresh the object.
 */
#include "platform/scene/game_object.h"

#include <stdexcept>

#include "platform/scene/layer_mask.h"
#include "platform/scene/lifecycle.h"

namespace Platform {

using SceneInternal::Lifecycle;

GameObject::GameObject(Key, SceneManager& manager, std::string name)
    : _name(std::move(name)), _manager(&manager), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    // Checked before anything is written, so a rejected layer leaves the object and its change
    // counter as they were.
    if (!LayerMask::IsValidLayer(layer))
        throw std::out_of_range("SetLayer on '" + _name + "': layer " + std::to_string(layer) +
                                " is outside 0–31; use LayerMask::NameToLayer for named layers");
    _layer = layer;
    ++_tagOrLayerChanges;
    _transform.NotifyWatchers();
}

void GameObject::SetActive(bool active) {
    // Setting the flag to its current value ends here, so it triggers no refresh.
    if (_activeSelf == active) return;
    _activeSelf = active;
    Lifecycle::CallScope scope(*_manager);
    Lifecycle::RefreshObject(*this);
}

GameObject& GameObject::CreateChild(std::string name) {
    Lifecycle::RequireAlive(*this, "CreateChild");
    // The child is placed under this transform.
    if (!_scene) throw std::logic_error("CreateChild on '" + _name + "': the object is not in a scene yet");
    return Lifecycle::Place(Lifecycle::NewObject(*_manager, std::move(name)), &_transform, nullptr);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t phases) {
    Lifecycle::AttachComponent(*this, std::move(component), phases);
}

} // namespace Platform
