/*
 * Builds a detached object tree from a JSON template. BuildNode calls itself for the children; it
 * starts each object either empty or as a copy of another template, then lays the node's own
 * values over it. References between objects are only collected in _references on the way, and
 * Build resolves them once the whole tree exists. The tree belongs to no scene meanwhile, so its
 * components get no engine calls, and a fault releases the unfinished tree.
 */
#include "platform/scene/template_builder.h"

#include "platform/json_text.h"

#include <exception>

#include "platform/scene/clone_scope.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/lifecycle.h"

namespace Platform::SceneInternal {

namespace {
constexpr const char* DefaultChildName = "GameObject";
/// Far more than any scene object needs; a template beyond them is a fault in the data, and
/// building it would take long and much memory.
constexpr std::size_t MaxComponentsPerObject = 64;
constexpr std::size_t MaxChildrenPerObject = 1024;
constexpr std::size_t MaxNestingDepth = 32;
} // namespace

std::unique_ptr<GameObject> TemplateBuilder::Build(const nlohmann::json& document, const std::string& defaultName) {
    // Drops what an earlier build collected, including one that failed; its paths would otherwise
    // be looked up in the new tree.
    _references.clear();
    std::unique_ptr<GameObject> root = BuildNode(document, TemplateLocation(_source), defaultName, 0);
    ResolveReferences(*root);
    return root;
}

std::unique_ptr<GameObject> TemplateBuilder::BuildNode(const nlohmann::json& node, const TemplateLocation& at,
                                                       std::string name, std::size_t depth) {
    if (!node.is_object()) at.Fail("expected an object (a template node)");
    // The root has depth 0, so 33 levels of nodes pass, and a node at depth 33 fails.
    if (depth > MaxNestingDepth)
        at.Fail("is nested " + std::to_string(depth) + " levels deep; at most " + std::to_string(MaxNestingDepth) +
                " are allowed");
    FieldReader reader(node, at, _references);
    std::string templateName;
    std::unique_ptr<GameObject> object;
    if (reader.ReadOptional("template", templateName)) {
        object = CopyOfTemplate(templateName, at.Key("template"));
        // A copy keeps the template's own name unless the node gives one; the default name passed
        // in serves only new objects.
        if (reader.ReadOptional("name", name)) object->SetName(std::move(name));
    } else {
        reader.ReadOptional("name", name);
        object = Lifecycle::NewObject(_manager, std::move(name));
    }

    // Starting from the object's present value lets a copy keep the template's tag when the node
    // has none; the active flag works the same way.
    std::string tag{object->tag()};
    reader.ReadOptional("tag", tag);
    object->SetTag(std::move(tag));
    nlohmann::json layer;
    if (reader.ReadOptional("layer", layer)) {
        // A value of another kind, such as 1.5, becomes -1, as an unknown name does, so a single
        // range check rejects them all: 31 passes and 32 fails.
        const int number = layer.is_string()           ? LayerMask::NameToLayer(layer.get<std::string>())
                           : layer.is_number_integer() ? layer.get<int>()
                                                       : -1;
        if (!LayerMask::IsValidLayer(number))
            reader.Fail("layer", "expected a layer name (such as \"Roads\") or a number in 0–31, got " + DescribeJsonValue(layer));
        object->SetLayer(number);
    }
    bool active = object->activeSelf();
    reader.ReadOptional("active", active);
    object->SetActive(active);

    Transform& transform = object->transform();
    Vector3 vector;
    if (reader.ReadOptional("position", vector)) transform.SetLocalPosition(vector);
    Quaternion rotation;
    if (reader.ReadOptional("rotation", rotation)) transform.SetLocalRotation(rotation);
    if (reader.ReadOptional("scale", vector)) transform.SetLocalScale(vector);

    nlohmann::json list = nlohmann::json::array();
    if (reader.ReadOptional("components", list)) {
        if (!list.is_array()) reader.Fail("components", "expected an array of component entries");
        if (list.size() > MaxComponentsPerObject)
            reader.Fail("components", "has " + std::to_string(list.size()) + " entries; at most " +
                                          std::to_string(MaxComponentsPerObject) + " are allowed");
        for (std::size_t i = 0; i < list.size(); ++i) AddComponent(*object, list[i], at.Element("components", i));
    }
    list = nlohmann::json::array();
    if (reader.ReadOptional("children", list)) {
        if (!list.is_array()) reader.Fail("children", "expected an array of template nodes");
        if (list.size() > MaxChildrenPerObject)
            reader.Fail("children", "has " + std::to_string(list.size()) + " nodes; at most " +
                                        std::to_string(MaxChildrenPerObject) + " are allowed");
        // Each child is complete, with its own subtree, before it is placed. The scene argument is
        // null because a child takes the scene of its parent.
        for (std::size_t i = 0; i < list.size(); ++i)
            Lifecycle::Place(BuildNode(list[i], at.Element("children", i), DefaultChildName, depth + 1), &transform,
                             nullptr);
    }
    reader.RejectUnread("a template node");
    return object;
}

std::unique_ptr<GameObject> TemplateBuilder::CopyOfTemplate(const std::string& name, const TemplateLocation& at) {
    if (!_templates) at.Fail("a template node can only start from another template in a template library");
    const GameObject* original = nullptr;
    try {
        original = &_templates(name);
    } catch (const std::exception& fault) {
        at.Fail("the template \"" + name + "\" cannot be used: " + fault.what());
    }
    CopyMap copies;
    std::unique_ptr<GameObject> copy;
    {
        // The scope must be open during the copy to note the references copied with the
        // components. Remap waits for the full tree, since a reference may point to an object
        // copied later.
        CloneScope cloning;
        copy = Lifecycle::CopyTree(*original, copies);
        cloning.Remap(copies);
    }
    return copy;
}

void TemplateBuilder::AddComponent(GameObject& object, const nlohmann::json& entry, const TemplateLocation& at) {
    if (!entry.is_object()) at.Fail("expected an object with \"type\" and \"fields\"");
    FieldReader reader(entry, at, _references);
    std::string type;
    reader.Read("type", type);
    const ComponentRegistry::Entry* registered = _registry.Find(type);
    if (!registered) reader.Fail("type", "unknown component type '" + type + "'");
    std::unique_ptr<Component> component = registered->create();
    bool enabled = true;
    reader.ReadOptional("enabled", enabled);
    component->SetEnabled(enabled);
    nlohmann::json fields = nlohmann::json::object();
    reader.ReadOptional("fields", fields);
    reader.RejectUnread("a component entry");

    const TemplateLocation fieldsAt = at.Key("fields");
    if (!fields.is_object()) fieldsAt.Fail("expected an object of field values");
    FieldReader fieldReader(fields, fieldsAt, _references);
    if (registered->loadFields) {
        try {
            registered->loadFields(*component, fieldReader);
        } catch (const TemplateError&) {
            // Keeps the more exact location of the fault; the handler below would replace it with
            // that of the whole fields object.
            throw;
        } catch (const std::exception& exception) {
            fieldsAt.Fail(exception.what());
        }
    }
    // A type without loadFields reads nothing, so any field given for it is rejected here.
    fieldReader.RejectUnread(type);
    Lifecycle::AttachComponent(object, std::move(component), registered->phases);
}

void TemplateBuilder::ResolveReferences(GameObject& root) {
    for (const PendingReference& reference : _references) {
        // Paths start at the root of the document, even for a reference in a nested node, and may
        // lead to an object built after the one that refers to it.
        Transform* target = root.transform().Find(reference.path);
        if (!target) reference.location.Fail("no object at path '" + reference.path + "' in the template");
        const std::string problem = reference.assign(target->gameObject());
        if (!problem.empty()) reference.location.Fail(problem);
    }
}

} // namespace Platform::SceneInternal
