/*
 * Starts a component's animation on its own runner, or warns and returns an empty handle while the
 * component is inactive or disabled.
 */
#include "framework/tweens/animate_component.h"

#include "platform/log.h"
#include "platform/scene/game_object.h"

namespace Tavix::Animation {

Platform::SequenceHandle AnimateComponent::Animate() {
    if (!isActiveAndEnabled()) {
        Platform::Log::Warning(std::string(_sequences.OwnerName()) + " on '" + name() +
                               "': Animate was called while the component is inactive or disabled; the animation "
                               "does not start.");
        return {};
    }
    // The routine is built anew per call, so PulseComponent uses its current amplitude and time.
    return _sequences.Start(AnimationSequence());
}

} // namespace Tavix::Animation
