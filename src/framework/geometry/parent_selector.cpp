/*
 * Destroys the component from within its own Awake call.
 */
#include "framework/geometry/parent_selector.h"

#include "platform/scene/scene_manager.h"

namespace Engine::Helpers {

void ParentSelector::Awake() { Platform::DestroyImmediate(*this); }

} // namespace Engine::Helpers
