/*
 * Turns the first tap after a level's end into the event that moves the game on. The end is
 * recorded at once, but a delayed call has to arm the controller before a tap counts.
 */
#include "game/level/flow/level_end_tap_controller.h"

#include "game/foundation/constants/events.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;

LevelEndTapController::LevelEndTapController() {
    AddListener(Events::LevelCompleted, [this] { OnLevelEnded(Ending::Won); });
    AddListener(Events::LevelFailed, [this] { OnLevelEnded(Ending::Failed); });
    AddListener(Events::TouchBegan, [this](Platform::Vector3 position) { OnTouchBegan(position); });
    AddListener(Events::LevelLoaded, [this] { Disarm(); });
    AddListener(Events::LevelRestart, [this] { Disarm(); });
}

void LevelEndTapController::OnLevelEnded(Ending ending) {
    // The first end counts: a level that was won does not turn into a failed one.
    if (_ending != Ending::None) return;
    _ending = ending;
    _arming = DelayedCall(TapDelay, [this] { _armed = true; });
}

void LevelEndTapController::OnTouchBegan(Platform::Vector3) {
    if (!_armed) return;
    // Copied first because Disarm resets it; disarming before the dispatch means one end yields
    // one event.
    const Ending ending = _ending;
    Disarm();
    DispatchEvent(ending == Ending::Won ? Events::NextLevel : Events::LevelRestart);
}

void LevelEndTapController::Disarm() {
    // Without this, a call still pending from the old level could arm the next one.
    StopCoroutine(_arming);
    _ending = Ending::None;
    _armed = false;
}

} // namespace Game::Controllers::Gameplay
