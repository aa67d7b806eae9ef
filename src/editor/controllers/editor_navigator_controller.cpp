/*
 * Keeps the top camera and the frame on the navigator strip in step, in both directions. The
 * per-frame update fits the navigator camera to the path, applies the wheel and then redraws the
 * frame from where the top camera stands. A press on either view starts a coroutine that moves the
 * top camera once a frame until the primary button is released. The camera position is the one
 * shared state: the frame is derived from it and is never moved on its own.
 */
#include "editor/controllers/editor_navigator_controller.h"

#include "platform/math/vector2.h"
#include "platform/sequences/wait_conditions.h"

namespace LevelEditor::Controllers {

using Constants::EditorCameraType;
using Tavix::Signals::BindMethod;

EditorNavigatorController::EditorNavigatorController(Views::EditorNavigatorView& navigatorView,
                                                     Views::EditorTopView& topView,
                                                     DataTypes::EditorSettings& settings,
                                                     Services::EditorCameraService& cameraService,
                                                     Views::EditorCameraView& cameraView,
                                                     DataTypes::EditorModel& model, Platform::Input& input)
    : _navigatorView(navigatorView), _topView(topView), _settings(settings), _cameraService(cameraService),
      _cameraView(cameraView), _model(model), _input(input) {
    _navigatorView.PointerDown.AddListener(BindMethod<&EditorNavigatorController::OnNavigatorPointerDown>(this));
    _topView.PointerDown.AddListener(BindMethod<&EditorNavigatorController::OnTopViewPointerDown>(this));
}

void EditorNavigatorController::OnUpdate(float) {
    // Fitted first, because UpdateFrame converts positions and sizes through the navigator camera.
    _cameraView.FitNavigator(_model.PathSize);
    const float wheel = _input.mouseScrollDelta().y;
    // A zero move keeps the top camera on a level that got shorter.
    _cameraService.MoveCameraPosition({0.0f, 0.0f, wheel != 0.0f && !IsPrimaryHeld() ? wheel : 0.0f},
                                      EditorCameraType::Top);
    UpdateFrame();
}

void EditorNavigatorController::UpdateFrame() {
    const Platform::Vector3 top = _cameraService.GetCameraPosition(EditorCameraType::Top);
    const Platform::Vector2 onNavigator = _cameraService.WorldToCanvasPosition(top, EditorCameraType::Navigator);
    _navigatorView.SetRectPosition({onNavigator.x, onNavigator.y, 0.0f});
    // The frame spans what the top view shows: its height in world units, seen by the navigator.
    const float topScale = _cameraService.GetCanvasScaleForCamera(EditorCameraType::Top);
    const float navigatorScale = _cameraService.GetCanvasScaleForCamera(EditorCameraType::Navigator);
    const Platform::ViewportRect strip = _cameraService.GetScreenRect(EditorCameraType::Navigator);
    const Platform::ViewportRect shown = _cameraService.GetScreenRect(EditorCameraType::Top);
    // Canvas height divided by scale gives world length, and the navigator's scale turns that into
    // strip units. With a height of 900, a top scale of 30 and a navigator scale of 4, the frame
    // covers 30 world units and is 120 high. A top scale of zero gives a frame of no height
    // instead of a division by zero.
    const float shownLength = topScale > 0.0f ? shown.height / topScale : 0.0f;
    _navigatorView.SetRectShape(strip.x + strip.width * 0.5f, {strip.width, shownLength * navigatorScale});
}

void EditorNavigatorController::OnNavigatorPointerDown() { StartCoroutine(DragOnNavigator()); }

void EditorNavigatorController::OnTopViewPointerDown() { StartCoroutine(DragOnTopView()); }

Platform::Routine EditorNavigatorController::DragOnNavigator() {
    while (IsPrimaryHeld()) {
        const Platform::Vector2 frame = _navigatorView.Rect().Center;
        const Platform::Vector2 pointer = _input.mousePosition();
        // Each pass closes a fixed share of the gap that is left. With a factor of 0.25, a frame
        // at 100 and the pointer at 200, the target is 125. Only the z of the resulting world
        // point is used.
        const Platform::Vector2 target = Platform::Vector2::Lerp(frame, pointer, _settings.NavigationLerpFactor);
        _cameraService.SetCameraPositionZ(_cameraService.CanvasToWorldPosition(target, EditorCameraType::Navigator).z,
                                          EditorCameraType::Top);
        // Redrawn inside the loop so that the next pass measures from the frame's new centre.
        UpdateFrame();
        co_await Platform::NextFrame{};
    }
}

Platform::Routine EditorNavigatorController::DragOnTopView() {
    // Kept as a canvas position, not a world one: moving the camera changes which world point lies
    // under the pointer, so a stored world point would be out of date a frame later.
    Platform::Vector2 previous = _input.mousePosition();
    while (IsPrimaryHeld()) {
        const Platform::Vector2 current = _input.mousePosition();
        // Previous minus current makes the level follow the pointer: dragging from world z 12 to
        // 10 moves the camera by +2. Both points are converted before the camera moves, so they
        // share one view.
        const Platform::Vector3 moved = _cameraService.CanvasToWorldPosition(previous, EditorCameraType::Top) -
                                        _cameraService.CanvasToWorldPosition(current, EditorCameraType::Top);
        _cameraService.MoveCameraPosition({0.0f, 0.0f, moved.z}, EditorCameraType::Top);
        previous = current;
        UpdateFrame();
        co_await Platform::NextFrame{};
    }
}

} // namespace LevelEditor::Controllers
