#pragma once
// One road of the edited level, edited on its grid of cells: seen from above in the top view and
// one row at a time from the front. The designer draws mobs, gems, keys and lava with the active
// tool by pressing and dragging over the cells, moves objects with the cursor, lengthens and
// shortens the road and picks its profile. On SaveLevel the road writes itself into the level
// data (its road id stays the one the first save gave it).
//
// The road's lava controller is its child and hears the grid's signals after it.
//
// Objects the grid cannot hold (outside it, a second object in one cell, or of no kind the
// editor draws) are kept as they were stored and written back unchanged.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/components/editor_buttons.h"
#include "editor/data/editor_cells.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_records.h"
#include "editor/data/editor_settings.h"
#include "editor/services/editor_camera_service.h"
#include "editor/services/editor_prefabs.h"
#include "editor/views/editor_level_view.h"
#include "editor/views/editor_object_views.h"
#include "editor/views/editor_road_canvas_view.h"
#include "editor/views/editor_road_view.h"
#include "editor/views/editor_screen_views.h"
#include "framework/core/controller.h"
#include "framework/pooling/factory.h"
#include "game/level/data/levels_data.h"
#include "game/level/path/road_profile_library.h"
#include "platform/input/input.h"

namespace LevelEditor::Controllers {

class EditorRoadController : public Tavix::Essence::Controller<DataTypes::EditorSegmentData> {
    TAVIX_BASE(EditorRoadController, Tavix::Essence::Controller<DataTypes::EditorSegmentData>)

public:
    static constexpr std::string_view RemoveQuestion = "Do you really want to remove segment?";
    static constexpr std::string_view ClearQuestion = "Do you really want to clear segment?";

    EditorRoadController(Views::EditorLevelView& levelView, Views::EditorCanvasView& canvasView,
                         Views::EditorFrontView& frontView, DataTypes::EditorModel& model,
                         DataTypes::EditorSettings& settings,
                         Tavix::Essence::Factory<Components::EditorCellButton>& buttonFactory,
                         Tavix::Essence::Factory<Views::EditorMobView>& mobFactory,
                         Tavix::Essence::Factory<Views::EditorGemView>& gemFactory,
                         Tavix::Essence::Factory<Views::EditorKeyView>& keyFactory,
                         Services::EditorCameraService& cameraService, Game::Configs::LevelsData& levelsData,
                         Services::EditorPrefabs& prefabs, Platform::Input& input,
                         Game::Views::Gameplay::RoadProfileLibrary& profiles);

    DataTypes::EditorCells& Cells() { return *_cells; }
    Views::EditorRoadView& RoadView() const { return *_segmentView; }
    Views::EditorRoadCanvasView& CanvasView() const { return *_canvasView; }
    std::int32_t TotalSteps() const { return _totalSteps; }
    Game::Constants::RoadProfileType ProfileType() const { return _profileType; }
    /// The road id: -1 until the road is first saved.
    std::int32_t RoadId() const { return _lavaData.Id; }
    /// The row the front view edits.
    std::int32_t LastCellZ() const { return _lastCellZ; }
    /// Whether this road answers the front view.
    bool IsActiveRoad() const { return _activeControllerID == _controllerID; }
    /// Aims the front and perspective cameras at the road's first row, which the front view then
    /// edits (as a touch of that row would).
    void AimCamerasAtFirstRow();
    /// The road type a save would give the road now.
    Game::Constants::RoadType ComputedRoadType() const;

protected:
    void OnInitialized() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnRemovePressed();
    void OnClearPressed();
    void OnPlusPressed();
    void OnMinusPressed();
    void OnProfileChanged(std::int32_t profile);
    void OnFrontCellPressed(Platform::Vector3 position);
    void OnFrontCellEnter(Platform::Vector3 position);
    void OnCellPressed(Platform::Vector3 position);
    void OnCellEnter(Platform::Vector3 position);
    void OnGridDisplayChanged();
    void OnSaveLevel();
    void OnClearLevel();

    void LoadRoad();
    void SetLength(std::int32_t steps);
    void UpdateRows();
    void UpdateVisibility();
    void AimCameras(const DataTypes::EditorCell& cell);
    void ApplyTool(DataTypes::EditorCell& cell);
    void Move(DataTypes::EditorCell& target);
    void DrawMob(DataTypes::EditorCell& cell, Game::Constants::ColorType color);
    void DrawGem(DataTypes::EditorCell& cell);
    void DrawKey(DataTypes::EditorCell& cell);
    void MarkLava(DataTypes::EditorCell& cell);
    void Erase(DataTypes::EditorCell& cell);
    void Place(DataTypes::EditorCell& cell, Platform::Component& view);
    Platform::Vector3 ViewPosition(const DataTypes::EditorCell& cell) const;
    void PlaceViewsOnSurface();
    void ReturnCell(DataTypes::EditorCell& cell);
    void ClearCells();
    void RemoveSegment();
    void Edited();
    void RefreshInfo();
    std::vector<Game::DataTypes::LevelObjectData> GridObjects() const;
    /// The level number a save gives the edited level (a new one is appended to its list).
    std::int32_t SavedLevelNumber() const;

    inline static std::int32_t _lastControllerID = 0;
    inline static std::int32_t _activeControllerID = -1;

    Views::EditorLevelView& _levelView;
    Views::EditorCanvasView& _canvas;
    Views::EditorFrontView& _frontView;
    DataTypes::EditorModel& _model;
    DataTypes::EditorSettings& _settings;
    Tavix::Essence::Factory<Components::EditorCellButton>& _buttonFactory;
    Tavix::Essence::Factory<Views::EditorMobView>& _mobFactory;
    Tavix::Essence::Factory<Views::EditorGemView>& _gemFactory;
    Tavix::Essence::Factory<Views::EditorKeyView>& _keyFactory;
    Services::EditorCameraService& _cameraService;
    Game::Configs::LevelsData& _levelsData;
    Platform::Input& _input;
    Game::Views::Gameplay::RoadProfileLibrary& _profiles;

    Views::EditorRoadView* _segmentView = nullptr;
    Views::EditorRoadCanvasView* _canvasView = nullptr;
    std::unique_ptr<DataTypes::EditorCells> _cells;
    std::int32_t _controllerID = 0;
    std::int32_t _totalSteps = 0;
    std::int32_t _lastCellZ = 0;
    DataTypes::EditorCell* _selectedEditorCell = nullptr;
    Game::Constants::RoadProfileType _profileType = Game::Constants::RoadProfileType::Flat;
    DataTypes::EditorLavaControllerData _lavaData;
    /// Stored objects the grid cannot hold, written back as they were.
    std::vector<Game::DataTypes::LevelObjectData> _keptObjects;
    /// The top view's cell size in pixels, as last laid out.
    Platform::Vector2 _cellSize;
    bool _isRemoved = false;
};

} // namespace LevelEditor::Controllers
