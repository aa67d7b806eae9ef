#include "game/gameplay/obstacles/part_outline.h"

#include <algorithm>
#include <cmath>

namespace Game::Views::Gameplay {

namespace {

// Points closer than this are one corner; a segment rising less than this along z is level.
constexpr float SamePoint = 1e-6f;
// The most points a hull is taken of (a box's section may list a corner once per edge).
constexpr std::size_t MaxHullInput = 16;

float Cross(GroundPoint o, GroundPoint a, GroundPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// How far z lies outside [minZ, maxZ].
float Outside(float z, float minZ, float maxZ) { return z < minZ ? minZ - z : (z > maxZ ? z - maxZ : 0.0f); }

/// How far to the side a body reaching `reach` touches a point `dz` outside the stretch.
float SideReach(float reach, float dz) { return std::sqrt(std::max(0.0f, reach * reach - dz * dz)); }

/// The largest sign × x the body's centre touches the segment from a to b from; none when the
/// segment stays out of its reach. `sign` -1 finds the smallest x, mirrored.
std::optional<float> Farthest(GroundPoint a, GroundPoint b, float sign, float reach, float minZ, float maxZ) {
    if (a.y > b.y) std::swap(a, b);
    if (b.y - a.y < SamePoint) {
        const float dz = Outside(a.y, minZ, maxZ);
        if (dz > reach) return std::nullopt;
        return std::max(sign * a.x, sign * b.x) + SideReach(reach, dz);
    }
    const float low = std::max(a.y, minZ - reach);
    const float high = std::min(b.y, maxZ + reach);
    if (low > high) return std::nullopt;
    // Along the segment x changes by `slope` per unit of z; the reach beyond the stretch falls
    // off as a circle's, so the sum is concave and its largest value lies at an end, at an edge
    // of the stretch, or where the circle's slope cancels the segment's.
    const float slope = sign * (b.x - a.x) / (b.y - a.y);
    const float turn = slope * reach / std::sqrt(1.0f + slope * slope);
    const float candidates[] = {low, high, minZ, maxZ, maxZ + turn, minZ + turn};
    float best = -INFINITY;
    for (const float candidate : candidates) {
        const float z = std::clamp(candidate, low, high);
        best = std::max(best, sign * a.x + slope * (z - a.y) + SideReach(reach, Outside(z, minZ, maxZ)));
    }
    return best;
}

std::optional<float> FarthestOfOutline(const PartOutline& outline, float sign, float reach, float minZ, float maxZ) {
    std::optional<float> best;
    auto hold = [&best](std::optional<float> value) {
        if (value) best = best ? std::max(*best, *value) : *value;
    };
    if (outline.Count == 1) hold(Farthest(outline.Points[0], outline.Points[0], sign, reach, minZ, maxZ));
    else if (outline.Count == 2) hold(Farthest(outline.Points[0], outline.Points[1], sign, reach, minZ, maxZ));
    else
        for (std::size_t i = 0; i < outline.Count; ++i)
            hold(Farthest(outline.Points[i], outline.Points[(i + 1) % outline.Count], sign, reach, minZ, maxZ));
    return best;
}

} // namespace

PartOutline HullOf(std::span<const GroundPoint> points, float radius) {
    std::array<GroundPoint, MaxHullInput> sorted{};
    const std::size_t count = std::min(points.size(), sorted.size());
    std::copy_n(points.begin(), count, sorted.begin());
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count),
              [](GroundPoint a, GroundPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    PartOutline outline;
    outline.Radius = radius;
    if (count == 0) return outline;
    // Andrew's monotone chain: the lower hull left to right, then the upper one back.
    std::array<GroundPoint, 2 * MaxHullInput> hull{};
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i) {
        while (size >= 2 && Cross(hull[size - 2], hull[size - 1], sorted[i]) <= 0.0f) --size;
        hull[size++] = sorted[i];
    }
    const std::size_t lower = size + 1;
    for (std::size_t i = count - 1; i-- > 0;) {
        while (size >= lower && Cross(hull[size - 2], hull[size - 1], sorted[i]) <= 0.0f) --size;
        hull[size++] = sorted[i];
    }
    if (size > 1) --size;  // the last point is the first again
    // Corners that coincide (a flat box seen from above) are one.
    for (std::size_t i = 0; i < size; ++i) {
        const GroundPoint point = hull[i];
        const bool known = std::any_of(outline.Points.begin(), outline.Points.begin() + outline.Count,
                                       [point](GroundPoint p) { return (p - point).sqrMagnitude() < SamePoint * SamePoint; });
        if (!known && outline.Count < outline.Points.size()) outline.Points[outline.Count++] = point;
    }
    return outline;
}

std::optional<Span> TouchingSpan(const PartOutline& outline, float reach, float minZ, float maxZ) {
    const float grow = outline.Radius + reach;
    const std::optional<float> right = FarthestOfOutline(outline, 1.0f, grow, minZ, maxZ);
    const std::optional<float> left = FarthestOfOutline(outline, -1.0f, grow, minZ, maxZ);
    if (!right || !left) return std::nullopt;
    return Span{-*left, *right};
}

} // namespace Game::Views::Gameplay
