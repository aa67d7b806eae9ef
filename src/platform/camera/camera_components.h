#pragma once
// Registers the camera rig's components for object templates.

#include "platform/scene/component_registry.h"

namespace Platform {

/// Registers "VirtualCamera", "CameraBrain", "CameraImpulseSource" and "CameraImpulseListener"
/// with their field loaders.
void RegisterCameraComponents(ComponentRegistry& registry);

} // namespace Platform
