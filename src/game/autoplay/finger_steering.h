#pragma once
// Turns the x the planner wants into the bot's finger movements. The hero's steering drags his
// target by a share of the finger's sideways movement in the world, measured at the hero's
// depth through the gameplay camera; this keeps its own estimate of that target and moves the
// finger by the pixels that bring the target to the wanted x, as far as the screen allows. The
// finger lifts and presses again at the middle of the screen when it has reached the side of
// the screen, and when the hero has come to rest away from the estimate (a road's limits held
// him back): a lifted finger leaves the target where the hero stands, so the estimate is true
// again.
//
// Main thread only; allocates nothing.

#include "game/autoplay/scripted_finger.h"
#include "platform/camera/camera_projection.h"
#include "platform/math/vector2.h"

namespace Game::Autoplay {

/// What one frame's steering looks at.
struct SteeringFrame {
    /// The gameplay camera's conversions this frame.
    const Platform::CameraProjection& Camera;
    /// The screen the finger is on, in pixels.
    Platform::Vector2 ScreenSize;
    /// The hero's sideways position and his depth in front of the camera (his world z less the
    /// camera's).
    float HeroX = 0.0f;
    float Depth = 0.0f;
    /// The sideways limit of the road (HeroSettings.MaxMoveOffsetX).
    float MaxOffsetX = 0.0f;
};

class FingerSteering {
public:
    /// The share of the finger's world movement the hero's target follows.
    static constexpr float DragShare = 0.9f;

    explicit FingerSteering(ScriptedFinger& finger) : _finger(finger) {}

    /// Presses at `position` and lifts in the same frame: a tap.
    void Tap(Platform::Vector2 position);
    /// Moves the finger so that the hero steers to `wantedX`; presses first when it is up.
    void Steer(float wantedX, const SteeringFrame& frame);
    /// Lifts the finger; the hero stops steering where he is.
    void Release();
    /// Forgets the target: the next level starts with the hero in the middle, steering nowhere.
    void Reset();

    /// The target the hero is believed to steer to.
    float TargetEstimate() const { return _target; }

private:
    void Regrip(float heroX);

    ScriptedFinger& _finger;
    float _target = 0.0f;
    // The world x under the finger when it was last moved or looked at.
    float _fingerWorldX = 0.0f;
    float _lastHeroX = 0.0f;
    int _restingFrames = 0;
    // Steering frames since the finger was lifted.
    int _framesUp = 0;
};

} // namespace Game::Autoplay
