#pragma once
// Object templates loaded from designer data (assets/templates/<name>.json). Each template is an
// inert object tree in the scene manager's template scene; Instantiate makes live copies.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"

namespace Platform {

class TemplateLibrary {
public:
    /// Reads templates from <assetsFolder>/templates; errors name the files as
    /// "<assets folder name>/templates/<name>.json". The registry must outlive the library.
    TemplateLibrary(SceneManager& manager, const ComponentRegistry& registry, std::filesystem::path assetsFolder);

    /// The template's tree, read from its file on first use. Throws TemplateError naming the file
    /// and, for a bad entry, its JSON path.
    GameObject& Get(std::string_view name);
    /// Builds a template from a document already in memory and keeps it under `name`; `source`
    /// names it in errors. Throws TemplateError, and std::invalid_argument when the name is taken.
    GameObject& Load(const std::string& name, const nlohmann::json& document, const std::string& source);
    /// The template kept under `name` (read from its file or built by Load), or null; reads nothing.
    GameObject* Find(std::string_view name) const;

private:
    SceneManager& _manager;
    const ComponentRegistry& _registry;
    std::filesystem::path _folder;
    std::string _displayFolder;
    std::map<std::string, ObjectRef<GameObject>, std::less<>> _templates;
    /// Templates being built, so that one that copies itself (directly or not) is refused.
    std::vector<std::string> _building;
};

} // namespace Platform
