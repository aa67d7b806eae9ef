/*
 * Feeds a scene object's camera from its CameraBrain or its own transform, and registers it with
 * the current SceneRendering while enabled. LoadFields sets the starting lens, mask and optional
 * texture size; Sync then refreshes pose and, with an active brain, lens and viewport before
 * drawing. The render target is created only when target() is first called for an output that has
 * a texture size.
 */
#include "platform/render/components/camera_output.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/camera/camera_brain.h"
#include "platform/render/components/scene_rendering.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/transform.h"

namespace Platform {

namespace {

struct NamedClear {
    std::string_view name;
    CameraClear clear;
};

constexpr std::array<NamedClear, 3> ClearNames{{
    {"SolidColor", CameraClear::SolidColor},
    {"DepthOnly", CameraClear::DepthOnly},
    {"Nothing", CameraClear::Nothing},
}};

} // namespace

// Leaves out _rendering and _target, so a copy starts unregistered and without a texture; it
// registers through its own OnEnable.
CameraOutput::CameraOutput(const CameraOutput& other)
    : Cloneable(other), camera(other.camera), depth(other.depth), renderToTexture(other.renderToTexture) {}

// Covers an output destroyed while still registered, so the renderer keeps no reference to a dead
// object.
CameraOutput::~CameraOutput() {
    if (_rendering) _rendering->RemoveCamera(*this);
}

void CameraOutput::Sync(Extent screenSize) {
    if (CameraBrain* brain = GetComponent<CameraBrain>(); brain && brain->isActiveAndEnabled()) {
        // The brain converts screen points for the game: it must know the picture's size.
        brain->screenSize = {static_cast<float>(screenSize.width), static_cast<float>(screenSize.height)};
        // Read after screenSize is stored. The brain overwrites the whole lens and the rect, so
        // values loaded from the template do not survive a sync with an active brain.
        const CameraState& state = brain->outputState();
        camera.position = state.position;
        camera.rotation = state.rotation;
        camera.fieldOfView = state.lens.fieldOfView;
        camera.nearClipPlane = state.lens.nearClipPlane;
        camera.farClipPlane = state.lens.farClipPlane;
        camera.orthographic = state.lens.orthographic;
        camera.orthographicSize = state.lens.orthographicSize;
        camera.rect = {brain->viewport.x, brain->viewport.y, brain->viewport.width, brain->viewport.height};
        return;
    }
    // Only the pose is taken here: lens and rect keep their last values, whether loaded or left by
    // a brain that has since been disabled.
    const Transform& own = transform();
    camera.position = own.position();
    camera.rotation = own.rotation();
}

RenderTarget* CameraOutput::target() {
    if (!renderToTexture) return nullptr;
    // A later change of renderToTexture resizes the existing target instead of replacing it, so
    // the returned pointer stays the same.
    if (!_target) _target = std::make_unique<RenderTarget>(*renderToTexture);
    else if (_target->size() != *renderToTexture) _target->Resize(*renderToTexture);
    return _target.get();
}

void CameraOutput::OnEnable() {
    if (SceneRendering* rendering = SceneRendering::Current()) rendering->AddCamera(*this);
}

void CameraOutput::OnDisable() {
    if (_rendering) _rendering->RemoveCamera(*this);
}

void CameraOutput::LoadFields(CameraOutput& output, FieldReader& fields) {
    Camera& camera = output.camera;
    fields.ReadOptional("depth", output.depth);
    fields.ReadOptional("background", camera.backgroundColor);
    std::string clear;
    if (fields.ReadOptional("clear", clear)) {
        const NamedClear* found = nullptr;
        for (const NamedClear& entry : ClearNames)
            if (entry.name == clear) found = &entry;
        // The next line dereferences found, so this relies on Fail not returning.
        if (!found) fields.Fail("clear", "must be SolidColor, DepthOnly or Nothing, not '" + clear + "'");
        camera.clearFlags = found->clear;
    }
    fields.ReadOptional("fieldOfView", camera.fieldOfView);
    fields.ReadOptional("near", camera.nearClipPlane);
    fields.ReadOptional("far", camera.farClipPlane);
    // Checked after both reads, so one given plane is tested against the other's default: "far"
    // 0.2 alone fails against near 0.3. The negated form also rejects NaN.
    if (!(camera.nearClipPlane > 0.0f && camera.farClipPlane > camera.nearClipPlane))
        fields.Fail("far", "the clip planes must satisfy 0 < near < far");
    std::vector<std::string> layers;
    if (fields.ReadOptional("cullingMask", layers)) {
        // A given list replaces the default of all layers, and an empty one draws nothing. Layers
        // 0 and 3 give 1 | 8 = 9.
        camera.cullingMask = 0;
        for (const std::string& layer : layers) {
            const int index = LayerMask::NameToLayer(layer);
            if (index < 0) fields.Fail("cullingMask", "unknown layer '" + layer + "'");
            camera.cullingMask |= 1u << index;
        }
    }
    Vector2 size;
    if (fields.ReadOptional("targetSize", size)) {
        if (!(size.x >= 1.0f && size.y >= 1.0f)) fields.Fail("targetSize", "must be at least 1 × 1 pixels");
        // Fractions are cut off: 256.9 becomes 256 pixels. The check above guarantees at least 1
        // on each side.
        output.renderToTexture = Extent{static_cast<int>(size.x), static_cast<int>(size.y)};
    }
}

} // namespace Platform
