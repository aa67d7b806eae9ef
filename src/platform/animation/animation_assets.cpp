/*
 * Builds the game's animation assets from JSON, one map for each kind, keyed by name. Files are
 * read in dependency order, because libraries look up their rig and controllers their clip library
 * among what is already loaded. Each Add method parses its asset completely before inserting it,
 * so a parse error leaves the maps unchanged. Lookups hand out shared pointers to const, so an
 * asset can outlive this object.
 */
#include "platform/animation/animation_assets.h"

#include <algorithm>
#include <vector>

#include "platform/animation/json_cursor.h"

namespace Platform {
namespace {

constexpr std::string_view JsonExtension = ".json";

// A missing folder gives an empty list, which makes the rigs, clips and motions subfolders
// optional. The sort is needed because directory iteration has no specified order; without it, the
// first error reported could differ between machines.
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == JsonExtension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Takes a string_view without building a string, which works because the maps use the transparent
// std::less<> comparator.
template <typename Map>
typename Map::mapped_type Find(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

template <typename Map>
void Insert(Map& map, std::string name, typename Map::mapped_type asset, const std::string& file, std::string_view kind) {
    // Checked before inserting because emplace would silently keep the earlier asset and drop the
    // new one.
    if (map.count(name)) throw AnimationDataError(file + ": a " + std::string(kind) + " named '" + name + "' is already loaded");
    map.emplace(std::move(name), std::move(asset));
}

} // namespace

AnimationAssets AnimationAssets::LoadFolder(const std::filesystem::path& folder) {
    // JsonFilesIn treats a missing folder as empty, so without this check a wrong path would load
    // nothing and report no error.
    if (!std::filesystem::is_directory(folder))
        throw AnimationDataError(folder.string() + ": animation folder not found (check the assets path)");
    AnimationAssets assets;
    for (const auto& file : JsonFilesIn(folder / "rigs"))
        assets.AddRig(file.stem().string(), JsonCursor::ReadFile(file), file.string());
    for (const auto& file : JsonFilesIn(folder / "clips"))
        assets.AddClips(file.stem().string(), JsonCursor::ReadFile(file), file.string());
    for (const auto& file : JsonFilesIn(folder / "motions"))
        assets.AddMotions(file.stem().string(), JsonCursor::ReadFile(file), file.string());
    // The listing does not descend into subfolders, so this pass does not pick up the rig, clip
    // and motion files again.
    for (const auto& file : JsonFilesIn(folder))
        assets.AddController(file.stem().string(), JsonCursor::ReadFile(file), file.string());
    return assets;
}

void AnimationAssets::AddRig(std::string name, const nlohmann::json& json, std::string file) {
    // Passes name and file without moving them, because Insert still needs both afterwards.
    auto rig = Rig::FromJson(JsonCursor(json, file), name);
    Insert(_rigs, std::move(name), std::move(rig), file, "rig");
}

// The shared path of clip and motion libraries, which have the same format and differ only in the
// map they end up in. An unknown rig is reported at the library's "rig" field.
std::shared_ptr<const ClipLibrary> AnimationAssets::ReadLibrary(std::string name, const nlohmann::json& json,
                                                                std::string file) const {
    JsonCursor root(json, std::move(file));
    JsonCursor rigName = root["rig"];
    auto rig = FindRig(rigName.NonEmptyString());
    if (!rig) rigName.Fail("unknown rig '" + rigName.String() + "'");
    return ClipLibrary::FromJson(root, std::move(name), std::move(rig));
}

void AnimationAssets::AddClips(std::string name, const nlohmann::json& json, std::string file) {
    auto library = ReadLibrary(name, json, file);
    Insert(_clips, std::move(name), std::move(library), file, "clip library");
}

void AnimationAssets::AddMotions(std::string name, const nlohmann::json& json, std::string file) {
    auto library = ReadLibrary(name, json, file);
    Insert(_motions, std::move(name), std::move(library), file, "motion library");
}

void AnimationAssets::AddController(std::string name, const nlohmann::json& json, std::string file) {
    auto controller = AnimatorController::FromJson(JsonCursor(json, file), name,
                                                   [this](std::string_view clips) { return FindClips(clips); });
    Insert(_controllers, std::move(name), std::move(controller), file, "controller");
}

std::shared_ptr<const Rig> AnimationAssets::FindRig(std::string_view name) const { return Find(_rigs, name); }
std::shared_ptr<const ClipLibrary> AnimationAssets::FindClips(std::string_view name) const { return Find(_clips, name); }
std::shared_ptr<const ClipLibrary> AnimationAssets::FindMotions(std::string_view name) const { return Find(_motions, name); }
std::shared_ptr<const AnimatorController> AnimationAssets::FindController(std::string_view name) const {
    return Find(_controllers, name);
}

} // namespace Platform
