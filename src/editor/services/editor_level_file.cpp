/*
 * Loads the level data file being edited and saves it with the lava meshes its roads need. Load
 * reads the source path, while saves, the backup and mesh paths follow the target, which equals
 * the source until SetTarget changes it. Meshes staged by road id wait in memory for Write, which
 * puts mesh files on disk before the level data that relies on them. Mesh and replace failures
 * come out as EditorFileError.
 */
#include "editor/services/editor_level_file.h"

#include <cmath>
#include <system_error>

#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/settings/settings_writer.h"
#include "platform/render/mesh_file.h"
#include "platform/storage/file_replace.h"

namespace LevelEditor::Services {

namespace fs = std::filesystem;

namespace {

/// Integers this large still have an exact float form; beyond, a number keeps its decimal form.
constexpr double LargestExactWhole = 9007199254740992.0;
constexpr int Indent = 4;
constexpr std::string_view IdPlaceholder = "{0}";

// The level data is mostly grid positions, whole numbers: written as "4", not "4.0", as
// designers write them.
void WriteWholeNumbersAsIntegers(nlohmann::ordered_json& json) {
    // 4.0 becomes 4 and 4.5 stays as it is. NaN fails the first comparison and infinity the
    // second, so neither reaches the integer cast.
    if (json.is_number_float()) {
        const double value = json.get<double>();
        if (std::trunc(value) == value && std::abs(value) < LargestExactWhole)
            json = static_cast<std::int64_t>(value);
        return;
    }
    // Elements are taken by reference to change them in place; for an object these are its values,
    // so keys stay untouched.
    if (json.is_structured())
        for (auto& element : json) WriteWholeNumbersAsIntegers(element);
}

} // namespace

fs::path EditorLevelFile::Checked(fs::path levelsFile) {
    // The match is exact: ".JSON" is refused, and so is a bare file name, which has no parent
    // folder to compare.
    if (levelsFile.extension() != LevelFileExtension || levelsFile.parent_path().filename() != LevelsFolderName)
        throw EditorFileError(levelsFile.string() + ": the level data must be a .json file in the \"levels\" folder " +
                              "of a designer data folder (like assets/levels/LevelsData.json), so that its lava " +
                              "meshes go to the \"meshes\" folder beside that folder");
    // With an error code, a path that can't be examined doesn't throw here. A missing file passes
    // too, so a save can create a new one.
    std::error_code error;
    if (fs::is_directory(levelsFile, error)) throw EditorFileError(levelsFile.string() + ": is a folder, not a file");
    return levelsFile;
}

// _target copies _source, which works because _source is declared first and so is initialised
// first.
EditorLevelFile::EditorLevelFile(fs::path levelsFile) : _source(Checked(std::move(levelsFile))), _target(_source) {}

Game::Configs::LevelsData EditorLevelFile::Load() const {
    Game::Configs::LevelsData levels;
    Game::Configs::LoadSettingsFile(_source, levels);
    try {
        levels.Initialize();
    } catch (const std::invalid_argument& fault) {
        // The fault text alone doesn't say which file it came from, so the path is added here.
        throw Game::Configs::SettingsError(_source.string(), {}, fault.what());
    }
    return levels;
}

void EditorLevelFile::SetTarget(fs::path levelsFile) { _target = Checked(std::move(levelsFile)); }

// The folder is the same for any road id; 0 merely completes the file name that parent_path
// removes.
fs::path EditorLevelFile::MeshesFolder() const { return LavaMeshFile(0).parent_path(); }

fs::path EditorLevelFile::BackupFile() const {
    fs::path backup = _target;
    // Appends to the whole name, so LevelsData.json gives LevelsData.json.bak; replacing the
    // extension would lose ".json".
    backup += BackupExtension;
    return backup;
}

fs::path EditorLevelFile::LavaMeshFile(std::int32_t roadId) const {
    std::string relative(AssetsPath);
    // AssetsPath must contain the placeholder, or replace throws std::out_of_range.
    relative.replace(relative.find(IdPlaceholder), IdPlaceholder.size(), std::to_string(roadId));
    // Two steps up lead from data/levels/A.json to data, so road 12 gets
    // data/meshes/lava_mesh_12.mesh.
    return _target.parent_path().parent_path() / relative;
}

void EditorLevelFile::StageLavaMesh(std::int32_t roadId, Platform::Mesh mesh) {
    mesh.name = LavaMeshName(roadId);
    // Staging a road again replaces its earlier mesh.
    _stagedMeshes.insert_or_assign(roadId, std::move(mesh));
}

std::string EditorLevelFile::LevelsDataText(const Game::Configs::LevelsData& levels) {
    nlohmann::ordered_json json = Game::Configs::WriteSettings(levels);
    WriteWholeNumbersAsIntegers(json);
    return json.dump(Indent) + "\n";
}

std::vector<fs::path> EditorLevelFile::Write(const Game::Configs::LevelsData& levels, const LavaMeshLayout& layout) {
    // Made before any file is touched, so a failure to serialise changes nothing on disk.
    const std::string text = LevelsDataText(levels);
    std::vector<fs::path> written;
    std::error_code error;
    fs::create_directories(MeshesFolder(), error);
    if (error) throw EditorFileError(MeshesFolder().string() + ": can't make the folder: " + error.message());
    try {
        for (const auto& road : levels.Roads()) {
            if (!road->HasLava) continue;
            const fs::path file = LavaMeshFile(road->Id());
            // A staged mesh overwrites the file, a missing file is generated, and an existing one
            // is left alone and not reported as written.
            if (const auto staged = _stagedMeshes.find(road->Id()); staged != _stagedMeshes.end()) {
                Platform::WriteMeshFile(staged->second, file);
            } else if (!fs::exists(file, error)) {
                Platform::WriteMeshFile(GenerateRoadLavaMesh(*road, layout), file);
            } else {
                continue;
            }
            written.push_back(file);
        }
    } catch (const Platform::MeshFileError& fault) {
        throw EditorFileError(fault.what());
    }
    // Reached only when the mesh loop succeeded, so after a mesh failure the staged meshes remain
    // for another try. Those of roads without lava, or no longer in the data, are dropped
    // unwritten.
    _stagedMeshes.clear();
    WriteLevelsFile(text);
    written.push_back(_target);
    return written;
}

void EditorLevelFile::WriteLevelsFile(const std::string& text) const {
    try {
        Platform::ReplaceFile(_target, text, BackupFile());
    } catch (const Platform::FileReplaceError& fault) {
        throw EditorFileError(fault.what());
    }
}

} // namespace LevelEditor::Services
