/*
 * Follows one finger per gesture by remembering its id in _gestureFinger from Began until Ended or
 * Canceled, looking only at touch 0 each frame.
 */
#include "game/input/touch_controller.h"

#include "game/foundation/constants/events.h"
#include "platform/math/vector3.h"

namespace Game::Controllers::Input {

using Constants::Events;

TouchController::TouchController(Platform::Input& input) : _input(input) {}

void TouchController::OnUpdate(float) {
    if (_input.touchCount() == 0) return;
    const Platform::Touch& touch = _input.GetTouch(0);
    const Platform::Vector3 position(touch.position);
    if (touch.phase == Platform::TouchPhase::Began) {
        // A new Began replaces an id still held.
        _gestureFinger = touch.fingerId;
        DispatchEvent(Events::TouchBegan, position);
        return;
    }
    // An empty _gestureFinger equals no id, so a finger that moves into slot 0 after the gesture
    // ended is ignored until a Began arrives.
    if (_gestureFinger != touch.fingerId) return;
    switch (touch.phase) {
    case Platform::TouchPhase::Moved:
        DispatchEvent(Events::TouchMoved, DataTypes::TouchMoveData(position, Platform::Vector3(touch.deltaPosition)));
        break;
    case Platform::TouchPhase::Ended:
        _gestureFinger.reset();
        DispatchEvent(Events::TouchEnded, position);
        break;
    case Platform::TouchPhase::Canceled:
        _gestureFinger.reset();
        break;
    case Platform::TouchPhase::Began:
    case Platform::TouchPhase::Stationary:
        break;
    }
}

} // namespace Game::Controllers::Input
