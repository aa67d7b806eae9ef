#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace Tavix::Animation {

/// Registers the tweening scene components under their type names ("PulseComponent",
/// "ShakeComponent") with their field loaders, so that object templates can hold them.
void RegisterTweenComponents(Platform::ComponentRegistry& registry);

} // namespace Tavix::Animation
