#pragma once
// The gameplay camera rig's scene component: ten virtual cameras, one per GameCameraType, of
// which the current one has priority 1 and every other 0, so the scene's CameraBrain blends to
// whichever is made current; the pointer the running cameras follow; and the impulse source that
// shakes them.
//
// Template fields ("CameraView"), each the path of an object in the template:
//   "_cameraPointer"  the point the running cameras follow and look at
//   "_impulseSource"  an object with a CameraImpulseSource
//   "_cameras"        the object whose children are the ten virtual cameras, in GameCameraType
//                     order and named after their types ("Idle", "Running", ... "ChestOpen")
// When the view wakes it checks the cameras (a wrong set stops with std::logic_error naming
// what is wrong), makes Idle current with priority 1 and gives every other camera 0.

#include <array>
#include <string>

#include "game/gameplay/camera/game_camera_type.h"
#include "platform/camera/camera_impulse_source.h"
#include "platform/camera/virtual_camera.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"
#include "platform/sequences/routine.h"

namespace Game::Views::Gameplay {

class CameraView : public Platform::Cloneable<CameraView> {
public:
    static constexpr const char* TemplateTypeName = "CameraView";
    /// Priority of the current camera; every other camera has 0.
    static constexpr int CurrentPriority = 1;
    /// Share of the hero's sideways position the pointer follows.
    static constexpr float PointerSidewaysShare = 0.5f;

    /// The camera of that type. Throws std::logic_error before the view has woken, for a value
    /// outside GameCameraType, or when the camera has been destroyed.
    Platform::VirtualCamera& GetCamera(Constants::GameCameraType type) const;
    /// The camera made current last (Idle after waking).
    Constants::GameCameraType CurrentCamera() const { return _currentCamera; }
    /// The current camera's priority becomes 0; the type's camera becomes current with priority 1,
    /// and the brain blends to it.
    void ChangeCamera(Constants::GameCameraType type);
    /// The running camera's follow offset x and y; z stays as designed.
    void SetRunningOffset(float x, float y);
    /// Pointer local position = (x × PointerSidewaysShare, y, z); pointer yaw in degrees = the y
    /// component of `rotation` (so it turns by at most a degree with the hero).
    void SetPointerTransform(Platform::Vector3 position, Platform::Quaternion rotation);
    /// That camera's local position.
    void SetCameraPoisition(Constants::GameCameraType type, Platform::Vector3 position);
    /// That camera follows and looks at `target` (null: neither).
    void SetCameraPointer(Constants::GameCameraType type, Platform::Transform* target);
    /// A sequence that blends that camera's zoom scale, tilt and pan linearly from their values
    /// when it starts to the given ones over `duration` seconds of unscaled time (0 or less: at
    /// once). The caller runs it; it ends early if the camera is destroyed.
    Platform::Routine Recompose(Constants::GameCameraType type, float zoom, float tilt, float pan,
                                float duration) const;
    /// Raises one camera impulse of that force.
    void Shake(float force);
    /// The point the running cameras follow. Throws std::logic_error when it is not set.
    Platform::Transform& CameraPointer() const;

    static void LoadFields(CameraView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    [[noreturn]] void Fail(const std::string& problem) const;

    Platform::ObjectRef<Platform::Transform> _cameraPointer;
    Platform::ObjectRef<Platform::CameraImpulseSource> _impulseSource;
    Platform::ObjectRef<Platform::Transform> _camerasContainer;
    std::array<Platform::ObjectRef<Platform::VirtualCamera>, Constants::GameCameraTypeCount> _cameras;
    Constants::GameCameraType _currentCamera = Constants::GameCameraType::Idle;
    bool _awoken = false;
};

} // namespace Game::Views::Gameplay
