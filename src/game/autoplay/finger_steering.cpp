#include "game/autoplay/finger_steering.h"

#include <algorithm>
#include <cmath>

#include "platform/math/vector3.h"

namespace Game::Autoplay {

namespace {

constexpr float Half = 0.5f;
// The finger keeps this share of the screen's width away from its sides.
constexpr float EdgeShare = 0.05f;
// A hero that moved less than this in a frame is at rest.
constexpr float RestingMove = 1e-3f;
// At rest this far from the estimate for this many frames, the estimate is stale.
constexpr float StaleDistance = 0.25f;
constexpr int StaleFrames = 20;
// A lifted touch still counts in the frame it ends: the finger stays up this many frames before
// it presses again, so the hero's steering sees it gone and lets go of the old touch.
constexpr int FramesUpBeforePress = 2;
// Targets this close are the same.
constexpr float SameTarget = 1e-3f;
// A finger move below this many pixels is no move.
constexpr float MinFingerMove = 0.5f;
// Below this many world units per pixel the camera cannot steer (a degenerate projection).
constexpr float MinWorldPerPixel = 1e-6f;

Platform::Vector2 Middle(Platform::Vector2 screen) { return screen * Half; }

} // namespace

void FingerSteering::Tap(Platform::Vector2 position) {
    _finger.Press(position);
    Release();
}

void FingerSteering::Release() {
    _finger.Lift();
    _framesUp = 0;
}

// A lifted finger leaves the hero's target where he stands.
void FingerSteering::Regrip(float heroX) {
    Release();
    _target = heroX;
    _restingFrames = 0;
}

void FingerSteering::Reset() {
    Release();
    _target = 0.0f;
    _restingFrames = 0;
}

void FingerSteering::Steer(float wantedX, const SteeringFrame& frame) {
    const bool resting = std::abs(frame.HeroX - _lastHeroX) < RestingMove;
    _lastHeroX = frame.HeroX;
    _restingFrames = resting && std::abs(frame.HeroX - _target) > StaleDistance ? _restingFrames + 1 : 0;
    if (_finger.IsDown() && _restingFrames >= StaleFrames) {
        Regrip(frame.HeroX);
        return;
    }
    const auto worldX = [&](float screenX) {
        return frame.Camera.ScreenToWorldPoint(Platform::Vector3(screenX, _finger.Position().y, frame.Depth)).x;
    };
    if (!_finger.IsDown() && _framesUp++ < FramesUpBeforePress) {
        _target = frame.HeroX;
        return;
    }
    if (!_finger.IsDown()) {
        // A new touch: the hero's target is where he stands until the finger moves.
        _finger.Press(Middle(frame.ScreenSize));
        _target = frame.HeroX;
        _fingerWorldX = worldX(_finger.Position().x);
        _restingFrames = 0;
        return;
    }

    // The hero drags his target by the world movement under the finger from frame to frame, so
    // a camera that follows him or pulls back moves the target as a finger would; he keeps the
    // target within the road's limits.
    const Platform::Vector2 at = _finger.Position();
    const float here = worldX(at.x);
    _target = std::clamp(_target + (here - _fingerWorldX) * DragShare, -frame.MaxOffsetX, frame.MaxOffsetX);
    _fingerWorldX = here;

    const float wanted = std::clamp(wantedX, -frame.MaxOffsetX, frame.MaxOffsetX);
    const float worldPerPixel = worldX(at.x + 1.0f) - here;
    if (!(std::abs(worldPerPixel) > MinWorldPerPixel)) return;

    // As far as the screen allows; a finger already at its side lifts, to press again at the
    // middle next frame and go on from there. A move of less than a pixel's part is no move
    // (the camera's own motion drags the target a little every frame), and no reason to lift:
    // while the finger is up the hero does not steer at all.
    const float edge = frame.ScreenSize.x * EdgeShare;
    const float unclamped = at.x + (wanted - _target) / DragShare / worldPerPixel;
    const float x = std::clamp(unclamped, edge, frame.ScreenSize.x - edge);
    if (std::abs(x - at.x) < MinFingerMove) {
        if (x != unclamped && std::abs(wanted - _target) > SameTarget) Regrip(frame.HeroX);
        return;
    }
    _finger.MoveTo({x, at.y});
    _fingerWorldX = worldX(x);
    _target = std::clamp(_target + (_fingerWorldX - here) * DragShare, -frame.MaxOffsetX, frame.MaxOffsetX);
}

} // namespace Game::Autoplay
