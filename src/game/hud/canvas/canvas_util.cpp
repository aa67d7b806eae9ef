/*
 * Maps world points to canvas positions through the main camera, reading the canvas size and the
 * projection afresh on every call, so nothing here goes stale when either changes.
 */
#include "game/hud/canvas/canvas_util.h"

namespace Game::Services {

namespace {

constexpr float Half = 0.5f;

} // namespace

CanvasUtil::CanvasUtil(Views::Canvas::CanvasView& canvasView, Platform::CameraBrain& mainCamera)
    : _canvasView(canvasView), _mainCamera(mainCamera) {}

Platform::Vector3 CanvasUtil::WorldToCanvasPosition(Platform::Vector3 position) const {
    const Platform::Vector2 size = _canvasView.RectTransform().rect().size;
    const Platform::Vector3 viewport = _mainCamera.Projection().WorldToViewportPoint(position);
    // On a canvas 1000 wide, viewport x 0.75 gives 750 - 500 = 250, right of the centre.
    return {viewport.x * size.x - size.x * Half, viewport.y * size.y - size.y * Half, 0.0f};
}

} // namespace Game::Services
