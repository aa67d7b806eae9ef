#pragma once
// World points as positions on the HUD canvas, for HUD elements that follow characters on
// screen (health bars, feedback texts):
//
//   (w, h)   = the size of the canvas rectangle, in canvas units
//   (vx, vy) = the main camera's viewport position of the point (0 … 1 from the lower left)
//   result   = (vx × w − w / 2, vy × h − h / 2, 0), relative to the canvas centre
//
// Points behind the camera or outside the view give positions outside the rectangle; they are
// not clamped.

#include "game/hud/canvas/canvas_view.h"
#include "platform/camera/camera_brain.h"
#include "platform/math/vector3.h"

namespace Game::Services {

class CanvasUtil {
public:
    /// Both must outlive the service.
    CanvasUtil(Views::Canvas::CanvasView& canvasView, Platform::CameraBrain& mainCamera);

    /// The canvas position of a world point (see above).
    Platform::Vector3 WorldToCanvasPosition(Platform::Vector3 position) const;

private:
    Views::Canvas::CanvasView& _canvasView;
    Platform::CameraBrain& _mainCamera;
};

} // namespace Game::Services
