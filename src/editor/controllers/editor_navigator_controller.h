#pragma once
// Scrolling through the level: the pointer's wheel (while the primary button is up) and dragging
// on the top view move the top camera; dragging on the navigator strip moves it to the part of
// the level under the pointer, the frame following the pointer by NavigationLerpFactor a frame.
// Every frame the frame is kept where the top view is, and the navigator sees the whole level.

#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "editor/services/editor_camera_service.h"
#include "editor/views/editor_camera_view.h"
#include "editor/views/editor_screen_views.h"
#include "framework/core/controller.h"
#include "platform/input/input.h"
#include "platform/sequences/routine.h"

namespace LevelEditor::Controllers {

class EditorNavigatorController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EditorNavigatorController, Tavix::Essence::Controller<>)

public:
    EditorNavigatorController(Views::EditorNavigatorView& navigatorView, Views::EditorTopView& topView,
                              DataTypes::EditorSettings& settings, Services::EditorCameraService& cameraService,
                              Views::EditorCameraView& cameraView, DataTypes::EditorModel& model,
                              Platform::Input& input);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnNavigatorPointerDown();
    void OnTopViewPointerDown();
    Platform::Routine DragOnNavigator();
    Platform::Routine DragOnTopView();
    void UpdateFrame();
    bool IsPrimaryHeld() const { return _input.GetMouseButton(Platform::MouseButton::Left); }

    Views::EditorNavigatorView& _navigatorView;
    Views::EditorTopView& _topView;
    DataTypes::EditorSettings& _settings;
    Services::EditorCameraService& _cameraService;
    Views::EditorCameraView& _cameraView;
    DataTypes::EditorModel& _model;
    Platform::Input& _input;
};

} // namespace LevelEditor::Controllers
