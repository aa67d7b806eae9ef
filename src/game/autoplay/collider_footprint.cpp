#include "game/autoplay/collider_footprint.h"

#include <algorithm>

#include "game/gameplay/obstacles/collider_outline.h"

namespace Game::Autoplay {

Footprint Union(const Footprint& a, const Footprint& b) {
    return {std::min(a.MinX, b.MinX), std::max(a.MaxX, b.MaxX), std::min(a.MinZ, b.MinZ), std::max(a.MaxZ, b.MaxZ)};
}

std::optional<Footprint> FootprintOf(const Platform::Collider& collider) {
    const std::optional<Views::Gameplay::PartOutline> outline = Views::Gameplay::OutlineFromAbove(collider);
    if (!outline || outline->Count == 0) return std::nullopt;
    Footprint area{outline->Points[0].x, outline->Points[0].x, outline->Points[0].y, outline->Points[0].y};
    for (std::size_t i = 1; i < outline->Count; ++i)
        area = Union(area, {outline->Points[i].x, outline->Points[i].x, outline->Points[i].y, outline->Points[i].y});
    return area.Grown(outline->Radius);
}

} // namespace Game::Autoplay
