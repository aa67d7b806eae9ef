/*
 * Ties each tween component's type name to its field loader in the registry, so both classes can
 * be set up from template data.
 */
#include "framework/tweens/tween_components.h"

#include "framework/tweens/pulse_component.h"
#include "framework/tweens/shake_component.h"
#include "platform/scene/component_registry.h"

namespace Tavix::Animation {

void RegisterTweenComponents(Platform::ComponentRegistry& registry) {
    registry.Register<PulseComponent>("PulseComponent", &PulseComponent::LoadFields);
    registry.Register<ShakeComponent>("ShakeComponent", &ShakeComponent::LoadFields);
}

} // namespace Tavix::Animation
