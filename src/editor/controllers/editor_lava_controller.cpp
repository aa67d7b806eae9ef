/*
 * Turns the lava cells of one road into a mesh and keeps that mesh in step with the cells. The
 * cell signals lead to Redraw, which builds the lava grid, remembers it in _drawn and regenerates
 * the one shared mesh in place. On SaveLevel the state last drawn decides the road's HasLava flag
 * and whether the mesh is staged for export. The cells belong to the road, so OnDispose must take
 * the listeners off again.
 */
#include "editor/controllers/editor_lava_controller.h"

#include <string>

#include "editor/constants/editor_events.h"
#include "editor/data/editor_grid.h"
#include "editor/views/editor_road_view.h"
#include "platform/log.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Controllers {

using Constants::EditorEvents;
using Tavix::Signals::BindMethod;

namespace {

/// The lava view shows the mesh unchanged.
constexpr float ShownScale = 1.0f;
constexpr std::string_view IdPlaceholder = "{0}";
/// How far the editor's pool stands above the road, so that its cover is not hidden by it.
constexpr float CoverLift = 0.02f;

} // namespace

EditorLavaController::EditorLavaController(DataTypes::EditorSettings& settings,
                                           Services::EditorLavaMeshGenerator& meshGenerator,
                                           Game::Configs::LevelsData& levelsData, Services::EditorPrefabs& prefabs,
                                           Services::EditorLevelFile& levelFile)
    : _settings(settings), _meshGenerator(meshGenerator), _levelsData(levelsData), _prefabs(prefabs),
      _levelFile(levelFile) {
    AddListener(EditorEvents::SaveLevel, BindMethod<&EditorLavaController::OnSaveLevel>(this));
}

void EditorLavaController::OnInitialized() {
    DataTypes::EditorLavaControllerData& data = *Data();
    _mesh = std::make_shared<Platform::Mesh>();
    _mesh->SetSubMeshCount(Services::EditorLavaMeshGenerator::SubMeshCount);
    // A borrowed pointer: the grid must outlive this controller, which still uses it in OnDispose.
    _cells = data.Cells;
    Platform::Transform& content = data.RoadView->Content();
    _view = &Platform::Instantiate(_prefabs.Lava, &content);
    // The z is that of grid cell zero, so the mesh can be built from row 0 without knowing where
    // the road's grid begins.
    _view->transform().SetLocalPosition({0.0f, CoverLift, DataTypes::CellLocalPosition(_settings, {}).z});
    // All three parts drawn, the cover a hair above the road, so the pool shows from above.
    if (auto* renderer = _view->GetComponent<Platform::MeshRenderer>())
        for (int slot = 1; slot < Services::EditorLavaMeshGenerator::SubMeshCount; ++slot)
            renderer->SetSharedMaterial(renderer->sharedMaterial(0), slot);
    _cells->CellPressed.AddListener(BindMethod<&EditorLavaController::OnCellsChanged>(this));
    _cells->CellEnter.AddListener(BindMethod<&EditorLavaController::OnCellsChanged>(this));
    _cells->Cleared.AddListener(BindMethod<&EditorLavaController::OnCleared>(this));
    // Draws lava that is already in the cells, since no signal is sent for it.
    Redraw();
}

void EditorLavaController::OnDispose() {
    // The road's grid lives on in its controller while it removes itself.
    if (!_cells) return;
    // BindMethod builds the same callback again from the method and this object, which is how the
    // listener to remove is found.
    _cells->CellPressed.RemoveListener(BindMethod<&EditorLavaController::OnCellsChanged>(this));
    _cells->CellEnter.RemoveListener(BindMethod<&EditorLavaController::OnCellsChanged>(this));
    _cells->Cleared.RemoveListener(BindMethod<&EditorLavaController::OnCleared>(this));
}

void EditorLavaController::OnCellsChanged(Platform::Vector3) { RedrawIfChanged(); }

void EditorLavaController::OnCleared() { Redraw(); }

// A stroke often leaves the lava as it was, for instance when another tool draws on empty cells.
// Comparing the grids first avoids generating the mesh again for each such cell.
void EditorLavaController::RedrawIfChanged() {
    if (DataTypes::BuildLavaGrid(*_cells, _settings.LavaGridStep) != _drawn) Redraw();
}

void EditorLavaController::Redraw() {
    // Set before the mesh is generated from it, so _drawn and _mesh always describe the same cells
    // when a save reads them.
    _drawn = DataTypes::BuildLavaGrid(*_cells, _settings.LavaGridStep);
    const Services::LavaMeshLayout layout = _settings.LavaLayout();
    _meshGenerator.Generate(*_mesh, _drawn, layout.CellWidth, layout.Depth, layout.CellLength, layout.OffsetZ);
    // The reference may be empty once the view is destroyed; the mesh is still up to date then.
    if (Game::Views::Gameplay::LavaView* view = _view.get()) view->SetMesh(_mesh, ShownScale);
}

void EditorLavaController::OnSaveLevel() {
    // Read at save time and not kept from initialisation, because a new road gets its id only when
    // it is saved.
    const std::int32_t id = Data()->Id;
    if (!_levelsData.HasRoadData(id)) {
        std::string warning(MissingRoadWarning);
        // The message must contain the placeholder: without it find returns npos and replace
        // throws. For id 12 the text ends in id = "12".
        warning.replace(warning.find(IdPlaceholder), IdPlaceholder.size(), std::to_string(id));
        Platform::Log::Warning(warning);
        return;
    }
    Game::DataTypes::RoadData& road = _levelsData.GetRoadData(id);
    // Written in both cases, so a road whose lava was erased loses the flag. The mesh is only
    // staged here; the level controller writes the files a frame later.
    road.HasLava = _drawn.Any();
    if (road.HasLava) _levelFile.StageLavaMesh(id, *_mesh);
}

} // namespace LevelEditor::Controllers
