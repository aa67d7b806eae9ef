#include "platform/camera/camera_registry.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

struct RegistryEntry {
    const SceneManager* manager;
    std::weak_ptr<CameraRegistry> registry;
};

// One entry per scene manager whose rig is held; entries of rigs let go are dropped on the next
// lookup, so an address reused by a new manager starts a new rig.
std::vector<RegistryEntry>& Entries() {
    static std::vector<RegistryEntry> entries;
    return entries;
}

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

} // namespace

std::shared_ptr<CameraRegistry> CameraRegistry::Of(const SceneManager& manager) {
    auto& entries = Entries();
    std::erase_if(entries, [](const RegistryEntry& entry) { return entry.registry.expired(); });
    for (const RegistryEntry& entry : entries)
        if (entry.manager == &manager) return entry.registry.lock();
    auto registry = std::make_shared<CameraRegistry>();
    entries.push_back({&manager, registry});
    return registry;
}

void CameraRegistry::AddCamera(VirtualCamera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}

void CameraRegistry::RemoveCamera(VirtualCamera& camera) { EraseValue(_cameras, &camera); }

void CameraRegistry::AddBrain(CameraBrain& brain) {
    if (std::find(_brains.begin(), _brains.end(), &brain) == _brains.end()) _brains.push_back(&brain);
}

void CameraRegistry::RemoveBrain(CameraBrain& brain) { EraseValue(_brains, &brain); }

CameraRegistry& CameraRigLink::Join(const SceneManager& manager) {
    if (!_registry) _registry = CameraRegistry::Of(manager);
    return *_registry;
}

} // namespace Platform
