#pragma once
// Designer assets by logical path ("Meshes/lava_mesh_3", "Hats/LowPoly/Cap"), loaded by typed
// loaders and cached. A logical path maps to a file under the assets folder given at start-up:
// its longest mapped folder prefix is replaced ("Meshes" -> "meshes"), then each extension of
// the type's loader is tried in order. Paths from data are confined to the assets folder (see
// resource_path.h). Main thread only.
//
// Loaders are registered by the owner of each kind: JSON documents (json_document.h), particle
// effects (particles/particle_effect_loader.h), meshes (render/mesh_file.h); the game registers its
// pictures.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/resources/resource_error.h"

namespace Platform {

/// What a loader is given: the path asked for and the file found for it.
struct ResourceFile {
    std::string logicalPath;
    std::filesystem::path file;
};

/// Makes a T from a file. It throws (any std::exception) when the file is unusable, with a
/// message naming the file and the field; Resources prefixes the kind and the logical path.
template <typename T>
using ResourceLoadFunction = std::function<T(const ResourceFile&)>;

class Resources {
public:
    /// Resources under `assetsFolder`, which must be an existing folder (ResourceError otherwise).
    explicit Resources(const std::filesystem::path& assetsFolder);

    /// Logical paths in `logicalFolder` ("Hats") and below are looked up in `folder` ("hats"),
    /// relative to the assets folder. Both are checked like logical paths.
    void MapFolder(std::string_view logicalFolder, std::string_view folder);

    /// Registers the loader of T: `kind` names it in messages ("mesh"), `extensions` (".mesh")
    /// are tried in order. One loader per type (std::logic_error on a second).
    template <typename T>
    void RegisterLoader(std::string kind, std::vector<std::string> extensions,
                        ResourceLoadFunction<T> load) {
        AddLoader(typeid(T), std::move(kind), std::move(extensions),
                  [load = std::move(load)](const ResourceFile& file) -> std::shared_ptr<const void> {
                      return std::make_shared<const T>(load(file));
                  });
    }

    template <typename T>
    bool HasLoader() const {
        return _loaders.contains(typeid(T));
    }

    /// The T at `logicalPath`, loaded on first use and shared from the cache afterwards.
    /// Throws ResourceError when the path is refused, no file exists, or the loader fails;
    /// std::logic_error when T has no loader.
    template <typename T>
    std::shared_ptr<const T> Load(std::string_view logicalPath) {
        return std::static_pointer_cast<const T>(LoadUntyped(typeid(T), logicalPath));
    }

    /// True when a file for `logicalPath` exists. Throws like Load for a refused path.
    template <typename T>
    bool Exists(std::string_view logicalPath) const {
        return !FindFile(LoaderOf(typeid(T)), logicalPath).empty();
    }

    /// The logical paths of the T resources directly in `logicalFolder`, sorted by name.
    /// Throws ResourceError when the folder is refused or missing.
    template <typename T>
    std::vector<std::string> List(std::string_view logicalFolder) const {
        return ListUntyped(LoaderOf(typeid(T)), logicalFolder);
    }

    /// Forgets every cached resource; those already handed out stay valid.
    void ClearCache() { _cache.clear(); }
    const std::filesystem::path& AssetsFolder() const { return _root; }

private:
    struct Loader {
        std::string kind;
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<const void>(const ResourceFile&)> load;
    };

    void AddLoader(std::type_index type, std::string kind, std::vector<std::string> extensions,
                   std::function<std::shared_ptr<const void>(const ResourceFile&)> load);
    const Loader& LoaderOf(std::type_index type) const;
    std::shared_ptr<const void> LoadUntyped(std::type_index type, std::string_view logicalPath);
    std::vector<std::string> ListUntyped(const Loader& loader, std::string_view logicalFolder) const;
    /// The file for `logicalPath`, or an empty path when none exists.
    std::filesystem::path FindFile(const Loader& loader, std::string_view logicalPath) const;
    std::filesystem::path MappedPath(std::string_view logicalPath) const;
    void RequireInside(const std::filesystem::path& file, std::string_view logicalPath) const;

    std::filesystem::path _root;                               // canonical
    std::vector<std::pair<std::string, std::string>> _folders; // logical folder -> asset folder
    std::map<std::type_index, Loader> _loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _cache;
};

} // namespace Platform
