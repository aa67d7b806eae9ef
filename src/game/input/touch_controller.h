#pragma once
// Turns the first finger on the screen into the touch events, each frame. On a device, and in
// the device host where the mouse is the first finger.
//
//   Began    TouchBegan with the position; the finger becomes the gesture's
//   Moved    TouchMoved with the position and the movement since the last frame, in pixels
//   Ended    TouchEnded with the position; the gesture is over
//   Stationary and cancelled touches report nothing (a cancel still ends the gesture).
//
// Only the finger that began the gesture is followed: other fingers are ignored, and a finger
// still down when the gesture's finger lifts does not carry it on (nor end it a second time);
// the next gesture begins with the next first touch.

#include <optional>

#include "framework/core/controller.h"
#include "platform/input/input.h"

namespace Game::Controllers::Input {

class TouchController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(TouchController, Tavix::Essence::Controller<>)
public:
    explicit TouchController(Platform::Input& input);

protected:
    void OnUpdate(float deltaTime) override;

private:
    Platform::Input& _input;
    /// The finger of the gesture in progress.
    std::optional<int> _gestureFinger;
};

} // namespace Game::Controllers::Input
