#pragma once
// Converts between screen and world positions for the editor's cameras and moves them along the
// level. Screen positions are window points from the bottom left, as the pointer reports them.

#include "editor/constants/editor_types.h"
#include "editor/data/editor_model.h"
#include "editor/views/editor_camera_view.h"
#include "platform/input/input.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace LevelEditor::Services {

class EditorCameraService {
public:
    EditorCameraService(Views::EditorCameraView& cameraView, DataTypes::EditorModel& model, Platform::Input& input);

    /// The camera's screen point of `position`, as (x, y).
    Platform::Vector2 WorldToCanvasPosition(Platform::Vector3 position, Constants::EditorCameraType type) const;
    /// The camera's world point of the screen point (x, y, 0).
    Platform::Vector3 CanvasToWorldPosition(Platform::Vector2 position, Constants::EditorCameraType type) const;
    /// Top: z clamped to 0 ... PathSize; navigator and front: z as given; perspective: the
    /// target the camera approaches.
    void SetCameraPositionZ(float z, Constants::EditorCameraType type);
    /// Camera z += delta.z, clamped to 0 ... PathSize (the perspective camera moves at once).
    void MoveCameraPosition(Platform::Vector3 delta, Constants::EditorCameraType type);
    Platform::Vector3 GetCameraPosition(Constants::EditorCameraType type) const;
    /// Screen points per world unit of an orthographic camera: its viewport's height share x the
    /// screen height / (2 x orthographic size).
    float GetCanvasScaleForCamera(Constants::EditorCameraType type) const;
    /// The camera's part of the screen, in points; a zero rectangle for no camera.
    Platform::ViewportRect GetScreenRect(Constants::EditorCameraType type) const;

private:
    /// The camera of that type sized for the present screen; null for none.
    Platform::Camera* Camera(Constants::EditorCameraType type) const;
    void SetZ(Constants::EditorCameraType type, float z);

    Views::EditorCameraView& _cameraView;
    DataTypes::EditorModel& _model;
    Platform::Input& _input;
};

} // namespace LevelEditor::Services
