/*
 * Projects a collider's world pose onto the ground as a rectangle aligned with the x and z axes.
 * Each shape is reduced to a few world points, with a margin where it is round, and a builder
 * joins them into the smallest rectangle holding them all. A shape that adds no point has no
 * footprint.
 */
#include "game/autoplay/collider_footprint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "platform/scene/game_object.h"

namespace Game::Autoplay {

namespace {

constexpr float Half = 0.5f;

struct FootprintBuilder {
    Footprint area{};
    bool empty = true;

    void Add(const Platform::Vector3& point, float grow = 0.0f) {
        const Footprint around{point.x - grow, point.x + grow, point.z - grow, point.z + grow};
        // The first point replaces the zeroed area; joining with it would stretch the footprint to
        // the world origin.
        area = empty ? around : Union(area, around);
        empty = false;
    }
};

float LargestSideScale(const Platform::Vector3& scale) {
    // Absolute values keep a mirrored axis from giving a negative radius.
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

} // namespace

Footprint Union(const Footprint& a, const Footprint& b) {
    return {std::min(a.MinX, b.MinX), std::max(a.MaxX, b.MaxX), std::min(a.MinZ, b.MinZ), std::max(a.MaxZ, b.MaxZ)};
}

std::optional<Footprint> FootprintOf(const Platform::Collider& collider) {
    const Platform::Transform& transform = collider.gameObject().transform();
    const Platform::Vector3 center = collider.center();
    FootprintBuilder builder;
    const Platform::ColliderShape shape = collider.Shape();
    if (const auto* box = std::get_if<Platform::BoxShape>(&shape)) {
        // All eight corners are needed because a tilted box can have its extremes at any of them.
        // A 2 by 2 base turned 45 degrees about y reaches about 1.41 each way.
        const Platform::Vector3 half = box->size * Half;
        for (const float x : {-half.x, half.x})
            for (const float y : {-half.y, half.y})
                for (const float z : {-half.z, half.z})
                    builder.Add(transform.TransformPoint(center + Platform::Vector3(x, y, z)));
    } else if (const auto* sphere = std::get_if<Platform::SphereShape>(&shape)) {
        builder.Add(transform.TransformPoint(center), sphere->radius * LargestSideScale(transform.lossyScale()));
    } else if (const auto* capsule = std::get_if<Platform::CapsuleShape>(&shape)) {
        const float radius = capsule->radius * LargestSideScale(transform.lossyScale());
        // The height includes both round ends: height 2 and radius 0.5 put the axis ends 0.5 from
        // the centre. A height of at most twice the radius leaves a sphere.
        const Platform::Vector3 axis(0.0f, std::max(0.0f, capsule->height * Half - capsule->radius), 0.0f);
        builder.Add(transform.TransformPoint(center - axis), radius);
        builder.Add(transform.TransformPoint(center + axis), radius);
    }
    if (builder.empty) return std::nullopt;
    return builder.area;
}

} // namespace Game::Autoplay
