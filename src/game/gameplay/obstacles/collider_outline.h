#pragma once
// A collider in its present pose seen as part outlines (part_outline.h): from above (its whole
// shadow on the ground) or cut at one height. Boxes and spheres only have sections here; a
// capsule is seen from above only, and a mesh collider (a road surface) not at all.

#include <optional>

#include "game/gameplay/obstacles/part_outline.h"
#include "platform/physics/components/collider.h"

namespace Game::Views::Gameplay {

/// The collider's shadow on the ground: a box's turned corners, a sphere's centre and radius,
/// a capsule's axis and radius; none for a mesh collider.
std::optional<PartOutline> OutlineFromAbove(const Platform::Collider& collider);

/// The box around the collider's shadow, across and along: the bounds of OutlineFromAbove
/// without its hull worked out. None for a mesh collider.
struct ShadowBox {
    Span X;
    Span Z;
};
std::optional<ShadowBox> ShadowBoxOf(const Platform::Collider& collider);

/// The heights the collider spans in world y; none for a mesh collider.
std::optional<Span> HeightsOf(const Platform::Collider& collider);

/// Whether every horizontal cut of the collider is its shadow from above: a box standing
/// upright (turned about y only) or a sphere's centre.
bool IsUprightBox(const Platform::Collider& collider);

/// The collider cut by the level plane at world height y; none where it does not reach that
/// height, and for a capsule or a mesh collider.
std::optional<PartOutline> SectionAt(const Platform::Collider& collider, float y);

} // namespace Game::Views::Gameplay
