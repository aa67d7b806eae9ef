/*
 * Gives access to a scene's root objects and adds new ones, leaving creation and placement to
 * Lifecycle.
 */
#include "platform/scene/scene.h"

#include <stdexcept>

#include "platform/scene/lifecycle.h"

namespace Platform {

using SceneInternal::Lifecycle;

Scene::Scene(Key, SceneManager& manager, std::string name, int buildIndex, int handle, Kind kind)
    : _manager(&manager), _name(std::move(name)), _buildIndex(buildIndex), _handle(handle), _kind(kind) {}

// Defined here because destroying _roots needs the complete GameObject type, which the header only
// declares.
Scene::~Scene() = default;

GameObject& Scene::GetRoot(int index) const {
    if (index < 0 || index >= rootCount())
        throw std::out_of_range("GetRoot(" + std::to_string(index) + ") of scene '" + _name + "': it has " +
                                std::to_string(rootCount()) + " root objects");
    return *_roots[static_cast<std::size_t>(index)];
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    // Existing entries of out are kept, and the scene still owns the objects.
    for (const auto& root : _roots) out.push_back(root.get());
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    GetRootGameObjects(roots);
    return roots;
}

GameObject& Scene::CreateGameObject(std::string name) {
    // Without this check, an OnDestroy call could add roots to the scene that is being emptied.
    if (_unloading)
        throw std::logic_error("CreateGameObject('" + name + "'): scene '" + _name + "' is being unloaded");
    return Lifecycle::Place(Lifecycle::NewObject(*_manager, std::move(name)), nullptr, this);
}

} // namespace Platform
