/*
 * Makes, finds and destroys children of a scene object. Both Clear functions end in ClearExcept,
 * which does the actual destroying.
 */
#include "framework/geometry/scene_object_extension.h"

#include <utility>
#include <vector>

#include "platform/scene/object_ref.h"

#include "platform/scene/scene_manager.h"

namespace Tavix::Extensions::SceneObjectExtension {

Platform::GameObject& CreateChild(Platform::GameObject& object, std::string name) {
    return object.CreateChild(std::move(name));
}

Platform::GameObject* GetChild(const Platform::GameObject& object, std::string_view path) {
    // An empty path would name the object itself, which is no child.
    if (path.empty()) return nullptr;
    Platform::Transform* child = object.transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

void Clear(Platform::GameObject& object) { ClearExcept(object, nullptr); }

void ClearExcept(Platform::GameObject& object, const Platform::Transform* keep) {
    // The children of the moment: destruction calls may move, destroy or add children meanwhile.
    const Platform::Transform& transform = object.transform();
    // References are held instead of pointers, so a child destroyed along the way reads as null.
    std::vector<Platform::ObjectRef<Platform::GameObject>> children;
    children.reserve(static_cast<std::size_t>(transform.childCount()));
    for (int index = 0; index < transform.childCount(); ++index) {
        Platform::Transform& child = transform.GetChild(index);
        // A child is spared when `keep` is that child or lies anywhere below it, since destroying
        // it would take `keep` along.
        if (!keep || !keep->IsChildOf(child)) children.emplace_back(child.gameObject());
    }
    // Each child is checked again just before its turn: one already destroyed or moved to another
    // parent is skipped. Children added meanwhile are not in the list and stay.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Platform::GameObject* alive = child->get(); alive && alive->transform().parent() == &transform)
            Platform::DestroyImmediate(*alive);
}

} // namespace Tavix::Extensions::SceneObjectExtension

namespace Tavix::Extensions::ComponentExtension {

void Clear(Platform::Component& component) { SceneObjectExtension::Clear(component.gameObject()); }

} // namespace Tavix::Extensions::ComponentExtension
