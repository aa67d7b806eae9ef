#include "game/progression/skins/hat_models.h"

#include "platform/resources/json_document.h"
#include "platform/scene/instantiate.h"

namespace Game::Services {

// The template library outlives the contexts: a hat built for an earlier context is taken as
// it is.
Platform::GameObject& HatModels::Make(std::string_view logicalPath, Platform::Transform& parent) {
    Platform::GameObject* tree = _templates.Find(logicalPath);
    if (!tree) {
        const auto document = _resources.Load<Platform::JsonDocument>(logicalPath);
        tree = &_templates.Load(std::string(logicalPath), document->value, document->file.string());
    }
    return Platform::Instantiate(*tree, &parent);
}

} // namespace Game::Services
