#pragma once
// Steering keys and development shortcuts of the editor host, read each frame in this order:
//
//   pressed (first match)    A  TouchBegan at (0, 0, 0), steer left
//                            D  TouchBegan at (0, 0, 0), steer right
//                            F5 screenshot "<width>x<height>_Marbolt_<n>.png", n = 1, 2, ...
//   released (first match of ReleaseKeys, in its order)
//                            C LevelCompleted, R LevelRestart, F LevelRestart and on the next
//                            frame FastCompleteLevel, W ScreenClicked then TouchBegan at
//                            (0, 0, 0), 1 RageModeEnter, 2 RageModeExit, A stop steering left,
//                            D stop steering right, N NextLevel, P pause toggle (time scale 0
//                            when it is exactly 1, else 1)
//   steering                 HorisontalMove -1 while steering left, else +1 while steering
//                            right
//
// Only one key of each list acts per frame: keys pressed or released together with a key
// earlier in the list are not seen (A and D pressed together steer left only).

#include <array>
#include <cstdint>

#include "framework/core/controller.h"
#include "game/input/screenshot_service.h"
#include "platform/input/input.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Input {

class KeyboardController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(KeyboardController, Tavix::Essence::Controller<>)
public:
    enum class ReleaseAction {
        CompleteLevel,
        RestartLevel,
        FastCompleteLevel,
        ClickScreen,
        EnterRageMode,
        ExitRageMode,
        StopSteeringLeft,
        StopSteeringRight,
        NextLevel,
        TogglePause,
    };

    struct ReleaseKey {
        Platform::Key Key;
        ReleaseAction Action;
    };

    /// The released keys in the order they are looked at.
    static constexpr std::array<ReleaseKey, 10> ReleaseKeys{{
        {Platform::Key::C, ReleaseAction::CompleteLevel},
        {Platform::Key::R, ReleaseAction::RestartLevel},
        {Platform::Key::F, ReleaseAction::FastCompleteLevel},
        {Platform::Key::W, ReleaseAction::ClickScreen},
        {Platform::Key::Alpha1, ReleaseAction::EnterRageMode},
        {Platform::Key::Alpha2, ReleaseAction::ExitRageMode},
        {Platform::Key::A, ReleaseAction::StopSteeringLeft},
        {Platform::Key::D, ReleaseAction::StopSteeringRight},
        {Platform::Key::N, ReleaseAction::NextLevel},
        {Platform::Key::P, ReleaseAction::TogglePause},
    }};

    KeyboardController(Platform::Input& input, Services::ScreenshotService& screenshots);

    /// Screenshots taken so far; the next one is numbered one higher.
    std::int32_t ScreenShotNumber() const { return _screenShotNumber; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnKeyPressed();
    void OnKeyReleased();
    void Perform(ReleaseAction action);
    void TakeScreenshot();
    void TogglePause();
    Platform::Routine FastCompleteOnNextFrame();

    Platform::Input& _input;
    Services::ScreenshotService& _screenshots;
    bool _leftPressed = false;
    bool _rightPressed = false;
    std::int32_t _screenShotNumber = 0;
};

} // namespace Game::Controllers::Input
