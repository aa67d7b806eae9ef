#pragma once
// The editor's four cameras: the navigator (the whole level in a narrow strip), the top view
// (drawing on the roads), the front view (along the road at the row being edited) and the
// perspective preview. Each is a CameraOutput on an object of its own, posed by its transform;
// the view gives each its part of the screen and its projection when it wakes.
//
// The perspective camera approaches its target z smoothly, a fixed share of the way per frame
// (SmoothStep(current, target, 0.25), so its speed follows the frame rate).
//
// Template fields: "_navigatorCamera", "_topCamera", "_frontCamera", "_perspectiveCamera" (the
// CameraOutputs), "_navigatorRect", "_topRect", "_frontRect", "_perspectiveRect" (each
// [x, y, width, height] of the screen, from the bottom left, in 0 ... 1), "_topSize" and
// "_frontSize" (orthographic half heights, world units), "_navigatorMargin" (world units the
// navigator sees beyond the level's ends).

#include <array>

#include "editor/constants/editor_types.h"
#include "platform/render/camera.h"
#include "platform/render/components/camera_output.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace LevelEditor::Views {

class EditorCameraView : public Platform::Cloneable<EditorCameraView> {
public:
    /// The smoothing step of the perspective camera, and the share of the way it makes.
    static constexpr float PerspectiveSmoothing = 0.25f;

    /// The camera of that type; null for another value or a camera the template lacks.
    Platform::Camera* GetCameraByType(Constants::EditorCameraType type) const;
    /// The transform that poses the camera of that type; null as above.
    Platform::Transform* GetCameraTransform(Constants::EditorCameraType type) const;

    /// Where the perspective camera heads along z.
    void SetPerspectiveTarget(float z) { _targetPosition = z; }
    float PerspectiveTarget() const { return _targetPosition; }
    float PerspectivePosition() const { return _currentPosition; }
    /// Moves the perspective camera at once (its target too).
    void SetPerspectivePosition(float z);
    /// Fits the navigator to a level of that length: centred on it, seeing both its ends.
    void FitNavigator(float pathSize);

    static void LoadFields(EditorCameraView& view, Platform::FieldReader& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::CameraOutput* Output(Constants::EditorCameraType type) const;
    void MovePerspectiveCamera(float z);

    Platform::ObjectRef<Platform::CameraOutput> _navigatorCamera;
    Platform::ObjectRef<Platform::CameraOutput> _topCamera;
    Platform::ObjectRef<Platform::CameraOutput> _frontCamera;
    Platform::ObjectRef<Platform::CameraOutput> _perspectiveCamera;
    std::array<float, 4> _navigatorRect{0, 0, 1, 1};
    std::array<float, 4> _topRect{0, 0, 1, 1};
    std::array<float, 4> _frontRect{0, 0, 1, 1};
    std::array<float, 4> _perspectiveRect{0, 0, 1, 1};
    float _topSize = Platform::Camera::DefaultOrthographicSize;
    float _frontSize = Platform::Camera::DefaultOrthographicSize;
    float _navigatorMargin = 0.0f;
    float _currentPosition = 0.0f;
    float _targetPosition = 0.0f;
};

} // namespace LevelEditor::Views
