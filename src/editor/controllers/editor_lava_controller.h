#pragma once
// The lava of one road: the road's lava cells drawn as one mesh (a sunken floor, a cover at road
// height, walls along every open edge) through the game's lava view, and exported on save as the
// mesh the game loads for the road. The mesh is laid out exactly as the game lays out the
// road's lava volumes: the view stands at the road's grid row 0, row r of the lava grid is
// centred r lava steps after it. (The editor shows the pool a hair above the road.)
//
// The mesh is drawn again whenever the road's lava cells changed: after a press or a stroke of
// any tool (a mob, gem or key drawn over lava takes its place) and after the road was cleared.
// Its data is the road's record, which the road fills with the road id when it saves; the road
// (its parent) outlives it.

#include <memory>

#include "editor/data/editor_records.h"
#include "editor/data/editor_settings.h"
#include "editor/lava/editor_lava_mesh_generator.h"
#include "editor/lava/lava_grid.h"
#include "editor/services/editor_level_file.h"
#include "editor/services/editor_prefabs.h"
#include "framework/core/controller.h"
#include "game/gameplay/lava/lava_view.h"
#include "game/level/data/levels_data.h"
#include "platform/render/mesh.h"

namespace LevelEditor::Controllers {

class EditorLavaController : public Tavix::Essence::Controller<DataTypes::EditorLavaControllerData*> {
    TAVIX_BASE(EditorLavaController, Tavix::Essence::Controller<DataTypes::EditorLavaControllerData*>)

public:
    /// Where the export goes in the designer data folder of the level data ({0}: the road id).
    static constexpr std::string_view AssetsPath = Services::EditorLevelFile::AssetsPath;
    static constexpr const char* MissingRoadWarning =
        "<color=yellow>Can't export lava mesh, because there is no road with id = \"{0}\"</color>";

    EditorLavaController(DataTypes::EditorSettings& settings, Services::EditorLavaMeshGenerator& meshGenerator,
                         Game::Configs::LevelsData& levelsData, Services::EditorPrefabs& prefabs,
                         Services::EditorLevelFile& levelFile);

    /// The mesh shown; rebuilt in place.
    const std::shared_ptr<Platform::Mesh>& Mesh() const { return _mesh; }
    Game::Views::Gameplay::LavaView* View() const { return _view.get(); }
    /// The lava cells as last drawn.
    const DataTypes::LavaGrid& DrawnGrid() const { return _drawn; }

protected:
    void OnInitialized() override;
    void OnDispose() override;

private:
    void OnCellsChanged(Platform::Vector3 position);
    void OnCleared();
    void OnSaveLevel();
    void Redraw();
    void RedrawIfChanged();

    DataTypes::EditorSettings& _settings;
    Services::EditorLavaMeshGenerator& _meshGenerator;
    Game::Configs::LevelsData& _levelsData;
    Services::EditorPrefabs& _prefabs;
    Services::EditorLevelFile& _levelFile;
    Platform::ObjectRef<Game::Views::Gameplay::LavaView> _view;
    DataTypes::EditorCells* _cells = nullptr;
    std::shared_ptr<Platform::Mesh> _mesh;
    DataTypes::LavaGrid _drawn;
};

} // namespace LevelEditor::Controllers
