#pragma once
// Turns the left mouse button into the touch events, each frame, in the editor host (the device
// host makes the mouse a finger instead, see TouchController).
//
//   pressed    TouchBegan with the mouse position
//   released   TouchEnded with the mouse position
//   held       TouchMoved every frame the button is down, the press's frame included, with the
//              position and the movement since the last report (zero when the mouse stood still)
//
// Presses and releases are never lost: a click between two frames is pressed in one frame and
// released in the next (the input's contract), and a release and a new press in the same frame
// are both reported, the earlier press ending before the new one begins.

#include "framework/core/controller.h"
#include "platform/input/input.h"
#include "platform/math/vector3.h"

namespace Game::Controllers::Input {

class MouseController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(MouseController, Tavix::Essence::Controller<>)
public:
    explicit MouseController(Platform::Input& input);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void Press(Platform::Vector3 position);
    void Release(Platform::Vector3 position);

    Platform::Input& _input;
    bool _isMouseDown = false;
    Platform::Vector3 _lastMousePosition;
};

} // namespace Game::Controllers::Input
