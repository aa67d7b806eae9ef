/*
 * Turns JSON template documents into object trees in the manager's template scene and keeps a
 * reference to each by name. Get answers from the map or reads the file and hands the parsed
 * document to Load, which builds the tree, places it and records it. While building, a node that
 * copies another template calls back into Get, so loads can nest; the stack of names being built
 * is what stops a cycle.
 */
#include "platform/scene/template_library.h"

#include "platform/file_text.h"
#include "platform/json_text.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/lifecycle.h"
#include "platform/scene/template_builder.h"

namespace Platform {

namespace {
constexpr const char* TemplatesFolder = "templates";
constexpr const char* TemplateExtension = ".json";
} // namespace

TemplateLibrary::TemplateLibrary(SceneManager& manager, const ComponentRegistry& registry,
                                 std::filesystem::path assetsFolder)
    : _manager(manager), _registry(registry), _folder(assetsFolder / TemplatesFolder) {
    // A path ending in a separator has an empty filename, so the name then comes from its parent
    // path: "game/assets" and "game/assets/" both give "assets/templates".
    const std::filesystem::path normal = assetsFolder.lexically_normal();
    const std::filesystem::path assetsName = normal.has_filename() ? normal.filename() : normal.parent_path().filename();
    _displayFolder = (assetsName / TemplatesFolder).generic_string();
}

GameObject* TemplateLibrary::Find(std::string_view name) const {
    const auto found = _templates.find(name);
    return found != _templates.end() ? found->second.get() : nullptr;
}

GameObject& TemplateLibrary::Get(std::string_view name) {
    auto found = _templates.find(name);
    // An entry whose reference tests false counts as missing, and the file is read again.
    if (found != _templates.end() && found->second) return *found->second;

    const std::string file = std::string(name) + TemplateExtension;
    const std::string source = _displayFolder + "/" + file;
    const std::filesystem::path path = _folder / file;
    const std::optional<std::string> text = ReadFileText(path);
    if (!text)
        throw TemplateError(source + ": cannot open the template file (" + path.string() +
                            "); check the name and the assets folder");
    nlohmann::json document;
    try {
        document = ParseJsonText(*text);
    } catch (const DuplicateJsonKey& duplicate) {
        throw TemplateError(source + ": " + duplicate.what());
    } catch (const nlohmann::json::exception& error) {
        throw TemplateError(source + ": not valid JSON: " + JsonErrorMessage(error));
    }
    // Only an empty reference can still be stored here. Dropping it first means a failed build
    // leaves no entry under the name.
    _templates.erase(std::string(name));
    return Load(std::string(name), document, source);
}

GameObject& TemplateLibrary::Load(const std::string& name, const nlohmann::json& document, const std::string& source) {
    auto found = _templates.find(name);
    if (found != _templates.end() && found->second)
        throw std::invalid_argument("TemplateLibrary: a template named '" + name + "' is already loaded");
    // A name enters the map only after its build, so the map cannot catch a cycle. If A copies B
    // and B copies A, the stack is [A, B] when A is asked for again, and the search finds it.
    if (std::find(_building.begin(), _building.end(), name) != _building.end())
        throw TemplateError(source + ": the template copies itself (through \"template\" nodes); a template "
                                     "may start from other templates only");
    SceneInternal::TemplateBuilder builder(_manager, _registry, source,
                                           [this](std::string_view other) -> const GameObject& { return Get(other); });
    _building.push_back(name);
    std::unique_ptr<GameObject> tree;
    try {
        tree = builder.Build(document, name);
    } catch (...) {
        // Nested loads have popped their own names by now, so the last one is ours. Left behind,
        // it would make the next attempt look like a template copying itself.
        _building.pop_back();
        throw;
    }
    _building.pop_back();
    // Ownership of the tree moves out of this function here; the map holds only a reference to the
    // root.
    GameObject& root = SceneInternal::Lifecycle::Place(std::move(tree), nullptr, &_manager.templateScene());
    // A direct Load can find an empty reference under the name, which a plain insert would keep.
    _templates.insert_or_assign(name, ObjectRef<GameObject>(root));
    return root;
}

} // namespace Platform
