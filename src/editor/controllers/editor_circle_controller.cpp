/*
 * Holds the type and value of one platform segment and shows them through two views: the model in
 * the level and a control panel on the top view's canvas. The panel's signals change the type or
 * value, ShowKind or OnValueChanged brings the views into line, and the model is marked as edited.
 * On SaveLevel the segment appends itself to the level's Segments. Removal, by the button or by
 * ClearLevel, ends in RemoveSegment, which destroys both views and disposes the controller.
 */
#include "editor/controllers/editor_circle_controller.h"

#include <algorithm>

#include "editor/constants/editor_events.h"
#include "editor/controllers/editor_segment_support.h"
#include "framework/values/array_extension.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Controllers {

using Constants::EditorEvents;
using Tavix::Signals::BindMethod;

namespace {

// Stored in _segmentTypeIndex when the type is not in Types, so that Switch can tell a kept
// segment from a platform.
constexpr std::int32_t NotAPlatformKind = -1;

const char* KindName(Game::Constants::LevelSegmentType type) {
    using Game::Constants::LevelSegmentType;
    switch (type) {
    case LevelSegmentType::Unknown: return "Unknown (kept)";
    case LevelSegmentType::Road: return "Road";
    case LevelSegmentType::Fork: return "Fork (kept)";
    case LevelSegmentType::Painter: return "Painter";
    case LevelSegmentType::Wall: return "Wall";
    case LevelSegmentType::Obstacle: return "Obstacle";
    case LevelSegmentType::RotatingCircle: return "Rotating circle";
    case LevelSegmentType::GemsCircle: return "Gems circle";
    }
    // Reached only by a value outside the listed enumerators, for instance one cast from a bad
    // number.
    return "?";
}

} // namespace

EditorCircleController::EditorCircleController(Views::EditorLevelView& levelView, Views::EditorCanvasView& canvasView,
                                               DataTypes::EditorModel& model, Game::Configs::LevelsData& levelsData,
                                               DataTypes::EditorSettings&, Services::EditorCameraService& cameraService,
                                               Services::EditorPrefabs& prefabs)
    : _model(model), _levelsData(levelsData), _cameraService(cameraService) {
    _segmentView = &Platform::Instantiate(prefabs.Circle, &levelView.Content());
    _canvasView = &Platform::Instantiate(prefabs.CircleCanvas, &canvasView.TopView());
    _canvasView->SettingsPressed.AddListener([] {});
    _canvasView->RemovePressed.AddListener(BindMethod<&EditorCircleController::OnRemovePressed>(this));
    _canvasView->SwitchLeftPressed.AddListener(BindMethod<&EditorCircleController::OnSwitchLeftPressed>(this));
    _canvasView->SwitchRightPressed.AddListener(BindMethod<&EditorCircleController::OnSwitchRightPressed>(this));
    _canvasView->ValueChanged.AddListener(BindMethod<&EditorCircleController::OnValueChanged>(this));
    AddListener(EditorEvents::SaveLevel, BindMethod<&EditorCircleController::OnSaveLevel>(this));
    AddListener(EditorEvents::ClearLevel, BindMethod<&EditorCircleController::OnClearLevel>(this));
}

void EditorCircleController::OnInitialized() {
    // The sibling index is set before SegmentCreated is sent, because the level controller
    // refreshes its segments and lays them out on that event.
    _segmentView->transform().SetSiblingIndex(Data().Index);
    _type = Data().Type;
    _value = Data().Value;
    ShowKind();
    DispatchEvent(EditorEvents::SegmentCreated);
}

void EditorCircleController::OnUpdate(float) {
    PlaceSegmentCanvas(*_canvasView, _cameraService, _segmentView->transform(), _segmentView->SegmentTransform().Size);
}

// Brings both views into line with _type. The stepper is hidden first and only the obstacle case
// shows it again, so no other kind keeps a stepper from the kind before it.
void EditorCircleController::ShowKind() {
    const auto found = std::find(Types.begin(), Types.end(), _type);
    _segmentTypeIndex = found == Types.end() ? NotAPlatformKind : static_cast<std::int32_t>(found - Types.begin());
    _canvasView->HideStepper();
    _canvasView->SetKindName(KindName(_type));
    switch (_type) {
    case LevelSegmentType::Painter: _segmentView->ShowPainter(); break;
    case LevelSegmentType::Wall: _segmentView->ShowWall(); break;
    case LevelSegmentType::RotatingCircle: _segmentView->ShowRotatingCircle(); break;
    case LevelSegmentType::GemsCircle: _segmentView->ShowGemsCircle(); break;
    case LevelSegmentType::Obstacle: {
        // A value kept from another kind may be no obstacle kind at all.
        const std::int32_t last = std::max(0, _segmentView->TotalObstacles() - 1);
        // With 4 obstacles last is 3, so a kept value of 7 becomes 3. With none, last is 0 and the
        // value becomes 0. The clamped value is also what a save writes.
        _value = std::clamp(_value, 0, last);
        _segmentView->ShowObstacle(_value);
        _canvasView->ShowStepper(last, _value);
        break;
    }
    case LevelSegmentType::Unknown:
    case LevelSegmentType::Road:
    case LevelSegmentType::Fork: _segmentView->HideAll(); break;
    }
}

// The step is -1 or +1. From a kept segment +1 gives index 0 (Painter) and -1 gives 4
// (GemsCircle). From a platform kind the index may run one past either end, to -1 or 5, which is
// left to GetLooped. The value is carried over to the new kind.
void EditorCircleController::Switch(std::int32_t step) {
    const std::int32_t count = static_cast<std::int32_t>(Types.size());
    // From a kept segment the arrows enter the list at its first or last kind.
    const std::int32_t index = _segmentTypeIndex == NotAPlatformKind ? (step > 0 ? 0 : count - 1)
                                                                     : _segmentTypeIndex + step;
    _type = Tavix::Basics::Extensions::ArrayExtension::GetLooped(Types, index);
    ShowKind();
    _model.MarkEdited();
}

void EditorCircleController::OnValueChanged(std::int32_t value) {
    _value = value;
    if (_type == LevelSegmentType::Obstacle) _segmentView->ShowObstacle(value);
    _model.MarkEdited();
}

void EditorCircleController::OnRemovePressed() {
    // The removal runs only if the dialog calls the action. MarkEdited stands here and not in
    // RemoveSegment, because ClearLevel also goes through RemoveSegment and is no edit.
    DispatchEvent(EditorEvents::ShowDialog, DataTypes::EditorDialogData{std::string(RemoveQuestion), [this] {
                                                                            _model.MarkEdited();
                                                                            RemoveSegment();
                                                                        }});
}

void EditorCircleController::RemoveSegment() {
    // Both the dialog's action and ClearLevel can lead here; the flag keeps a second call from
    // using the views after they are destroyed.
    if (_isRemoved) return;
    _isRemoved = true;
    DestroySegmentViews(*_canvasView, *_segmentView);
    // From here on CircleView() and CanvasView() have nothing to refer to and must not be called.
    _canvasView = nullptr;
    _segmentView = nullptr;
    // Sent after the views are gone, so that the level controller's refresh and layout no longer
    // meet this segment. Dispose comes last, as the event still needs a live controller.
    DispatchEvent(EditorEvents::SegmentRemoved);
    Dispose();
}

void EditorCircleController::OnSaveLevel() {
    // Relies on the level controller having handled SaveLevel first, since that handler settles
    // the level number and clears Segments. The segments are stored in the order in which their
    // handlers run.
    _levelsData.GetEditorLevelData(_model.LevelNumber, _model.LevelType).Segments.emplace_back(_type, _value);
}

} // namespace LevelEditor::Controllers
