#pragma once
// Materials shared by name: designer data in assets/materials/<Name>.json,
//
//     {"shader": "Ground", "color"?: {r, g, b, a}, "floats"?: {"_Name": value},
//      "colors"?: {"_Name": {r, g, b, a}}, "renderQueue"?: int}
//
// Every renderer that names a material draws that one object, so a change of its colour or of a
// named property shows on all of them at once (the road's floor, the fog of every figure). A
// material is read once, at its first request. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"

namespace Platform {

/// A material file that is missing or holds a bad entry; the message names the file and field.
class MaterialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MaterialLibrary {
public:
    /// The folder "materials" of the assets folder.
    static constexpr const char* FolderName = "materials";

    explicit MaterialLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The material named `name`, read from its file at the first request; throws MaterialError.
    const std::shared_ptr<Material>& Get(std::string_view name);
    /// Whether `name` names a material file (or an already read material).
    bool Exists(std::string_view name) const;
    /// The names of the materials read so far, in name order.
    std::vector<std::string> LoadedNames() const;
    const std::filesystem::path& Folder() const { return _folder; }

    /// The library of `assetsFolder`, one per folder for the whole process, so templates and
    /// game code reach the same materials.
    static MaterialLibrary& ForAssets(const std::filesystem::path& assetsFolder);

private:
    std::filesystem::path FileOf(std::string_view name) const;

    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> _materials;
};

} // namespace Platform
