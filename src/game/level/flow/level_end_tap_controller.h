#pragma once
// How a player leaves an ended level while the game has no win or fail popup: once the level
// has been won (LevelCompleted), the next tap on the screen dispatches NextLevel; once it has
// failed (LevelFailed), the next tap dispatches LevelRestart. A tap counts only from
// TapDelay seconds after the end, so the taps of the fight that is just over do not skip the
// result. A level load or restart disarms it.
//
// The gameplay context binds it for players only: in autoplay runs the bot moves on by itself.
// The win and fail popups take this hand-over over when they come.

#include "framework/core/controller.h"
#include "platform/math/vector3.h"

namespace Game::Controllers::Gameplay {

class LevelEndTapController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(LevelEndTapController, Tavix::Essence::Controller<>)

public:
    /// Game seconds after the level's end before a tap counts.
    static constexpr float TapDelay = 0.75f;

    LevelEndTapController();

private:
    enum class Ending { None, Won, Failed };

    void OnLevelEnded(Ending ending);
    void OnTouchBegan(Platform::Vector3 position);
    void Disarm();

    Ending _ending = Ending::None;
    bool _armed = false;
    Tavix::Essence::TavixCoroutine _arming;
};

} // namespace Game::Controllers::Gameplay
