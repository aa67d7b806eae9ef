#pragma once
// Readable type names for the engine's messages ("Game::Views::MobView").

#include <string>
#include <typeinfo>

namespace Platform::SceneInternal {

std::string TypeLabel(const std::type_info& type);

} // namespace Platform::SceneInternal
