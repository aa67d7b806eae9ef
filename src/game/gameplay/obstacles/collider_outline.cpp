/*
 * Reduces a collider to simple measures in world space: its outline on the x/z ground plane, an
 * axis-aligned ground box, its range of heights, and its cross-section at one height. Each
 * function branches on the collider's shape. Boxes are worked out from their eight transformed
 * corners, spheres from a centre and a scaled radius, and capsules from the two ends of their
 * inner axis plus a radius. A shape that a function does not handle gives an empty optional, so
 * callers must check the result.
 */
#include "game/gameplay/obstacles/collider_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <variant>

#include "platform/scene/game_object.h"

namespace Game::Views::Gameplay {

namespace {

constexpr float Half = 0.5f;
constexpr std::size_t BoxCorners = 8;
// A box whose up axis leans less than this (as 1 − its vertical share) stands upright.
constexpr float UprightTolerance = 1e-4f;

// Absolute values keep a mirrored scale from giving a negative radius: (1, -3, 2) gives 3. Under
// uneven scale the round shapes stay round and take the largest side.
float LargestSideScale(const Platform::Vector3& scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

GroundPoint Ground(const Platform::Vector3& point) { return {point.x, point.z}; }

/// The box's corners in world space; corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
std::array<Platform::Vector3, BoxCorners> Corners(const Platform::Collider& collider, const Platform::BoxShape& box) {
    const Platform::Transform& transform = collider.gameObject().transform();
    const Platform::Vector3 half = box.size * Half;
    std::array<Platform::Vector3, BoxCorners> corners{};
    for (std::size_t i = 0; i < BoxCorners; ++i) {
        // Corner 5 is binary 101, so it lies at +x, -y, +z. SectionAt relies on this numbering to
        // find the edges.
        const Platform::Vector3 local((i & 1u) ? half.x : -half.x, (i & 2u) ? half.y : -half.y,
                                      (i & 4u) ? half.z : -half.z);
        // The collider's centre is added before the transform, so the object's turn and scale act
        // on that offset as well.
        corners[i] = transform.TransformPoint(collider.center() + local);
    }
    return corners;
}

struct Sphere {
    Platform::Vector3 center;
    float radius = 0.0f;
};

Sphere SphereOf(const Platform::Collider& collider, float radius) {
    const Platform::Transform& transform = collider.gameObject().transform();
    return {transform.TransformPoint(collider.center()), radius * LargestSideScale(transform.lossyScale())};
}

} // namespace

std::optional<PartOutline> OutlineFromAbove(const Platform::Collider& collider) {
    const Platform::ColliderShape shape = collider.Shape();
    if (const auto* box = std::get_if<Platform::BoxShape>(&shape)) {
        // All eight corners are projected, since in a tilted box any of them may lie on the rim.
        // In an upright box they fall on each other in pairs.
        std::array<GroundPoint, BoxCorners> points{};
        const auto corners = Corners(collider, *box);
        std::transform(corners.begin(), corners.end(), points.begin(), Ground);
        return HullOf(points);
    }
    if (const auto* sphere = std::get_if<Platform::SphereShape>(&shape)) {
        const Sphere world = SphereOf(collider, sphere->radius);
        const GroundPoint center = Ground(world.center);
        return HullOf(std::span(&center, 1), world.radius);
    }
    if (const auto* capsule = std::get_if<Platform::CapsuleShape>(&shape)) {
        const Platform::Transform& transform = collider.gameObject().transform();
        // The capsule's height includes its round caps, so the axis reaches height / 2 - radius
        // either way: height 2 and radius 0.5 give 0.5. A capsule shorter than its own diameter is
        // clamped to 0 and treated as a sphere.
        const Platform::Vector3 axis(0.0f, std::max(0.0f, capsule->height * Half - capsule->radius), 0.0f);
        // The ends are transformed one by one, so a leaning capsule gives two separate ground
        // points and a standing one gives the same point twice.
        const std::array<GroundPoint, 2> ends{Ground(transform.TransformPoint(collider.center() - axis)),
                                              Ground(transform.TransformPoint(collider.center() + axis))};
        return HullOf(ends, capsule->radius * LargestSideScale(transform.lossyScale()));
    }
    return std::nullopt;
}

std::optional<ShadowBox> ShadowBoxOf(const Platform::Collider& collider) {
    std::optional<ShadowBox> box;
    // Widens the box to take in a point with a margin around it. Points at x 2 and 4 with a margin
    // of 0.5 give 1.5 to 2.5, then 1.5 to 4.5.
    auto hold = [&box](const Platform::Vector3& point, float grow) {
        const ShadowBox around{{point.x - grow, point.x + grow}, {point.z - grow, point.z + grow}};
        // The first point becomes the box itself; starting from a zero box would pull the world
        // origin in.
        if (!box) {
            box = around;
            return;
        }
        box->X = {std::min(box->X.Min, around.X.Min), std::max(box->X.Max, around.X.Max)};
        box->Z = {std::min(box->Z.Min, around.Z.Min), std::max(box->Z.Max, around.Z.Max)};
    };
    const Platform::ColliderShape shape = collider.Shape();
    if (const auto* boxShape = std::get_if<Platform::BoxShape>(&shape)) {
        // Corners are exact, so they need no margin. A box with 2 by 2 sides turned 45 degrees
        // about y covers about 2.83 along x and z.
        for (const Platform::Vector3& corner : Corners(collider, *boxShape)) hold(corner, 0.0f);
    } else if (const auto* sphere = std::get_if<Platform::SphereShape>(&shape)) {
        const Sphere world = SphereOf(collider, sphere->radius);
        hold(world.center, world.radius);
    } else if (const auto* capsule = std::get_if<Platform::CapsuleShape>(&shape)) {
        const Platform::Transform& transform = collider.gameObject().transform();
        const Platform::Vector3 axis(0.0f, std::max(0.0f, capsule->height * Half - capsule->radius), 0.0f);
        const float radius = capsule->radius * LargestSideScale(transform.lossyScale());
        hold(transform.TransformPoint(collider.center() - axis), radius);
        hold(transform.TransformPoint(collider.center() + axis), radius);
    }
    // Still empty when no branch matched the shape.
    return box;
}

std::optional<Span> HeightsOf(const Platform::Collider& collider) {
    const Platform::ColliderShape shape = collider.Shape();
    if (const auto* box = std::get_if<Platform::BoxShape>(&shape)) {
        const auto corners = Corners(collider, *box);
        // Compared by world height, because a turned box can have any corner lowest.
        const auto [low, high] = std::minmax_element(
            corners.begin(), corners.end(), [](const Platform::Vector3& a, const Platform::Vector3& b) { return a.y < b.y; });
        return Span{low->y, high->y};
    }
    if (const auto* sphere = std::get_if<Platform::SphereShape>(&shape)) {
        const Sphere world = SphereOf(collider, sphere->radius);
        return Span{world.center.y - world.radius, world.center.y + world.radius};
    }
    if (const auto* capsule = std::get_if<Platform::CapsuleShape>(&shape)) {
        const Platform::Transform& transform = collider.gameObject().transform();
        const Platform::Vector3 axis(0.0f, std::max(0.0f, capsule->height * Half - capsule->radius), 0.0f);
        const float radius = capsule->radius * LargestSideScale(transform.lossyScale());
        const float a = transform.TransformPoint(collider.center() - axis).y;
        const float b = transform.TransformPoint(collider.center() + axis).y;
        // A capsule turned upside down has its local lower end on top, hence min and max.
        // Unscaled, standing at y 1 with height 2 and radius 0.5, its ends are at 0.5 and 1.5 and
        // the span is 0 to 2.
        return Span{std::min(a, b) - radius, std::max(a, b) + radius};
    }
    return std::nullopt;
}

bool IsUprightBox(const Platform::Collider& collider) {
    const Platform::ColliderShape shape = collider.Shape();
    if (!std::holds_alternative<Platform::BoxShape>(shape)) return false;
    const Platform::Vector3 up = collider.gameObject().transform().up();
    // The absolute value lets an upside-down box count as upright, and turning about the vertical
    // changes nothing. The tolerance allows a lean of about 0.8 degrees.
    return std::abs(up.y) >= 1.0f - UprightTolerance;
}

std::optional<PartOutline> SectionAt(const Platform::Collider& collider, float y) {
    const Platform::ColliderShape shape = collider.Shape();
    if (const auto* box = std::get_if<Platform::BoxShape>(&shape)) {
        const auto corners = Corners(collider, *box);
        // Where the plane crosses the box's twelve edges (corners one bit apart), and the corners
        // lying on it.
        std::array<GroundPoint, 12> points{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < BoxCorners; ++i)
            for (std::size_t bit = 1; bit < BoxCorners; bit <<= 1) {
                // Each edge is taken only from the end whose bit is clear, so the 24 pairs of
                // corner and bit come down to the 12 edges and the array cannot overflow.
                if (i & bit) continue;
                const Platform::Vector3& a = corners[i];
                const Platform::Vector3& b = corners[i | bit];
                // A positive product means both ends lie on the same side of the plane. An end
                // exactly on the plane gives 0 and is kept.
                if ((a.y - y) * (b.y - y) > 0.0f) continue;
                // An edge that gets here with equal heights lies in the plane; share 0 avoids
                // dividing by zero and yields its first corner, while the other corner comes from
                // its other edges. Otherwise, heights 0 and 2 cut at 0.5 give a share of 0.25.
                const float share = a.y == b.y ? 0.0f : (y - a.y) / (b.y - a.y);
                if (count < points.size()) points[count++] = Ground(a + (b - a) * share);
            }
        // No edge was met, so the plane passes above or below the box.
        if (count == 0) return std::nullopt;
        return HullOf(std::span(points.data(), count));
    }
    if (const auto* sphere = std::get_if<Platform::SphereShape>(&shape)) {
        const Sphere world = SphereOf(collider, sphere->radius);
        const float dy = y - world.center.y;
        // Also keeps the square root below from a negative argument. A plane just touching the
        // sphere still gives a section, of radius 0.
        if (std::abs(dy) > world.radius) return std::nullopt;
        const GroundPoint center = Ground(world.center);
        // The circle's radius follows from Pythagoras: a sphere of radius 5 cut 3 from its centre
        // gives 4.
        return HullOf(std::span(&center, 1), std::sqrt(world.radius * world.radius - dy * dy));
    }
    // Capsules end up here too: they have an outline and heights but no section.
    return std::nullopt;
}

} // namespace Game::Views::Gameplay
