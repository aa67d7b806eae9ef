#pragma once
// The ground a collider covers, seen from above, in its present pose (the box around its shadow,
// collider_outline.h): boxes by their turned corners, capsules by their turned axis grown by the
// radius, spheres by their radius. Mesh colliders (road surfaces) cover nothing here.

#include <optional>

#include "game/autoplay/track_snapshot.h"
#include "platform/physics/components/collider.h"

namespace Game::Autoplay {

/// The collider's footprint in world units; none for a mesh collider.
std::optional<Footprint> FootprintOf(const Platform::Collider& collider);

/// The smallest footprint holding both.
Footprint Union(const Footprint& a, const Footprint& b);

} // namespace Game::Autoplay
