#pragma once
// Builds the object tree of one template document. A node is an object with the optional keys
//   "name", "tag", "layer" (a name or 0–31), "active", "position" [x, y, z],
//   "rotation" (Euler degrees [x, y, z]), "scale" [x, y, z],
//   "components": [{"type": "MobView", "enabled": true, "fields": {...}}], "children": [nodes],
//   "template": "HeroView" (the node starts as a copy of that template's tree; its own keys then
//   rename, move, retag it and add components and children to the copy's root)
// Any other key, an unknown component type, a bad field or a reference path that names no object
// throws a TemplateError naming the file and the JSON path.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/game_object.h"

namespace Platform::SceneInternal {

class TemplateBuilder {
public:
    /// The tree of a template by name, for nodes that start as a copy of one; it throws for a
    /// template that cannot be read.
    using TemplateSource = std::function<const GameObject&(std::string_view name)>;

    /// `source` names the document in errors ("assets/templates/Mob.json"); without
    /// `templates`, a node naming a "template" is an error.
    TemplateBuilder(SceneManager& manager, const ComponentRegistry& registry, std::string source,
                    TemplateSource templates = {})
        : _manager(manager), _registry(registry), _source(std::move(source)), _templates(std::move(templates)) {}

    /// The detached, inert tree; the root is named `defaultName` unless the document names it.
    std::unique_ptr<GameObject> Build(const nlohmann::json& document, const std::string& defaultName);

private:
    std::unique_ptr<GameObject> BuildNode(const nlohmann::json& node, const TemplateLocation& at, std::string name,
                                          std::size_t depth);
    void AddComponent(GameObject& object, const nlohmann::json& entry, const TemplateLocation& at);
    std::unique_ptr<GameObject> CopyOfTemplate(const std::string& name, const TemplateLocation& at);
    void ResolveReferences(GameObject& root);

    SceneManager& _manager;
    const ComponentRegistry& _registry;
    std::string _source;
    TemplateSource _templates;
    std::vector<PendingReference> _references;
};

} // namespace Platform::SceneInternal
