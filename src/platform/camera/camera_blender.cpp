/*
 * Keeps a stack of shots, the newest at index 0, each blending in over the one beneath it. BlendTo
 * pushes a shot, Advance ages the blends and drops what a finished one covers, and Evaluate mixes
 * from the deepest shot upwards.
 */
#include "platform/camera/camera_blender.h"

#include <utility>

#include "platform/camera/virtual_camera.h"
#include "platform/math/mathf.h"

namespace Platform {

void CameraBlender::Cut(VirtualCamera& camera) {
    _shots[0] = {camera, camera.state(), {}, 0.0f};
    _depth = 1;
}

void CameraBlender::BlendTo(VirtualCamera& camera, const CameraBlendDefinition& blend) {
    if (empty() || blend.IsCut()) {
        Cut(camera);
        return;
    }
    if (_depth == MaxDepth) {
        // Freeze the deepest blend into a still of what it shows now.
        std::size_t last = MaxDepth - 2;
        // With four shots, shots 2 and 3 merge into one still at index 2, which leaves room for
        // the new shot. This must happen while _depth still counts shot 3.
        CameraState still = Evaluate(last);
        _shots[last] = {nullptr, still, {}, 0.0f};
        _depth = MaxDepth - 1;
    }
    // Shifts from the back, so no shot is overwritten before it has moved.
    for (std::size_t i = _depth; i > 0; --i) _shots[i] = std::move(_shots[i - 1]);
    _shots[0] = {camera, camera.state(), blend, 0.0f};
    ++_depth;
}

void CameraBlender::Advance(float deltaTime) {
    for (std::size_t i = 0; i < _depth; ++i) {
        Shot& shot = _shots[i];
        if (VirtualCamera* camera = shot.camera.get()) shot.still = camera->state();
        if (i + 1 < _depth && deltaTime > 0.0f) shot.elapsed += deltaTime;
    }
    // The first finished blend from the top hides everything beneath it. If shot 1 finishes, shot
    // 0 goes on blending over it alone.
    for (std::size_t i = 0; i + 1 < _depth; ++i)
        if (_shots[i].elapsed >= _shots[i].blend.duration) {
            for (std::size_t dropped = i + 1; dropped < _depth; ++dropped) _shots[dropped] = {};
            _depth = i + 1;
            break;
        }
}

VirtualCamera* CameraBlender::liveCamera() const { return empty() ? nullptr : _shots[0].camera.get(); }

std::optional<CameraBlendInfo> CameraBlender::activeBlend() const {
    if (!isBlending()) return std::nullopt;
    const Shot& incoming = _shots[0];
    float progress = Mathf::Clamp01(incoming.elapsed / incoming.blend.duration);
    VirtualCamera* from = _depth == 2 ? _shots[1].camera.get() : nullptr;
    return CameraBlendInfo{from, incoming.camera.get(), incoming.elapsed, incoming.blend.duration, progress,
                           WeightOf(incoming)};
}

CameraState CameraBlender::StateOf(const Shot& shot) const {
    const VirtualCamera* camera = shot.camera.get();
    return camera ? camera->state() : shot.still;
}

// Asked only for shots that lie over another; BlendTo turns blends without duration into cuts, so
// the divisor is above 0.
float CameraBlender::WeightOf(const Shot& shot) const {
    return shot.blend.Weight(shot.elapsed / shot.blend.duration);
}

CameraState CameraBlender::Evaluate(std::size_t index) const {
    const Shot& shot = _shots[index];
    if (index + 1 >= _depth) return StateOf(shot);
    // With weights of 0.5 on shots 0 and 1, the picture is half shot 0 and a quarter each of shots
    // 1 and 2.
    return CameraState::Lerp(Evaluate(index + 1), StateOf(shot), WeightOf(shot));
}

} // namespace Platform
