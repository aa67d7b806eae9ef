/*
 * Scales a transform's x and y up and back along half a sine wave on the game clock.
 * AnimateComponent starts the routine, which writes the scale once per frame and finishes at the
 * rest scale.
 */
#include "framework/tweens/pulse_component.h"

#include <cmath>

#include "framework/tweens/tween_clock.h"
#include "platform/math/mathf.h"
#include "platform/scene/transform.h"
#include "platform/sequences/wait_conditions.h"

namespace Tavix::Animation {
namespace {

constexpr float Pi = 3.1415927f;
constexpr float RestScale = 1.0f;

// Keeps the current z, so only the plane is scaled.
void SetPlanarScale(Platform::Transform& transform, float scale) {
    const Platform::Vector3 current = transform.localScale();
    transform.SetLocalScale({scale, scale, current.z});
}

Platform::Routine Pulse(Platform::Transform& transform, float amplitude, float totalTime) {
    float elapsed = 0.0f;
    while (elapsed < totalTime) {
        elapsed += FrameDelta(TweenClock::Game);
        // The finishing frame skips the wave and the wait, so the rest scale is set and the
        // routine ends within that frame.
        if (elapsed >= totalTime) break;
        // The sine goes 0, 1, 0 over the duration: amplitude 0.2 halfway through gives a scale of
        // 1.2.
        const float wave = std::sin(Platform::Mathf::Clamp01(elapsed / totalTime) * Pi);
        SetPlanarScale(transform, RestScale + wave * amplitude);
        co_await Platform::NextFrame{};
    }
    // Rest is a fixed 1, not the scale found at the start, so a transform scaled to 2 ends at 1.
    SetPlanarScale(transform, RestScale);
}

} // namespace

PulseComponent::PulseComponent(float pulseAmplitude, float pulseTime)
    : Cloneable("PulseComponent"), _pulseAmplitude(pulseAmplitude), _pulseTime(pulseTime) {}

void PulseComponent::LoadFields(PulseComponent& component, Platform::FieldReader& fields) {
    fields.ReadOptional("_pulseAmplitude", component._pulseAmplitude);
    fields.ReadOptional("_pulseTime", component._pulseTime);
    // Written as a negated comparison so that NaN is rejected too.
    if (!(component._pulseTime > 0.0f)) fields.Fail("_pulseTime", "must be > 0");
}

Platform::Routine PulseComponent::AnimationSequence() { return Pulse(transform(), _pulseAmplitude, _pulseTime); }

} // namespace Tavix::Animation
