/*
 * Loads named materials from JSON files and keeps them, so that callers asking one library for the
 * same name share one Material. Get looks in the loaded materials first, then checks the name,
 * parses the file through ReadMaterial and stores the result. ForAssets hands out one library per
 * assets folder, kept until the program ends.
 */
#include "platform/render/material_library.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/field_reader.h"

namespace Platform {

namespace {

// Keeps the file directly inside the library's folder: "stone" passes, while "a/b", ".." and the
// empty name do not. A NUL is refused because it would end the path early in system calls.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::shared_ptr<Material> ReadMaterial(const std::filesystem::path& file, std::string_view name) {
    std::ifstream stream(file);
    if (!stream)
        throw MaterialError("Material \"" + std::string(name) + "\": " + file.generic_string() +
                            " cannot be read; add it to the assets' materials folder or name another material.");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(stream);
    } catch (const std::exception& fault) {
        throw MaterialError(file.generic_string() + ": invalid JSON: " + JsonErrorMessage(fault));
    }
    if (!json.is_object()) throw MaterialError(file.generic_string() + ": must hold one JSON object");
    try {
        std::vector<PendingReference> none;
        FieldReader fields(json, TemplateLocation(file.generic_string()), none);
        std::string shader;
        // The shader comes first because constructing the Material sets default properties and the
        // render queue, which the later fields override.
        fields.Read("shader", shader);
        std::shared_ptr<Material> material;
        try {
            material = std::make_shared<Material>(ShaderKindFromName(shader), std::string(name));
        } catch (const std::invalid_argument& unknown) {
            fields.Fail("shader", unknown.what());
        }
        Color color;
        if (fields.ReadOptional("color", color)) material->SetColor(color);
        std::map<std::string, float> floats;
        if (fields.ReadOptional("floats", floats))
            for (const auto& [property, value] : floats) material->SetFloat(property, value);
        // Applied after "color", so an entry here for "_Color" wins over it.
        std::map<std::string, Color> colors;
        if (fields.ReadOptional("colors", colors))
            for (const auto& [property, value] : colors) material->SetColor(property, value);
        int queue = material->renderQueue();
        if (fields.ReadOptional("renderQueue", queue)) material->SetRenderQueue(queue);
        // Must follow the last read, or a field read later would still count as unread.
        fields.RejectUnread("material");
        return material;
    } catch (const TemplateError& fault) {
        // Rethrown as MaterialError so that field errors reach callers as the same type as file
        // and JSON errors.
        throw MaterialError(fault.what());
    }
}

} // namespace

std::filesystem::path MaterialLibrary::FileOf(std::string_view name) const {
    return _folder / (std::string(name) + ".json");
}

// A failed read throws before anything is stored, so a later call tries the file again.
const std::shared_ptr<Material>& MaterialLibrary::Get(std::string_view name) {
    if (auto found = _materials.find(name); found != _materials.end()) return found->second;
    if (!IsPlainName(name))
        throw MaterialError("Material \"" + std::string(name) + "\": a material name is a file name in " +
                            _folder.generic_string() + ", without folders.");
    auto material = ReadMaterial(FileOf(name), name);
    return _materials.emplace(std::string(name), std::move(material)).first->second;
}

bool MaterialLibrary::Exists(std::string_view name) const {
    if (_materials.find(name) != _materials.end()) return true;
    // With an error code, a file system error gives false instead of an exception. True promises
    // only that the file is there; Get can still fail on its contents.
    std::error_code ignored;
    return IsPlainName(name) && std::filesystem::is_regular_file(FileOf(name), ignored);
}

std::vector<std::string> MaterialLibrary::LoadedNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _materials) names.push_back(entry.first);
    return names;
}

MaterialLibrary& MaterialLibrary::ForAssets(const std::filesystem::path& assetsFolder) {
    static std::map<std::filesystem::path, std::unique_ptr<MaterialLibrary>> libraries;
    std::filesystem::path key = assetsFolder.lexically_normal();
    // Normalising leaves a trailing slash in place, so "assets/" is cut to "assets" here and both
    // spellings share a library. The comparison is textual: a relative and an absolute path to one
    // folder get separate libraries.
    if (!key.has_filename() && key.has_parent_path()) key = key.parent_path();
    auto& library = libraries[key];
    if (!library) library = std::make_unique<MaterialLibrary>(key / FolderName);
    return *library;
}

} // namespace Platform
