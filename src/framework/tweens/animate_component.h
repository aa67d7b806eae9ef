#pragma once
// The base of small self-animating scene components (PulseComponent, ShakeComponent): Animate()
// starts the component's animation sequence on the component's own runner, so the sequence dies
// with the component and stops when it is disabled (its transform keeps what the last frame set).
// Each call starts another sequence; overlapping calls are not prevented.

#include <string>

#include "platform/scene/component.h"
#include "platform/sequences/routine.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/sequences/sequence_runner.h"

namespace Tavix::Animation {

class AnimateComponent : public Platform::Component {
public:
    /// Starts the animation sequence; its first frame runs within the call. On a component that
    /// is not active and enabled nothing starts, with a warning, and the handle is of no sequence.
    Platform::SequenceHandle Animate();

protected:
    /// `typeName` names the component in the runner's error messages.
    explicit AnimateComponent(std::string typeName) : _sequences(std::move(typeName)) {}
    /// A copy has the fields of the original and sequences of its own.
    AnimateComponent(const AnimateComponent& other)
        : Component(other), _sequences(std::string(other._sequences.OwnerName())) {}

    /// The animation Animate starts.
    virtual Platform::Routine AnimationSequence() = 0;

    void OnDisable() override { _sequences.StopAll(); }

private:
    Platform::SequenceRunner _sequences;
};

} // namespace Tavix::Animation
