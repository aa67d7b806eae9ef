/*
 * Turns a logical path into a file under one canonical root and keeps the loaded result in a cache
 * keyed by type and path. A load goes from the cache check through loader lookup, validation,
 * folder mapping, the extension probe and the confinement check to the loader, and only a success
 * is cached. Listing shares the validation, mapping and confinement steps, but reads the directory
 * and leaves the cache alone. Loaders and folder mappings have to be registered before the loads
 * that rely on them, since a later MapFolder does not touch cached entries.
 */
#include "platform/resources/resources.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/log.h"
#include "platform/resources/resource_path.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {

// Built step by step: GCC 12 sees a false overlap (-Wrestrict) in "\"" + std::string(text).
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

bool StartsWithFolder(std::string_view path, std::string_view folder) {
    // The prefix must end where the path ends or at a '/': "Hats" matches "Hats" and "Hats/Cap",
    // not "HatsOld/Cap". The size test comes first, so the index stays inside the path.
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

} // namespace

Resources::Resources(const fs::path& assetsFolder) {
    std::error_code error;
    // LiesInside needs a canonical root, so links in the folder's own path are followed once here.
    // The error_code form lets a missing folder end in the ResourceError below.
    _root = fs::canonical(assetsFolder, error);
    if (error || !fs::is_directory(_root))
        throw ResourceError(
            "Assets folder " + assetsFolder.string() +
            " does not exist or is not a folder: give the folder that holds the game's assets.");
}

void Resources::MapFolder(std::string_view logicalFolder, std::string_view folder) {
    ValidateLogicalPath(logicalFolder, "Resource folder");
    ValidateLogicalPath(folder, "Assets folder");
    // Mapping a logical folder again replaces its old target, so each one appears once in the
    // list.
    std::erase_if(_folders, [&](const auto& mapping) { return mapping.first == logicalFolder; });
    _folders.emplace_back(logicalFolder, folder);
    // Longest first, so that "Hats/LowPoly" is found before "Hats".
    std::sort(_folders.begin(), _folders.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

void Resources::AddLoader(std::type_index type, std::string kind, std::vector<std::string> extensions,
                          std::function<std::shared_ptr<const void>(const ResourceFile&)> load) {
    if (_loaders.contains(type))
        throw std::logic_error("Resources: a loader for " + _loaders.at(type).kind +
                               " is already registered.");
    // The size test rejects "" and "." and keeps front() off an empty string. The dot is required
    // because the extension is appended to paths as it stands.
    for (const std::string& extension : extensions)
        if (extension.size() < 2 || extension.front() != '.')
            throw std::invalid_argument("Resources: extension \"" + extension + "\" of " + kind +
                                        " must start with '.', as in \".json\".");
    if (extensions.empty())
        throw std::invalid_argument("Resources: " + kind + " needs at least one extension.");
    _loaders.emplace(type, Loader{std::move(kind), std::move(extensions), std::move(load)});
}

const Resources::Loader& Resources::LoaderOf(std::type_index type) const {
    auto found = _loaders.find(type);
    if (found == _loaders.end())
        throw std::logic_error(std::string("Resources: no loader is registered for ") + type.name() +
                               "; register it at start-up before loading.");
    return found->second;
}

fs::path Resources::MappedPath(std::string_view logicalPath) const {
    // With "Hats" mapped to "hats", "Hats/LowPoly/Cap" leaves "/LowPoly/Cap" and gives
    // "hats/LowPoly/Cap" under the root. The rest is joined as text first: given to the path
    // operator by itself, its leading '/' would make it absolute and drop the root.
    for (const auto& [logical, folder] : _folders)
        if (StartsWithFolder(logicalPath, logical))
            return _root / (folder + std::string(logicalPath.substr(logical.size())));
    return _root / std::string(logicalPath);
}

void Resources::RequireInside(const fs::path& file, std::string_view logicalPath) const {
    if (!LiesInside(file, _root))
        throw ResourceError("Resource " + Quoted(logicalPath) + " is refused: " + file.string() +
                            " leads outside the assets folder " + _root.string() +
                            " through a symbolic link.");
}

fs::path Resources::FindFile(const Loader& loader, std::string_view logicalPath) const {
    ValidateLogicalPath(logicalPath, "Resource path");
    fs::path base = MappedPath(logicalPath);
    for (const std::string& extension : loader.extensions) {
        fs::path candidate = base;
        // Appends text instead of replacing an extension, so a dotted name survives: "rock_v1.2"
        // becomes "rock_v1.2.mesh", not "rock_v1.mesh".
        candidate += extension;
        std::error_code error;
        if (!fs::is_regular_file(candidate, error)) continue;
        // The first existing file decides: if it leads outside, the call throws and later
        // extensions are not tried.
        RequireInside(candidate, logicalPath);
        return candidate;
    }
    return {};
}

std::shared_ptr<const void> Resources::LoadUntyped(std::type_index type, std::string_view logicalPath) {
    auto key = std::make_pair(type, std::string(logicalPath));
    // A hit skips validation and the disk, as its path passed both when it was first loaded.
    // Changes to the file show up only after ClearCache.
    if (auto cached = _cache.find(key); cached != _cache.end()) return cached->second;

    const Loader& loader = LoaderOf(type);
    fs::path file = FindFile(loader, logicalPath);
    if (file.empty()) {
        std::string tried;
        for (const std::string& extension : loader.extensions) {
            fs::path candidate = MappedPath(logicalPath);
            candidate += extension;
            tried += (tried.empty() ? "" : ", ") + candidate.string();
        }
        throw ResourceError("Resource " + Quoted(logicalPath) + " (" + loader.kind +
                            ") not found: tried " + tried + ".");
    }
    std::shared_ptr<const void> resource;
    // Nothing is cached when the loader throws, so the next call tries the file again. Exceptions
    // not derived from std::exception pass through unwrapped.
    try {
        resource = loader.load(ResourceFile{key.second, file});
    } catch (const std::exception& error) {
        throw ResourceError("Can't load " + loader.kind + " " + Quoted(logicalPath) + ": " +
                            error.what());
    }
    // The key is moved only now, because the loader call and its error message come first.
    _cache.emplace(std::move(key), resource);
    return resource;
}

std::vector<std::string> Resources::ListUntyped(const Loader& loader,
                                                std::string_view logicalFolder) const {
    ValidateLogicalPath(logicalFolder, "Resource folder");
    fs::path folder = MappedPath(logicalFolder);
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw ResourceError("Resource folder " + Quoted(logicalFolder) + " not found: tried " +
                            folder.string() + ".");
    RequireInside(folder, logicalFolder);

    // The set gives the sorted order and drops duplicates: a "cap" present under two of the
    // loader's extensions is listed once.
    std::set<std::string> names;
    // Opening the directory and stepping through it can both throw filesystem_error, hence the try
    // around the whole loop.
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const fs::path& file = entry.path();
            const std::vector<std::string>& extensions = loader.extensions;
            if (std::find(extensions.begin(), extensions.end(), file.extension().string()) ==
                extensions.end())
                continue;
            if (!entry.is_regular_file(error)) continue;
            std::string logicalPath = std::string(logicalFolder) + "/" + file.stem().string();
            // A single file that leads outside is skipped with a warning, where FindFile would
            // throw, so the rest of the folder can still be listed.
            if (!LiesInside(file, _root)) {
                Log::Warning("Resource " + Quoted(logicalPath) + " left out of the list of " +
                             Quoted(logicalFolder) + ": " + file.string() +
                             " leads outside the assets folder.");
                continue;
            }
            names.insert(std::move(logicalPath));
        }
    } catch (const fs::filesystem_error& failure) {
        throw ResourceError("Resource folder " + Quoted(logicalFolder) +
                            " can't be read: " + failure.what() + ".");
    }
    return {names.begin(), names.end()};
}

} // namespace Platform
