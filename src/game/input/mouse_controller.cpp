#include "game/input/mouse_controller.h"

#include "game/foundation/constants/events.h"

namespace Game::Controllers::Input {

using Constants::Events;
using Platform::MouseButton;

MouseController::MouseController(Platform::Input& input) : _input(input) {}

void MouseController::OnUpdate(float) {
    const Platform::Vector3 position(_input.mousePosition());
    const bool pressed = _input.GetMouseButtonDown(MouseButton::Left);
    const bool released = _input.GetMouseButtonUp(MouseButton::Left);

    // Both in one frame: the input reports a press released before the next frame in that next
    // frame, so here the release ended the earlier press and the button went down again.
    if (released && (_isMouseDown || !pressed)) Release(position);
    if (pressed) Press(position);

    if (_isMouseDown) {
        DispatchEvent(Events::TouchMoved, DataTypes::TouchMoveData(position, position - _lastMousePosition));
        _lastMousePosition = position;
    }
}

void MouseController::Press(Platform::Vector3 position) {
    _isMouseDown = true;
    _lastMousePosition = position;
    DispatchEvent(Events::TouchBegan, position);
}

void MouseController::Release(Platform::Vector3 position) {
    _isMouseDown = false;
    DispatchEvent(Events::TouchEnded, position);
}

} // namespace Game::Controllers::Input
