/*
 * Sets up the editor's four cameras and drives the perspective one along z. LoadFields reads and
 * checks the stored values, and Awake copies the rectangles and sizes into the cameras, so the
 * fields must be loaded before it runs. The perspective camera has a current and a target z, and
 * Update closes the gap between them. Camera references may be unset: lookups then return null and
 * the setup skips that camera.
 */
#include "editor/views/editor_camera_view.h"

#include "platform/math/mathf.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Views {

using Constants::EditorCameraType;

namespace {

Platform::ViewportRect ToRect(const std::array<float, 4>& rect) { return {rect[0], rect[1], rect[2], rect[3]}; }

void ReadRect(Platform::FieldReader& fields, const char* name, std::array<float, 4>& rect) {
    fields.Read(name, rect);
    // [0.25, 0, 0.75, 1] passes because 0.25 + 0.75 is exactly 1, while [0.5, 0, 0.6, 1] reaches
    // 1.1 and fails. A NaN fails as well, since its comparisons are false.
    const bool inside = rect[0] >= 0.0f && rect[1] >= 0.0f && rect[2] > 0.0f && rect[3] > 0.0f &&
                        rect[0] + rect[2] <= 1.0f && rect[1] + rect[3] <= 1.0f;
    if (!inside)
        fields.Fail(name, "must be [x, y, width, height] inside the screen (0 ... 1), with width and height > 0");
}

void ReadSize(Platform::FieldReader& fields, const char* name, float& size) {
    fields.Read(name, size);
    if (!(size > 0.0f)) fields.Fail(name, "must be > 0");
}

void SetZ(Platform::Transform& transform, float z) {
    Platform::Vector3 position = transform.localPosition();
    position.z = z;
    transform.SetLocalPosition(position);
}

} // namespace

Platform::CameraOutput* EditorCameraView::Output(EditorCameraType type) const {
    switch (type) {
    case EditorCameraType::Navigator: return _navigatorCamera.get();
    case EditorCameraType::Top: return _topCamera.get();
    case EditorCameraType::Front: return _frontCamera.get();
    case EditorCameraType::Perspective: return _perspectiveCamera.get();
    }
    // Reached only for a value outside the four listed types.
    return nullptr;
}

Platform::Camera* EditorCameraView::GetCameraByType(EditorCameraType type) const {
    Platform::CameraOutput* output = Output(type);
    return output ? &output->camera : nullptr;
}

Platform::Transform* EditorCameraView::GetCameraTransform(EditorCameraType type) const {
    Platform::CameraOutput* output = Output(type);
    return output ? &output->transform() : nullptr;
}

void EditorCameraView::Awake() {
    const auto setUp = [](Platform::CameraOutput* output, const std::array<float, 4>& rect, bool orthographic,
                          float size) {
        if (!output) return;
        output->camera.rect = ToRect(rect);
        output->camera.orthographic = orthographic;
        // The perspective camera's size argument is a filler and is never stored.
        if (orthographic) output->camera.orthographicSize = size;
    };
    // The navigator borrows the top camera's size until FitNavigator works out its own.
    setUp(_navigatorCamera.get(), _navigatorRect, true, _topSize);
    setUp(_topCamera.get(), _topRect, true, _topSize);
    setUp(_frontCamera.get(), _frontRect, true, _frontSize);
    setUp(_perspectiveCamera.get(), _perspectiveRect, false, 0.0f);
    // Current and target start equal, so Update does nothing until one of them changes.
    if (Platform::Transform* perspective = GetCameraTransform(EditorCameraType::Perspective))
        _currentPosition = _targetPosition = perspective->localPosition().z;
}

void EditorCameraView::Update() {
    if (_currentPosition == _targetPosition) return;
    // Starts from the current z, not from where the move began, so a target changed midway is
    // followed without a jump back.
    MovePerspectiveCamera(Platform::Mathf::SmoothStep(_currentPosition, _targetPosition, PerspectiveSmoothing));
}

void EditorCameraView::SetPerspectivePosition(float z) {
    // The target moves too; otherwise the next Update would pull the camera back towards the old
    // one.
    _targetPosition = z;
    MovePerspectiveCamera(z);
}

void EditorCameraView::MovePerspectiveCamera(float z) {
    _currentPosition = z;
    if (Platform::Transform* perspective = GetCameraTransform(EditorCameraType::Perspective)) SetZ(*perspective, z);
}

void EditorCameraView::FitNavigator(float pathSize) {
    Platform::CameraOutput* navigator = _navigatorCamera.get();
    if (!navigator) return;
    // An orthographic size is half the visible extent. A path of 100 with a margin of 5 gives size
    // 55 centred on z = 50, enough for -5 to 105 along the view's height.
    const float halfLength = pathSize * 0.5f + _navigatorMargin;
    // An empty path without a margin would give size 0, which shows nothing, so the top size
    // stands in.
    navigator->camera.orthographicSize = halfLength > 0.0f ? halfLength : _topSize;
    SetZ(navigator->transform(), pathSize * 0.5f);
}

void EditorCameraView::LoadFields(EditorCameraView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_navigatorCamera", view._navigatorCamera);
    fields.ReadReference("_topCamera", view._topCamera);
    fields.ReadReference("_frontCamera", view._frontCamera);
    fields.ReadReference("_perspectiveCamera", view._perspectiveCamera);
    ReadRect(fields, "_navigatorRect", view._navigatorRect);
    ReadRect(fields, "_topRect", view._topRect);
    ReadRect(fields, "_frontRect", view._frontRect);
    ReadRect(fields, "_perspectiveRect", view._perspectiveRect);
    ReadSize(fields, "_topSize", view._topSize);
    ReadSize(fields, "_frontSize", view._frontSize);
    // The margin is optional and has no range check, so a negative one can get through;
    // FitNavigator's fallback covers a half length that ends at or below 0.
    fields.ReadOptional("_navigatorMargin", view._navigatorMargin);
}

} // namespace LevelEditor::Views
