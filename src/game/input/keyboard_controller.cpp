/*
 * Polls the keyboard once per frame and turns keys into game events, so the game can be driven
 * without touch. Presses are handled before releases and steering comes last, so a key steers in
 * the frame it goes down and no longer in the frame its release is handled. _leftPressed and
 * _rightPressed carry the steering from frame to frame. Pausing and screenshots act directly
 * instead of through an event.
 */
#include "game/input/keyboard_controller.h"

#include <string>

#include "game/foundation/constants/events.h"
#include "platform/math/vector3.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"

namespace Game::Controllers::Input {

namespace {

using Constants::Events;
using Platform::Key;

constexpr float SteerLeft = -1.0f;
constexpr float SteerRight = 1.0f;
constexpr float RunningTimeScale = 1.0f;
constexpr float PausedTimeScale = 0.0f;
// A key has no place on the screen, so its touches are reported at the origin.
constexpr Platform::Vector3 KeyTouchPosition = Platform::Vector3::zero();

std::string ScreenshotFileName(Platform::Extent size, std::int32_t number) {
    return std::to_string(size.width) + "x" + std::to_string(size.height) + "_Marbolt_" + std::to_string(number) +
           ".png";
}

} // namespace

// Both references are kept, so the input and the screenshot service must outlive the controller.
KeyboardController::KeyboardController(Platform::Input& input, Services::ScreenshotService& screenshots)
    : _input(input), _screenshots(screenshots) {}

void KeyboardController::OnUpdate(float) {
    OnKeyPressed();
    OnKeyReleased();
    // The move is sent again every frame while a key is held. If A goes down while D is held, left
    // wins, and steering right resumes when A is released.
    if (_leftPressed) DispatchEvent(Events::HorisontalMove, SteerLeft);
    else if (_rightPressed) DispatchEvent(Events::HorisontalMove, SteerRight);
}

void KeyboardController::OnKeyPressed() {
    if (_input.GetKeyDown(Key::A)) {
        // The touch is sent from here, so it comes before the first HorisontalMove of the same
        // frame.
        DispatchEvent(Events::TouchBegan, KeyTouchPosition);
        _leftPressed = true;
    } else if (_input.GetKeyDown(Key::D)) {
        DispatchEvent(Events::TouchBegan, KeyTouchPosition);
        _rightPressed = true;
    } else if (_input.GetKeyDown(Key::F5)) {
        TakeScreenshot();
    }
}

void KeyboardController::OnKeyReleased() {
    for (const ReleaseKey& entry : ReleaseKeys) {
        if (!_input.GetKeyUp(entry.Key)) continue;
        Perform(entry.Action);
        return;
    }
}

void KeyboardController::Perform(ReleaseAction action) {
    switch (action) {
    case ReleaseAction::CompleteLevel:
        DispatchEvent(Events::LevelCompleted);
        break;
    case ReleaseAction::RestartLevel:
        DispatchEvent(Events::LevelRestart);
        break;
    case ReleaseAction::FastCompleteLevel:
        DispatchEvent(Events::LevelRestart);
        StartCoroutine(FastCompleteOnNextFrame());
        break;
    case ReleaseAction::ClickScreen:
        DispatchEvent(Events::ScreenClicked);
        DispatchEvent(Events::TouchBegan, KeyTouchPosition);
        break;
    case ReleaseAction::EnterRageMode:
        DispatchEvent(Events::RageModeEnter);
        break;
    case ReleaseAction::ExitRageMode:
        DispatchEvent(Events::RageModeExit);
        break;
    case ReleaseAction::StopSteeringLeft:
        _leftPressed = false;
        break;
    case ReleaseAction::StopSteeringRight:
        _rightPressed = false;
        break;
    case ReleaseAction::NextLevel:
        DispatchEvent(Events::NextLevel);
        break;
    case ReleaseAction::TogglePause:
        TogglePause();
        break;
    }
}

// Only a time scale of exactly 1 pauses: during slow motion P resumes normal speed.
void KeyboardController::TogglePause() {
    // From a time scale of 0.3, the first press gives 1 and the second gives 0.
    Platform::Time::SetTimeScale(Platform::Time::timeScale() == RunningTimeScale ? PausedTimeScale : RunningTimeScale);
}

void KeyboardController::TakeScreenshot() {
    // Counted before saving, so the first file is number 1 and ScreenShotNumber() matches the
    // latest one. The size in the name is read at the time of the press.
    ++_screenShotNumber;
    _screenshots.Save(ScreenshotFileName(_screenshots.PixelSize(), _screenShotNumber));
}

// Runs as a coroutine so that the restart gets the rest of its frame before the level is
// completed.
Platform::Routine KeyboardController::FastCompleteOnNextFrame() {
    co_await Platform::NextFrame{};
    DispatchEvent(Events::FastCompleteLevel);
}

} // namespace Game::Controllers::Input
