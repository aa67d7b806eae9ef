#pragma once
// Payload events over the engine layer's geometry. The payload types are only named here;
// code that raises or listens to these events includes their definitions.

#include "framework/core/tavix_event.h"

namespace Platform {
struct Vector3;
class Transform;
} // namespace Platform

namespace Game::Constants {

/// Carries a 3D vector (a screen position (x, y, 0) for touches).
using VectorEvent = Tavix::Essence::TavixEvent<Platform::Vector3>;
/// Carries a scene object's transform node, not owned by the event's listeners.
using TransformEvent = Tavix::Essence::TavixEvent<Platform::Transform*>;

} // namespace Game::Constants
