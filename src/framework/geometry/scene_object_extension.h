#pragma once
// Children of scene objects: making, finding and clearing them.

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Tavix::Extensions::SceneObjectExtension {

/// A new empty active child named `name` at the object's origin (local pose zero, scale one).
Platform::GameObject& CreateChild(Platform::GameObject& object, std::string name);

/// The descendant at a path of child names separated by '/' ("Body/Head"), first match at each
/// step, or null when there is none.
Platform::GameObject* GetChild(const Platform::GameObject& object, std::string_view path);

/// The first T on the child at `path`, or null when there is no such child or no T on it.
template <class T>
T* GetChildComponent(const Platform::GameObject& object, std::string_view path) {
    Platform::GameObject* child = GetChild(object, path);
    return child ? child->GetComponent<T>() : nullptr;
}

/// Destroys every child at once, from the last to the first.
void Clear(Platform::GameObject& object);
/// Clear, sparing the child that is `keep` or holds it (null: spares none).
void ClearExcept(Platform::GameObject& object, const Platform::Transform* keep);

} // namespace Tavix::Extensions::SceneObjectExtension

namespace Tavix::Extensions::ComponentExtension {

/// Destroys every child of the component's object at once, from the last to the first.
void Clear(Platform::Component& component);

} // namespace Tavix::Extensions::ComponentExtension
