#pragma once
// The camera rig's output: the one rendered camera. Each frame (in its LateUpdate, after the
// targets have moved) the brain updates the enabled virtual cameras of its scene manager, picks
// the live one (highest priority; on a tie the most recently activated), blends to it when it
// changes, and writes the result to outputState() and to its own transform. The renderer's camera
// on the same object draws outputState() with viewport; screen conversions go through
// Projection().

#include <optional>
#include <vector>

#include "platform/camera/camera_blend.h"
#include "platform/camera/camera_blender.h"
#include "platform/camera/camera_projection.h"
#include "platform/camera/camera_registry.h"
#include "platform/camera/camera_state.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Platform {

class VirtualCamera;

class CameraBrain : public Cloneable<CameraBrain> {
public:
    /// The portrait reference resolution, until the host reports the window's size.
    static constexpr Vector2 DefaultScreenSize{1080.0f, 1920.0f};

    /// The blend used when no rule of customBlends matches.
    CameraBlendDefinition defaultBlend;
    /// Blends for particular pairs of cameras (see FindCameraBlend).
    std::vector<CameraBlendRule> customBlends;
    /// Run damping, blends and impulses on real time instead of game time.
    bool ignoreTimeScale = false;
    /// The size of the screen in pixels; the host sets it from the window.
    Vector2 screenSize = DefaultScreenSize;
    /// The part of the screen drawn into.
    CameraViewport viewport;

    /// One step of the rig: what LateUpdate does with this frame's game or real delta.
    void ManualUpdate(float deltaTime);

    /// What the rendered camera shows.
    const CameraState& outputState() const { return _output; }
    /// The camera live now (the incoming one during a blend); null when there is none.
    VirtualCamera* activeCamera() const { return _blender.liveCamera(); }
    bool isBlending() const { return _blender.isBlending(); }
    /// The blend in progress, if any.
    std::optional<CameraBlendInfo> activeBlend() const { return _blender.activeBlend(); }
    /// Conversions between world, viewport and screen for outputState() on this screen.
    CameraProjection Projection() const { return CameraProjection(_output, screenSize, viewport); }
    /// Width over height of the viewport on this screen.
    float aspect() const { return Projection().aspect(); }

    /// Reads the template fields (listed in camera_components.h).
    static void LoadFields(CameraBrain& brain, FieldReader& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    VirtualCamera* ChooseLiveCamera(const CameraRegistry& rig) const;

    CameraBlender _blender;
    CameraState _output;
    CameraRigLink _rig;
};

} // namespace Platform
