/*
 * Converts points between the screen and the world for the editor's cameras and moves those
 * cameras along z. Conversions, the canvas scale and the screen rectangle first go through Camera,
 * which brings the camera up to date with its object and the screen size, so nothing is cached
 * here. Moves change the object or, for the perspective camera, the view's own position state, and
 * reach the camera's pose at the next Camera call. Queries for a type that has no camera return
 * default values.
 */
#include "editor/services/editor_camera_service.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace LevelEditor::Services {

using Constants::EditorCameraType;

EditorCameraService::EditorCameraService(Views::EditorCameraView& cameraView, DataTypes::EditorModel& model,
                                         Platform::Input& input)
    : _cameraView(cameraView), _model(model), _input(input) {}

// The renderer poses the cameras from their objects and sizes them in drawable pixels when it
// draws; between draws the editor needs them where their objects are now, in the pointer's
// window points.
Platform::Camera* EditorCameraService::Camera(EditorCameraType type) const {
    Platform::Camera* camera = _cameraView.GetCameraByType(type);
    if (!camera) return nullptr;
    // No null check is needed: the view finds camera and transform through the same output, so one
    // exists whenever the other does.
    const Platform::Transform& pose = *_cameraView.GetCameraTransform(type);
    camera->position = pose.position();
    camera->rotation = pose.rotation();
    const Platform::Vector2 screen = _input.screenSize();
    // A screen with no width or height leaves the last target size in place.
    if (screen.x > 0.0f && screen.y > 0.0f)
        camera->SetTargetSize({static_cast<int>(screen.x), static_cast<int>(screen.y)});
    return camera;
}

Platform::Vector2 EditorCameraService::WorldToCanvasPosition(Platform::Vector3 position, EditorCameraType type) const {
    const Platform::Camera* camera = Camera(type);
    if (!camera) return {};
    const Platform::Vector3 screen = camera->WorldToScreenPoint(position);
    return {screen.x, screen.y};
}

Platform::Vector3 EditorCameraService::CanvasToWorldPosition(Platform::Vector2 position, EditorCameraType type) const {
    const Platform::Camera* camera = Camera(type);
    if (!camera) return {};
    return camera->ScreenToWorldPoint({position.x, position.y, 0.0f});
}

void EditorCameraService::SetZ(EditorCameraType type, float z) {
    Platform::Transform* transform = _cameraView.GetCameraTransform(type);
    if (!transform) return;
    Platform::Vector3 position = transform->localPosition();
    position.z = z;
    transform->SetLocalPosition(position);
}

void EditorCameraService::SetCameraPositionZ(float z, EditorCameraType type) {
    switch (type) {
    // The inner max keeps the upper bound from falling below 0, because std::clamp needs low <=
    // high. With PathSize 40, z 55 becomes 40; with a negative PathSize, z becomes 0.
    case EditorCameraType::Top: SetZ(type, std::clamp(z, 0.0f, std::max(0.0f, _model.PathSize))); break;
    case EditorCameraType::Navigator:
    case EditorCameraType::Front: SetZ(type, z); break;
    case EditorCameraType::Perspective: _cameraView.SetPerspectiveTarget(z); break;
    }
}

void EditorCameraService::MoveCameraPosition(Platform::Vector3 delta, EditorCameraType type) {
    // Only delta.z counts. The move starts from where the camera is now, so a perspective camera
    // still on its way to a target drops that target.
    const float z = std::clamp(GetCameraPosition(type).z + delta.z, 0.0f, std::max(0.0f, _model.PathSize));
    if (type == EditorCameraType::Perspective) _cameraView.SetPerspectivePosition(z);
    else SetZ(type, z);
}

Platform::Vector3 EditorCameraService::GetCameraPosition(EditorCameraType type) const {
    const Platform::Transform* transform = _cameraView.GetCameraTransform(type);
    return transform ? transform->position() : Platform::Vector3{};
}

float EditorCameraService::GetCanvasScaleForCamera(EditorCameraType type) const {
    const Platform::Camera* camera = Camera(type);
    // Written as a negation so that a NaN size also gives 0. A caller that divides by the scale
    // must check for 0 first.
    if (!camera || !(camera->orthographicSize > 0.0f)) return 0.0f;
    // The orthographic size is half the visible height, hence the factor 2. A viewport share of
    // 0.5 on a screen 800 points high with size 10 gives 0.5 x 800 / 20 = 20 points per unit.
    return camera->rect.height * _input.screenSize().y / (2.0f * camera->orthographicSize);
}

Platform::ViewportRect EditorCameraService::GetScreenRect(EditorCameraType type) const {
    const Platform::Camera* camera = Camera(type);
    if (!camera) return {0.0f, 0.0f, 0.0f, 0.0f};
    return camera->pixelRect();
}

} // namespace LevelEditor::Services
