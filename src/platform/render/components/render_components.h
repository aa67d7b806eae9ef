#pragma once
// Registers the rendering components for object templates: "MeshFilter", "MeshRenderer",
// "RigRenderer", "BlobShadow", "ParticleSystem" (effects read from <assets>/particles),
// "ParticleRenderer", "CameraOutput" and "TextRenderer". Shared materials come from
// <assets>/materials (MaterialLibrary::ForAssets). Field lists are in each component's header.

#include <filesystem>

#include "platform/scene/component_registry.h"

namespace Platform {

void RegisterRenderComponents(ComponentRegistry& registry, const std::filesystem::path& assetsFolder);

} // namespace Platform
