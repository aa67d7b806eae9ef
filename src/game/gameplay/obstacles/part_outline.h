#pragma once
// A dangerous part seen from above as a convex outline rounded by a radius (a turned box's top
// view or one of its horizontal sections, a sphere's centre and radius, a capsule's axis and
// radius), and where a round body of a given reach touches it: the x its centre must keep out
// of while it is within a stretch of z. Ground-plane coordinates: x across the road, z along.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/math/vector2.h"

namespace Game::Views::Gameplay {

/// A point on the ground plane: x across the road, y holding the world z.
using GroundPoint = Platform::Vector2;

struct PartOutline {
    /// A box's eight corners, or the corners of one of its sections (at most six).
    static constexpr std::size_t MaxPoints = 8;

    /// The outline's corners in order around it (a convex hull); one point for a sphere, two
    /// for a capsule's axis.
    std::array<GroundPoint, MaxPoints> Points{};
    std::size_t Count = 0;
    /// The outline is grown by this much on every side.
    float Radius = 0.0f;

    friend bool operator==(const PartOutline&, const PartOutline&) = default;
};

/// [Min, Max] across the road.
struct Span {
    float Min = 0.0f;
    float Max = 0.0f;

    friend bool operator==(const Span&, const Span&) = default;
};

/// The convex hull of `points` (the first sixteen), grown by `radius`; a hull of more than
/// PartOutline::MaxPoints corners keeps its first ones.
PartOutline HullOf(std::span<const GroundPoint> points, float radius = 0.0f);

/// The x a body reaching `reach` around its centre touches the outline from, its centre's z
/// anywhere in [minZ, maxZ]; none when it cannot touch it from that stretch. Exact: the outline
/// grown by radius and reach, cut by the stretch.
std::optional<Span> TouchingSpan(const PartOutline& outline, float reach, float minZ, float maxZ);

} // namespace Game::Views::Gameplay
