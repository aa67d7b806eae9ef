#pragma once
// The level data file the editor edits and where its lava meshes go.
//
// A level data file lies in the "levels" folder of a designer data folder (the checkout's
// assets/, or a copy of it): <data>/levels/<name>.json. Its lava meshes are the game's mesh
// resources of that folder, <data>/meshes/lava_mesh_<road id>.mesh. The editor writes nowhere
// else: the level data file, its backup (<file>.bak) and the temporary files it renames into
// place, and mesh files whose names it makes from road ids.
//
// Writing is atomic: the new text goes to a temporary file beside the target, the previous file
// is copied to the backup, then the temporary file is renamed over the target, so at every
// moment a whole file is there. A failure throws EditorFileError and leaves the target as it
// was.

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "editor/lava/road_lava_meshes.h"
#include "game/level/data/levels_data.h"
#include "platform/render/mesh.h"

namespace LevelEditor::Services {

class EditorFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EditorLevelFile {
public:
    static constexpr std::string_view LevelsFolderName = "levels";
    static constexpr std::string_view BackupExtension = ".bak";
    static constexpr std::string_view LevelFileExtension = ".json";
    /// Where a road's lava mesh goes in the designer data folder, {0} the road id: the resource
    /// "Meshes/lava_mesh_{0}" the game loads.
    static constexpr std::string_view AssetsPath = "meshes/lava_mesh_{0}.mesh";

    /// The file to edit, which is also where saves go. Throws EditorFileError when the path is
    /// not a .json file in a "levels" folder.
    explicit EditorLevelFile(std::filesystem::path levelsFile);

    /// Reads and checks the level data of the file being edited, initialised. Throws the
    /// settings loader's SettingsError naming the file and the field.
    Game::Configs::LevelsData Load() const;

    /// Where saves go from now on (save as); the same rules as the constructor.
    void SetTarget(std::filesystem::path levelsFile);
    const std::filesystem::path& Source() const { return _source; }
    const std::filesystem::path& Target() const { return _target; }
    std::filesystem::path MeshesFolder() const;
    std::filesystem::path BackupFile() const;
    /// The mesh file of a road in the target's meshes folder.
    std::filesystem::path LavaMeshFile(std::int32_t roadId) const;

    /// Keeps a road's lava mesh for the next Write.
    void StageLavaMesh(std::int32_t roadId, Platform::Mesh mesh);
    bool HasStagedLavaMesh(std::int32_t roadId) const { return _stagedMeshes.contains(roadId); }

    /// Writes the staged lava meshes, the meshes of the other roads with lava that the target's
    /// folder lacks (made with `layout`), then the level data. The staged meshes are dropped
    /// once written. Returns the files written, the level data last.
    std::vector<std::filesystem::path> Write(const Game::Configs::LevelsData& levels,
                                             const LavaMeshLayout& layout);

    /// What the last save did, as the editor shows it; empty before the first save.
    const std::string& Status() const { return _status; }
    bool StatusIsError() const { return _statusIsError; }
    void SetStatus(std::string status, bool isError) {
        _status = std::move(status);
        _statusIsError = isError;
    }

    /// The stored text of the level data: whole numbers written without a decimal point.
    static std::string LevelsDataText(const Game::Configs::LevelsData& levels);

private:
    static std::filesystem::path Checked(std::filesystem::path levelsFile);
    void WriteLevelsFile(const std::string& text) const;

    std::filesystem::path _source;
    std::filesystem::path _target;
    std::map<std::int32_t, Platform::Mesh> _stagedMeshes;
    std::string _status;
    bool _statusIsError = false;
};

} // namespace LevelEditor::Services
