/*
 * Turns a collider's shadow box into ground extents in x and z, and merges two such extents.
 */
#include "game/autoplay/collider_footprint.h"

#include <algorithm>

#include "game/gameplay/obstacles/collider_outline.h"

namespace Game::Autoplay {

// Any gap is covered too: x 0 to 2 with 5 to 6 gives 0 to 6.
Footprint Union(const Footprint& a, const Footprint& b) {
    return {std::min(a.MinX, b.MinX), std::max(a.MaxX, b.MaxX), std::min(a.MinZ, b.MinZ), std::max(a.MaxZ, b.MaxZ)};
}

std::optional<Footprint> FootprintOf(const Platform::Collider& collider) {
    const std::optional<Views::Gameplay::ShadowBox> box = Views::Gameplay::ShadowBoxOf(collider);
    if (!box) return std::nullopt;
    return Footprint{box->X.Min, box->X.Max, box->Z.Min, box->Z.Max};
}

} // namespace Game::Autoplay
