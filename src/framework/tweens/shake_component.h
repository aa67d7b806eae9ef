#pragma once
// A one-shot wobble about the z axis: each Animate() sets the object's local rotation about z to
// (1 − p) · sin(p · _piFactor · π) · _amplitude degrees, p = t / _time going from one frame's
// share to 1 over _time seconds of game time, keeping the rotation about x and y. It ends level
// (p = 1 gives 0°). The first frame is the one Animate is called in. Template fields: "_time"
// (> 0), "_amplitude" (degrees) and "_piFactor" (half-waves), all optional.

#include <cstdint>

#include "framework/tweens/animate_component.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Tavix::Animation {

class ShakeComponent final : public Platform::Cloneable<ShakeComponent, AnimateComponent> {
public:
    static constexpr float DefaultTime = 1.0f;
    static constexpr std::int32_t DefaultAmplitude = 10;
    static constexpr std::int32_t DefaultPiFactor = 4;

    ShakeComponent() : ShakeComponent(DefaultTime, DefaultAmplitude, DefaultPiFactor) {}
    ShakeComponent(float time, std::int32_t amplitude, std::int32_t piFactor);

    /// Reads the template fields; a time that is not > 0 is refused.
    static void LoadFields(ShakeComponent& component, Platform::FieldReader& fields);

    float time() const { return _time; }
    std::int32_t amplitude() const { return _amplitude; }
    std::int32_t piFactor() const { return _piFactor; }

protected:
    Platform::Routine AnimationSequence() override;

private:
    float _time;
    std::int32_t _amplitude;
    std::int32_t _piFactor;
};

} // namespace Tavix::Animation
