#pragma once
// The rendered camera of a scene object ("CameraOutput"): a Platform::Camera that takes, before
// each draw, the state of the CameraBrain on the same object (the camera rig's output), or else
// the object's own world pose with this component's lens. Enabled outputs on active objects are
// drawn by the host, lowest depth first: a showcase camera that renders into its own target
// (renderToTexture) before the main camera, whose picture the UI shows through a RawImage.
//
// Template fields: {"depth"?: integer, "background"?: {r, g, b, a}, "clear"?: "SolidColor" |
// "DepthOnly" | "Nothing", "fieldOfView"?, "near"?, "far"?, "cullingMask"?: [layer names],
// "targetSize"?: {"x": width, "y": height} for a camera that renders into a texture}.

#include <memory>
#include <optional>

#include "platform/render/camera.h"
#include "platform/render/render_target.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/window/extent.h"

namespace Platform {

class SceneRendering;

class CameraOutput final : public Cloneable<CameraOutput> {
public:
    CameraOutput() = default;
    /// Copies the camera and settings; the copy makes its own render target.
    CameraOutput(const CameraOutput& other);
    ~CameraOutput() override;

    /// The camera drawn; the lens fields apply when no CameraBrain drives it.
    Camera camera;
    /// Outputs draw by ascending depth.
    int depth = 0;
    /// Set: draws into a texture of this size instead of the window (see target()).
    std::optional<Extent> renderToTexture;

    /// Brings `camera` up to date for a screen of `screenSize` pixels: the brain's state, or
    /// the object's pose. The host calls it in the render phase, after LateUpdate.
    void Sync(Extent screenSize);
    /// The texture target, made at the first call (a GL context must be current); null for an
    /// output that draws to the window.
    RenderTarget* target();
    /// The target's GL texture name for a RawImage; 0 before the target exists.
    unsigned targetTexture() const { return _target ? _target->colorTexture() : 0; }

    static void LoadFields(CameraOutput& output, FieldReader& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SceneRendering;
    SceneRendering* _rendering = nullptr;
    std::unique_ptr<RenderTarget> _target;
};

} // namespace Platform
