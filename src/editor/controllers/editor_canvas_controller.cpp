/*
 * Keeps the number of insert buttons equal to the number of entries in the model's
 * SegmentPositions, and their places in step with the top camera. The count changes only when
 * LevelSizeChanged arrives, which the level controller sends after it has rebuilt the positions.
 * The places are worked out anew in OnUpdate, so the buttons follow camera moves without an event.
 */
#include "editor/controllers/editor_canvas_controller.h"

#include "editor/constants/editor_events.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Controllers {

using Constants::EditorCameraType;
using Constants::EditorEvents;
using Tavix::Signals::BindMethod;

EditorCanvasController::EditorCanvasController(Views::EditorCanvasView& canvasView, DataTypes::EditorModel& model,
                                               DataTypes::EditorSettings&, Services::EditorCameraService& cameraService,
                                               Views::EditorLevelView& levelView, Services::EditorPrefabs& prefabs)
    : _canvasView(canvasView), _model(model), _cameraService(cameraService), _levelView(levelView),
      _prefabs(prefabs) {
    AddListener(EditorEvents::LevelSizeChanged, BindMethod<&EditorCanvasController::OnLevelSizeChanged>(this));
}

void EditorCanvasController::OnLevelSizeChanged() {
    const std::size_t wanted = _model.SegmentPositions.size();
    while (_buttons.size() > wanted) {
        Platform::DestroyImmediate(_buttons.back()->gameObject());
        _buttons.pop_back();
    }
    while (_buttons.size() < wanted) {
        Components::EditorButton& button = Platform::Instantiate(_prefabs.AddButton, &_canvasView.TopView());
        // The index is the list size before the push. Buttons are added and removed only at the
        // end, so a button's captured index stays its place in the list.
        const auto index = static_cast<std::int32_t>(_buttons.size());
        button.Clicked.AddListener([this, index] { DispatchEvent(EditorEvents::CreateSegmentDialog, index); });
        _buttons.push_back(&button);
    }
}

void EditorCanvasController::OnUpdate(float) {
    const Platform::Transform& content = _levelView.Content();
    // Bounded by both lists, so a frame in which their lengths differ places only the pairs that
    // exist.
    for (std::size_t k = 0; k < _buttons.size() && k < _model.SegmentPositions.size(); ++k) {
        const Platform::Vector3 world = content.TransformPoint(_model.SegmentPositions[k]);
        _buttons[k]->SetRect({_cameraService.WorldToCanvasPosition(world, EditorCameraType::Top),
                              {AddButtonSize, AddButtonSize}});
    }
}

} // namespace LevelEditor::Controllers
