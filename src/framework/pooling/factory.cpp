/*
 * Holds the pooling steps that do not depend on the pooled type, for the Factory template to call.
 */
#include "framework/pooling/factory.h"

#include "platform/log.h"

namespace Tavix::Essence::Detail {

// Dispose calls this before reparenting with local values kept, and Create keeps them too, so a
// reused object starts at its new parent's origin.
void ResetLocalPlacement(Platform::Transform& transform) {
    transform.SetLocalPositionAndRotation(Platform::Vector3::zero(), Platform::Quaternion::identity());
    transform.SetLocalScale(Platform::Vector3::one());
}

Platform::GameObject& MakePoolContainer(Platform::Scene& scene, const std::string& typeName) {
    Platform::GameObject& container = scene.CreateGameObject(typeName + " Pool");
    container.SetActive(false);
    return container;
}

void WarnNotParked(const std::string& typeName, const Platform::GameObject& object, const char* reason) {
    Platform::Log::Warning("Factory<" + typeName + ">.Dispose: '" + object.name() + "' " + reason +
                           "; it is left as it is.");
}

} // namespace Tavix::Essence::Detail
