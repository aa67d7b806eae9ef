#include "game/progression/skins/hat_models.h"

#include "platform/resources/json_document.h"
#include "platform/scene/instantiate.h"

namespace Game::Services {

Platform::GameObject& HatModels::Make(std::string_view logicalPath, Platform::Transform& parent) {
    auto found = _loaded.find(logicalPath);
    if (found == _loaded.end() || !found->second) {
        const auto document = _resources.Load<Platform::JsonDocument>(logicalPath);
        Platform::GameObject& tree = _templates.Load(std::string(logicalPath), document->value, document->file.string());
        found = _loaded.insert_or_assign(std::string(logicalPath), Platform::ObjectRef<Platform::GameObject>(tree)).first;
    }
    return Platform::Instantiate(*found->second, &parent);
}

} // namespace Game::Services
