/*
 * Turns presses on a grid of cells into objects on a road, and the grid back into level data.
 * Changes of length go through SetLength, which brings rows, button visibility and object heights
 * into line together. Tool strokes go through ApplyTool and cursor drags through Move, and both
 * end in Edited when something was done. A cell's ObjectType, Color and View are kept in step, as
 * the type decides which factory a view returns to. Static ids shared by the roads choose the one
 * that answers the front view.
 */
#include "editor/controllers/editor_road_controller.h"

#include <algorithm>
#include <cmath>

#include "editor/constants/editor_events.h"
#include "editor/controllers/editor_lava_controller.h"
#include "editor/controllers/editor_segment_support.h"
#include "editor/data/editor_grid.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Controllers {

using Constants::EditorCameraType;
using Constants::EditorEvents;
using Constants::EditorObjectType;
using Constants::EditorTool;
using DataTypes::EditorCell;
using Game::Constants::ColorType;
using Game::Constants::LevelObjectType;
using Game::DataTypes::LevelObjectData;
using Tavix::Signals::BindMethod;

namespace {

// DrawMob clamps a colour to 0..2 with this before it indexes MobColors, so a value of 5 would
// pick entry 2 and the settings need at least three entries.
constexpr std::int32_t ColorCount = 3;

// The inverse of the mob cases in LoadRoad, so a mob is saved under the type it was loaded with. A
// colour outside the three falls out of the switch and gives MobA.
LevelObjectType MobObjectType(ColorType color) {
    switch (color) {
    case ColorType::First: return LevelObjectType::MobA;
    case ColorType::Second: return LevelObjectType::MobB;
    case ColorType::Third: return LevelObjectType::MobC;
    }
    return LevelObjectType::MobA;
}

// 3.0 passes and 3.5 does not. LoadRoad relies on this so that an object standing between two
// cells is not rounded into one of them.
bool IsWhole(float value) { return std::floor(value) == value; }

// A value outside the enumerators gives "?", so RefreshInfo gets a valid string to append in that
// case too.
const char* RoadTypeName(Game::Constants::RoadType type) {
    using Game::Constants::RoadType;
    switch (type) {
    case RoadType::Unknown: return "Unknown";
    case RoadType::Left: return "Left";
    case RoadType::Center: return "Center";
    case RoadType::Right: return "Right";
    case RoadType::Bonus: return "Bonus";
    case RoadType::GemRush: return "GemRush";
    case RoadType::Tutorial: return "Tutorial";
    }
    return "?";
}

} // namespace

// Builds the grid and the two views and binds the signals. Whatever depends on Data(), such as
// profile, length and stored objects, waits for OnInitialized.
EditorRoadController::EditorRoadController(
    Views::EditorLevelView& levelView, Views::EditorCanvasView& canvasView, Views::EditorFrontView& frontView,
    DataTypes::EditorModel& model, DataTypes::EditorSettings& settings,
    Tavix::Essence::Factory<Components::EditorCellButton>& buttonFactory,
    Tavix::Essence::Factory<Views::EditorMobView>& mobFactory,
    Tavix::Essence::Factory<Views::EditorGemView>& gemFactory,
    Tavix::Essence::Factory<Views::EditorKeyView>& keyFactory, Services::EditorCameraService& cameraService,
    Game::Configs::LevelsData& levelsData, Services::EditorPrefabs& prefabs, Platform::Input& input,
    Game::Views::Gameplay::RoadProfileLibrary& profiles)
    : _levelView(levelView), _canvas(canvasView), _frontView(frontView), _model(model), _settings(settings),
      _buttonFactory(buttonFactory), _mobFactory(mobFactory), _gemFactory(gemFactory), _keyFactory(keyFactory),
      _cameraService(cameraService), _levelsData(levelsData), _input(input), _profiles(profiles) {
    // Ids count up from 0 while the active id starts at -1, so no road answers the front view
    // until AimCameras has claimed it.
    _controllerID = _lastControllerID++;
    _cells = std::make_unique<DataTypes::EditorCells>(settings.MaxX, settings.MaxY, buttonFactory);
    _segmentView = &Platform::Instantiate(prefabs.Segment, &levelView.Content());
    _canvasView = &Platform::Instantiate(prefabs.SegmentCanvas, &canvasView.TopView());

    _canvasView->SettingsPressed.AddListener([] {});
    _canvasView->RemovePressed.AddListener(BindMethod<&EditorRoadController::OnRemovePressed>(this));
    _canvasView->ClearPressed.AddListener(BindMethod<&EditorRoadController::OnClearPressed>(this));
    _canvasView->PlusPressed.AddListener(BindMethod<&EditorRoadController::OnPlusPressed>(this));
    _canvasView->MinusPressed.AddListener(BindMethod<&EditorRoadController::OnMinusPressed>(this));
    _canvasView->ProfileChanged.AddListener(BindMethod<&EditorRoadController::OnProfileChanged>(this));
    // The front view does not belong to this road, so its presses arrive here whichever road is
    // active, and the handlers filter them by IsActiveRoad. RemoveSegment has to take these two
    // listeners off by hand.
    _frontView.CellButtonPressed.AddListener(BindMethod<&EditorRoadController::OnFrontCellPressed>(this));
    _frontView.CellButtonEnter.AddListener(BindMethod<&EditorRoadController::OnFrontCellEnter>(this));
    _cells->CellPressed.AddListener(BindMethod<&EditorRoadController::OnCellPressed>(this));
    _cells->CellEnter.AddListener(BindMethod<&EditorRoadController::OnCellEnter>(this));
    AddListener(EditorEvents::SnapSettingsChanged, BindMethod<&EditorRoadController::OnGridDisplayChanged>(this));
    // The event carries a tool, but the lambda drops it because UpdateVisibility reads the active
    // tool from the model.
    AddListener(EditorEvents::ToolChanged, [this](const EditorTool&) { OnGridDisplayChanged(); });
    AddListener(EditorEvents::SaveLevel, BindMethod<&EditorRoadController::OnSaveLevel>(this));
    AddListener(EditorEvents::ClearLevel, BindMethod<&EditorRoadController::OnClearLevel>(this));
}

// Data().Value is the stored road's id. A negative value starts a flat road of the default length,
// any other value is loaded from the level data.
void EditorRoadController::OnInitialized() {
    _segmentView->transform().SetSiblingIndex(Data().Index);
    // The lava child receives the address of this member, so it has to be filled before
    // CreateController. It also holds the id that RoadId() returns, which OnSaveLevel updates in
    // place.
    _lavaData = {Data().Value, _cells.get(), _segmentView, _canvasView};
    if (Data().Value < 0) {
        _profileType = Game::Constants::RoadProfileType::Flat;
        _segmentView->SetSharedMesh(_profiles.Get(_profileType).Mesh);
        SetLength(_settings.DefaultSegmentRows);
    } else {
        LoadRoad();
    }
    _canvasView->SetCurrentProfile(static_cast<std::int32_t>(_profileType));
    // Created only now, so the child finds a grid that already has its rows and its loaded
    // objects.
    CreateController<EditorLavaController>(&_lavaData);
    RefreshInfo();
    DispatchEvent(EditorEvents::SegmentCreated);
}

// Mesh and length come before the objects: the rows must exist for Contains to accept a position,
// and ViewPosition measures heights on the segment's surface.
void EditorRoadController::LoadRoad() {
    const Game::DataTypes::RoadData& road = _levelsData.GetRoadData(Data().Value);
    _profileType = road.ProfileType();
    _segmentView->SetSharedMesh(_profiles.Get(_profileType).Mesh);
    SetLength(road.Steps);
    for (const LevelObjectData& object : road.Objects()) {
        const Platform::Vector3 at = object.GridPosition();
        const bool onGrid = IsWhole(at.x) && IsWhole(at.y) && IsWhole(at.z) && _cells->Contains(at);
        // onGrid is tested first, so GetCell is reached only for a position the grid holds. The
        // first drawable object takes the cell: of two gems stored at (1, 0, 4), the second goes
        // to _keptObjects.
        if (!onGrid || _cells->GetCell(at).ObjectType != EditorObjectType::None) {
            _keptObjects.push_back(object);
            continue;
        }
        EditorCell& cell = _cells->GetCell(at);
        switch (object.Type()) {
        case LevelObjectType::MobA: DrawMob(cell, ColorType::First); break;
        case LevelObjectType::MobB: DrawMob(cell, ColorType::Second); break;
        case LevelObjectType::MobC: DrawMob(cell, ColorType::Third); break;
        case LevelObjectType::Key: DrawKey(cell); break;
        case LevelObjectType::Gem: DrawGem(cell); break;
        case LevelObjectType::Lava: MarkLava(cell); break;
        // The cell stays empty here, so a later object stored at the same position can still take
        // it.
        case LevelObjectType::Unknown: _keptObjects.push_back(object); break;
        }
    }
    if (!_keptObjects.empty())
        Platform::Log::Warning("Road " + std::to_string(road.Id()) + ": " + std::to_string(_keptObjects.size()) +
                               " stored objects do not fit its grid (outside it, or a second object in one cell); "
                               "they are kept as they are.");
}

// The order counts: the segment is scaled first, new rows exist before their buttons are shown or
// hidden, and the object views are lifted last, onto the surface in its new length.
void EditorRoadController::SetLength(std::int32_t steps) {
    _totalSteps = steps;
    // The segment is one step longer than its step count: with 10 steps and a SegmentStepZ of 2
    // the scale is 22.
    _segmentView->SetScale(_settings.SegmentStepZ * static_cast<float>(steps + 1));
    UpdateRows();
    UpdateVisibility();
    PlaceViewsOnSurface();
}

// Adds or removes rows at the far end only, so the objects in the rows that stay are not touched.
void EditorRoadController::UpdateRows() {
    const std::int32_t rows = _settings.RowsForSteps(_totalSteps);
    while (_cells->MaxZ() < rows) {
        _cells->CreateRow();
        for (EditorCell& cell : _cells->Row(_cells->MaxZ() - 1))
            if (cell.Button) cell.Button->transform().SetParent(&_canvasView->ButtonsLayout(), false);
    }
    // Rows 0 to rows - 1 survive. With rows at 8, a selection at z 8 or beyond is dropped now,
    // because the pointer would otherwise refer to a cell that the loop below removes.
    if (_selectedEditorCell && _selectedEditorCell->GridPosition.z >= static_cast<float>(rows))
        _selectedEditorCell = nullptr;
    while (_cells->MaxZ() > rows) {
        // ReturnCell gives the row's buttons and object views back to their factories, as the
        // cells themselves are about to go.
        _cells->RemoveLastRow([this](EditorCell& cell) { ReturnCell(cell); });
    }
}

// Only buttons are switched here. An object in a cell whose button is hidden stays in place and is
// still saved.
void EditorRoadController::UpdateVisibility() {
    for (std::int32_t z = 0; z < _cells->MaxZ(); ++z)
        for (const EditorCell& cell : _cells->Row(z))
            if (cell.Button)
                cell.Button->gameObject().SetActive(DataTypes::IsTopButtonVisible(
                    static_cast<std::int32_t>(cell.GridPosition.x), z, _model.ActiveTool, _model.SnapX, _model.SnapZ));
}

void EditorRoadController::OnGridDisplayChanged() { UpdateVisibility(); }

// The buttons lie on a canvas while the road lies in the scene, so their rectangles are worked out
// anew on each update to follow the top camera and the segment.
void EditorRoadController::OnUpdate(float) {
    PlaceSegmentCanvas(*_canvasView, _cameraService, _segmentView->transform(), _segmentView->Size());
    const float scale = _cameraService.GetCanvasScaleForCamera(EditorCameraType::Top);
    _cellSize = DataTypes::TopViewLayout(_settings, _model.ActiveTool, _model.SnapX, _model.SnapZ, scale).CellSize;
    const Platform::Transform& content = _segmentView->Content();
    for (std::int32_t z = 0; z < _cells->MaxZ(); ++z)
        for (const EditorCell& cell : _cells->Row(z)) {
            // Hidden buttons are not laid out. One that is shown again gets its rectangle on the
            // next update.
            if (!cell.Button || !cell.Button->gameObject().activeSelf()) continue;
            // The position goes from the grid to the segment's local space, then to the world,
            // then through the top camera to the canvas.
            const Platform::Vector3 world =
                content.TransformPoint(DataTypes::CellLocalPosition(_settings, cell.GridPosition));
            cell.Button->SetRect({_cameraService.WorldToCanvasPosition(world, EditorCameraType::Top), _cellSize});
        }
}

void EditorRoadController::OnPlusPressed() {
    if (_totalSteps >= _settings.MaxSegmentRows) return;
    SetLength(_totalSteps + 1);
    // The road grows from its start, so its middle shifts by half a step, and the camera follows
    // it: a step of 2 moves the camera by 1.
    _cameraService.MoveCameraPosition({0.0f, 0.0f, _settings.SegmentStepZ * 0.5f}, EditorCameraType::Top);
    Edited();
    DispatchEvent(EditorEvents::SegmentChanged);
}

// Mirrors OnPlusPressed, but objects in a row that disappears are erased, and lengthening the road
// again does not bring them back.
void EditorRoadController::OnMinusPressed() {
    if (_totalSteps <= _settings.MinSegmentRows) return;
    SetLength(_totalSteps - 1);
    _cameraService.MoveCameraPosition({0.0f, 0.0f, -_settings.SegmentStepZ * 0.5f}, EditorCameraType::Top);
    Edited();
    DispatchEvent(EditorEvents::SegmentChanged);
}

// The index is the enum's own value, matching what OnInitialized passes to SetCurrentProfile. The
// mesh is swapped before PlaceViewsOnSurface, which reads the new surface heights.
void EditorRoadController::OnProfileChanged(std::int32_t profile) {
    _profileType = static_cast<Game::Constants::RoadProfileType>(profile);
    _segmentView->SetSharedMesh(_profiles.Get(_profileType).Mesh);
    PlaceViewsOnSurface();
    Edited();
}

// A press first drops the old selection, so only a cursor press on a movable object leaves one for
// OnCellEnter to drag.
void EditorRoadController::OnCellPressed(Platform::Vector3 position) {
    _selectedEditorCell = nullptr;
    EditorCell& cell = _cells->GetCell(position);
    if (_model.ActiveTool != EditorTool::Cursor) {
        AimCameras(cell);
        ApplyTool(cell);
        return;
    }
    // The cursor picks up what has a view to move; lava cells stay where they are.
    if (cell.HoldsPlacedObject()) _selectedEditorCell = &cell;
    AimCameras(cell);
}

// An enter counts as a drag only while the left button is held. With the cursor, each successful
// Move selects its target, so the object follows the pointer from cell to cell.
void EditorRoadController::OnCellEnter(Platform::Vector3 position) {
    if (!_input.GetMouseButton(Platform::MouseButton::Left)) return;
    EditorCell& cell = _cells->GetCell(position);
    AimCameras(cell);
    if (_model.ActiveTool == EditorTool::Cursor) Move(cell);
    else ApplyTool(cell);
}

// Erasing an empty cell returns before Edited, so sweeping the eraser over blank cells does not
// mark the level. The cursor case returns too, because Move calls Edited itself.
void EditorRoadController::ApplyTool(EditorCell& cell) {
    switch (_model.ActiveTool) {
    case EditorTool::Cursor: Move(cell); return;
    case EditorTool::Erase:
        if (cell.ObjectType == EditorObjectType::None) return;
        Erase(cell);
        break;
    case EditorTool::Gem: DrawGem(cell); break;
    case EditorTool::Mob: DrawMob(cell, _model.ActiveColor); break;
    case EditorTool::Key: DrawKey(cell); break;
    case EditorTool::Lava: MarkLava(cell); break;
    }
    Edited();
}

// The front view supplies x and y, and the row comes from the last aim: a press at (2, 1) with
// _lastCellZ at 5 acts on cell (2, 1, 5).
void EditorRoadController::OnFrontCellPressed(Platform::Vector3 position) {
    // Shortening the road does not change _lastCellZ, so it can lie past the end: row 7 of a grid
    // that now has 7 rows is ignored.
    if (!IsActiveRoad() || _lastCellZ >= _cells->MaxZ()) return;
    OnCellPressed({position.x, position.y, static_cast<float>(_lastCellZ)});
}

void EditorRoadController::OnFrontCellEnter(Platform::Vector3 position) {
    if (!IsActiveRoad() || _lastCellZ >= _cells->MaxZ()) return;
    OnCellEnter({position.x, position.y, static_cast<float>(_lastCellZ)});
}

// Besides moving the cameras this makes the road the active one. Writing the static id silences
// the other roads for front view input at the same time.
void EditorRoadController::AimCameras(const EditorCell& cell) {
    // The cell's z within the segment plus the segment's own z. With 6 and 40, and an offset of
    // 10, a camera is placed at z 36.
    const float worldZ = DataTypes::CellLocalPosition(_settings, cell.GridPosition).z +
                         _segmentView->transform().position().z;
    _lastCellZ = static_cast<std::int32_t>(cell.GridPosition.z);
    _activeControllerID = _controllerID;
    _cameraService.SetCameraPositionZ(worldZ - _settings.FrontCameraOffset, EditorCameraType::Front);
    _cameraService.SetCameraPositionZ(worldZ - _settings.PerspectiveCameraOffset, EditorCameraType::Perspective);
}

void EditorRoadController::AimCamerasAtFirstRow() {
    // A grid without rows leaves both the cameras and the active road as they were.
    if (_cells->MaxZ() > 0) AimCameras(_cells->GetCell(0, 0, 0));
}

// Hands the object to an empty cell together with its view, so no factory is involved. An occupied
// target, or the selected cell itself, leaves everything as it is.
void EditorRoadController::Move(EditorCell& target) {
    EditorCell* selected = _selectedEditorCell;
    if (!selected || selected == &target || target.ObjectType != EditorObjectType::None) return;
    // The cursor cannot lift a mob above y 0, while other placed objects may move to the higher
    // cells.
    if (target.GridPosition.y > 0.0f && selected->ObjectType == EditorObjectType::Mob) return;
    target.ObjectType = selected->ObjectType;
    target.Color = selected->Color;
    target.View = selected->View;
    if (target.View) target.View->transform().SetLocalPosition(ViewPosition(target));
    // The source gives up the view without disposing it, since the target now holds the same
    // pointer and the view is still in use.
    selected->ObjectType = EditorObjectType::None;
    selected->View = nullptr;
    _selectedEditorCell = &target;
    Edited();
}

// A mob already in the cell keeps its view and is only recoloured. Anything else is erased first,
// so its view returns to the right factory.
void EditorRoadController::DrawMob(EditorCell& cell, ColorType color) {
    if (cell.ObjectType != EditorObjectType::None && cell.ObjectType != EditorObjectType::Mob) Erase(cell);
    cell.Color = color;
    const auto colorIndex = static_cast<std::size_t>(std::clamp(static_cast<std::int32_t>(color), 0, ColorCount - 1));
    if (cell.ObjectType == EditorObjectType::Mob) {
        // The cast relies on the type and view being set as a pair: a cell becomes Mob only here,
        // with a view from _mobFactory, or in Move, which copies both.
        static_cast<Views::EditorMobView*>(cell.View)->SetColor(_settings.MobColors[colorIndex]);
        return;
    }
    Views::EditorMobView& mob = _mobFactory.Create();
    mob.SetColor(_settings.MobColors[colorIndex]);
    Place(cell, mob);
    cell.ObjectType = EditorObjectType::Mob;
}

void EditorRoadController::DrawGem(EditorCell& cell) {
    // Without this return, dragging over the same cell would dispose its gem and create another
    // each time.
    if (cell.ObjectType == EditorObjectType::Gem) return;
    if (cell.ObjectType != EditorObjectType::None) Erase(cell);
    Place(cell, _gemFactory.Create());
    cell.ObjectType = EditorObjectType::Gem;
}

// Follows the same replace rule as DrawGem. Nothing here limits how many keys a road holds.
void EditorRoadController::DrawKey(EditorCell& cell) {
    if (cell.ObjectType == EditorObjectType::Key) return;
    if (cell.ObjectType != EditorObjectType::None) Erase(cell);
    Place(cell, _keyFactory.Create());
    cell.ObjectType = EditorObjectType::Key;
}

// Lava is only a mark on the cell and has no view here, so a placed object is erased first to
// return its view and leave View null.
void EditorRoadController::MarkLava(EditorCell& cell) {
    if (cell.HoldsPlacedObject()) Erase(cell);
    cell.ObjectType = EditorObjectType::Lava;
}

// ObjectType must still name the old object when this runs, because it selects the factory that
// takes the view back. It is therefore reset last.
void EditorRoadController::Erase(EditorCell& cell) {
    if (cell.View) {
        switch (cell.ObjectType) {
        case EditorObjectType::Mob: _mobFactory.Dispose(static_cast<Views::EditorMobView&>(*cell.View)); break;
        case EditorObjectType::Gem: _gemFactory.Dispose(static_cast<Views::EditorGemView&>(*cell.View)); break;
        case EditorObjectType::Key: _keyFactory.Dispose(static_cast<Views::EditorKeyView&>(*cell.View)); break;
        case EditorObjectType::None:
        case EditorObjectType::Lava: break;
        }
    }
    // A selection left on an emptied cell would let a later Move carry nothing into its target.
    if (_selectedEditorCell == &cell) _selectedEditorCell = nullptr;
    cell.View = nullptr;
    cell.ObjectType = EditorObjectType::None;
}

// Parenting comes first because the position set below is local to the segment's content.
// ObjectType is left to the caller.
void EditorRoadController::Place(EditorCell& cell, Platform::Component& view) {
    Platform::Transform& transform = view.transform();
    transform.SetParent(&_segmentView->Content(), false);
    cell.View = &view;
    transform.SetLocalPosition(ViewPosition(cell));
}

// Objects stand on the road's surface, as the game lifts them onto non-flat profiles.
Platform::Vector3 EditorRoadController::ViewPosition(const EditorCell& cell) const {
    Platform::Vector3 position = DataTypes::CellLocalPosition(_settings, cell.GridPosition);
    // The surface height is added to the cell's own y, so objects at different levels of one
    // column keep their distance on a raised profile.
    position.y += _segmentView->SurfaceHeightAt(position.x, position.z);
    return position;
}

// Run after a change of length or profile, as either can alter the surface beneath objects already
// placed.
void EditorRoadController::PlaceViewsOnSurface() {
    _cells->ForEach([this](const EditorCell& cell) {
        if (cell.View) cell.View->transform().SetLocalPosition(ViewPosition(cell));
    });
}

// Strips a cell of both button and object, for cells that are going away. Listeners are cleared
// before the button is disposed, or a reused button could still call into this grid.
void EditorRoadController::ReturnCell(EditorCell& cell) {
    if (cell.Button) {
        cell.Button->ClearListeners();
        _buttonFactory.Dispose(*cell.Button);
        cell.Button = nullptr;
    }
    if (cell.ObjectType != EditorObjectType::None) Erase(cell);
}

// Unlike ReturnCell this leaves rows and buttons in place, so the road can be drawn on again. The
// kept objects go as well, and the next save no longer writes them.
void EditorRoadController::ClearCells() {
    _cells->ForEach([this](EditorCell& cell) {
        if (cell.ObjectType != EditorObjectType::None) Erase(cell);
    });
    _keptObjects.clear();
    // Sent once all cells are empty, so the grid's listeners see the final state.
    _cells->Cleared.Invoke();
}

void EditorRoadController::OnClearPressed() {
    DispatchEvent(EditorEvents::ShowDialog, DataTypes::EditorDialogData{std::string(ClearQuestion), [this] {
                                                                            ClearCells();
                                                                            Edited();
                                                                        }});
}

// Marks the model directly instead of through Edited, as refreshing the info text of a road about
// to go has no use. The mark comes before RemoveSegment, which ends by disposing the controller.
void EditorRoadController::OnRemovePressed() {
    DispatchEvent(EditorEvents::ShowDialog, DataTypes::EditorDialogData{std::string(RemoveQuestion), [this] {
                                                                            _model.MarkEdited();
                                                                            RemoveSegment();
                                                                        }});
}

// Unlike the remove button, this asks nothing and does not mark the model as edited.
void EditorRoadController::OnClearLevel() { RemoveSegment(); }

void EditorRoadController::RemoveSegment() {
    // A second call returns here. Past this point it would dereference the view pointers that the
    // first call set to null.
    if (_isRemoved) return;
    _isRemoved = true;
    _selectedEditorCell = nullptr;
    // Must come before the views are destroyed: buttons and objects are parented beneath them and
    // would be destroyed too instead of returning to their factories.
    _cells->ForEach([this](EditorCell& cell) { ReturnCell(cell); });
    _frontView.CellButtonPressed.RemoveListener(BindMethod<&EditorRoadController::OnFrontCellPressed>(this));
    _frontView.CellButtonEnter.RemoveListener(BindMethod<&EditorRoadController::OnFrontCellEnter>(this));
    DestroySegmentViews(*_canvasView, *_segmentView);
    // RefreshInfo tests this pointer, so a late refresh does nothing.
    _canvasView = nullptr;
    _segmentView = nullptr;
    DispatchEvent(EditorEvents::SegmentRemoved);
    Dispose();
}

void EditorRoadController::Edited() {
    _model.MarkEdited();
    RefreshInfo();
}

// Lists the grid's objects first and the kept ones after them, so a save can change the stored
// order. The kept objects count towards the road type as well.
std::vector<LevelObjectData> EditorRoadController::GridObjects() const {
    std::vector<LevelObjectData> objects;
    _cells->ForEach([&objects](const EditorCell& cell) {
        switch (cell.ObjectType) {
        case EditorObjectType::None: return;
        case EditorObjectType::Mob: objects.emplace_back(MobObjectType(cell.Color), cell.GridPosition); return;
        case EditorObjectType::Gem: objects.emplace_back(LevelObjectType::Gem, cell.GridPosition); return;
        case EditorObjectType::Key: objects.emplace_back(LevelObjectType::Key, cell.GridPosition); return;
        case EditorObjectType::Lava: objects.emplace_back(LevelObjectType::Lava, cell.GridPosition); return;
        }
    });
    objects.insert(objects.end(), _keptObjects.begin(), _keptObjects.end());
    return objects;
}

std::int32_t EditorRoadController::SavedLevelNumber() const {
    // With 12 levels of this type, numbered 0 to 11, a new level counts as number 12.
    return _model.LevelNumber >= 0 ? _model.LevelNumber : _levelsData.GetTotalLevels(_model.LevelType);
}

// Classifies the grid as it is now, not the stored road, so the info text follows edits that are
// not saved yet.
Game::Constants::RoadType EditorRoadController::ComputedRoadType() const {
    return Game::DataTypes::RoadTypeRule::Classify(GridObjects(), SavedLevelNumber(), _model.LevelType);
}

// Builds a text such as "Road 12 | Left | 8 steps | 2 kept off the grid", where the last part
// appears only if objects were kept.
void EditorRoadController::RefreshInfo() {
    if (!_canvasView) return;
    const std::string id = RoadId() >= 0 ? "Road " + std::to_string(RoadId()) : "New road";
    std::string info = id + " | " + RoadTypeName(ComputedRoadType()) + " | " + std::to_string(_totalSteps) +
                       (_totalSteps == 1 ? " step" : " steps");
    if (!_keptObjects.empty()) info += " | " + std::to_string(_keptObjects.size()) + " kept off the grid";
    _canvasView->SetInfo(std::move(info));
}

// Writes into the road's existing record if there is one, otherwise into a new one.
void EditorRoadController::OnSaveLevel() {
    Game::DataTypes::RoadData& road =
        _levelsData.HasRoadData(RoadId()) ? _levelsData.GetRoadData(RoadId()) : _levelsData.CreateRoadData();
    road.SetProfileType(_profileType);
    road.Steps = _totalSteps;
    // From here RoadId() finds this record, so the next save updates it instead of creating
    // another.
    _lavaData.Id = road.Id();
    road.Objects() = GridObjects();
    // Classified after the objects are assigned, since the rule reads them from the record.
    road.SetType(Game::DataTypes::RoadTypeRule::Classify(road.Objects(), _model.LevelNumber, _model.LevelType));
    // Appends without looking for an earlier entry of this road, so the segment list has to be
    // emptied before the roads handle a save.
    _levelsData.GetEditorLevelData(_model.LevelNumber, _model.LevelType)
        .Segments.emplace_back(Game::Constants::LevelSegmentType::Road, road.Id());
    RefreshInfo();
}

} // namespace LevelEditor::Controllers
