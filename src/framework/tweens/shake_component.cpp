/*
 * Swings an object's z rotation back and forth with a fading sine. AnimationSequence passes the
 * component's fields by value into the Shake coroutine, which writes one angle per frame until its
 * time runs out.
 */
#include "framework/tweens/shake_component.h"

#include <cmath>

#include "framework/tweens/tween_clock.h"
#include "platform/math/mathf.h"
#include "platform/scene/transform.h"
#include "platform/sequences/wait_conditions.h"

namespace Tavix::Animation {
namespace {

constexpr float Pi = 3.1415927f;

Platform::Routine Shake(Platform::Transform& transform, float totalTime, float amplitude, float piFactor) {
    float elapsed = 0.0f;
    while (elapsed < totalTime) {
        elapsed += FrameDelta(TweenClock::Game);
        const float p = Platform::Mathf::Clamp01(elapsed / totalTime);
        Platform::Vector3 euler = transform.localEulerAngles();
        // With time 1, amplitude 10 and piFactor 4, p = 0.125 gives 0.875 · sin(0.5π) · 10 = 8.75
        // degrees; at p = 1 the first factor is 0.
        euler.z = (1.0f - p) * std::sin(p * piFactor * Pi) * amplitude;
        transform.SetLocalEulerAngles(euler);
        co_await Platform::NextFrame{};
    }
}

} // namespace

ShakeComponent::ShakeComponent(float time, std::int32_t amplitude, std::int32_t piFactor)
    : Cloneable("ShakeComponent"), _time(time), _amplitude(amplitude), _piFactor(piFactor) {}

void ShakeComponent::LoadFields(ShakeComponent& component, Platform::FieldReader& fields) {
    fields.ReadOptional("_time", component._time);
    fields.ReadOptional("_amplitude", component._amplitude);
    fields.ReadOptional("_piFactor", component._piFactor);
    // Negating the comparison refuses NaN as well as zero and negatives.
    if (!(component._time > 0.0f)) fields.Fail("_time", "must be > 0");
}

Platform::Routine ShakeComponent::AnimationSequence() {
    return Shake(transform(), _time, static_cast<float>(_amplitude), static_cast<float>(_piFactor));
}

} // namespace Tavix::Animation
