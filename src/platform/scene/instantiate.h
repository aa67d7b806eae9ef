#pragma once
// Copies of object trees (templates, or any live object).

#include <concepts>

#include "platform/scene/game_object.h"

namespace Platform {

/// A deep copy of `original` and its subtree with every component (Component::Clone), under
/// `parent` with the original's local pose, or a root of the active scene when parent is null.
/// The copy is named "<name>(Clone)" and keeps the original's active flags; ObjectRef fields that
/// point into the original tree point into the copy. The copies that are active get Awake and
/// OnEnable (hierarchy order) before this returns; their Start follows in the next StartPending.
/// Throws std::logic_error when no parent is given and no scene is loaded, and when a Clone
/// returns nothing or an object of another type.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

namespace SceneInternal {
Object& InstantiateCopyOf(const GameObject& original, const Object& wanted, Transform* parent);
}

/// Copies the component's whole object tree and returns the copy of that component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    return static_cast<T&>(SceneInternal::InstantiateCopyOf(original.gameObject(), original, parent));
}

} // namespace Platform
