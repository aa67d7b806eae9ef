#pragma once
// A one-shot scale pop: each Animate() grows the object's x and y scale along half a sine wave,
// 1 + sin(π · t / _pulseTime) · _pulseAmplitude, over _pulseTime seconds of game time, and sets
// them to exactly 1 in the frame the time is reached; z is left alone. The first frame is the one
// Animate is called in. Template fields: "_pulseAmplitude" and "_pulseTime" (> 0), both optional.

#include "framework/tweens/animate_component.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Tavix::Animation {

class PulseComponent final : public Platform::Cloneable<PulseComponent, AnimateComponent> {
public:
    static constexpr float DefaultPulseAmplitude = 0.4f;
    static constexpr float DefaultPulseTime = 0.4f;

    PulseComponent() : PulseComponent(DefaultPulseAmplitude, DefaultPulseTime) {}
    PulseComponent(float pulseAmplitude, float pulseTime);

    /// Reads the template fields; a time that is not > 0 is refused.
    static void LoadFields(PulseComponent& component, Platform::FieldReader& fields);

    float pulseAmplitude() const { return _pulseAmplitude; }
    float pulseTime() const { return _pulseTime; }

protected:
    Platform::Routine AnimationSequence() override;

private:
    float _pulseAmplitude;
    float _pulseTime;
};

} // namespace Tavix::Animation
