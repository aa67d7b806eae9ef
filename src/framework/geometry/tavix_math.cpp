/*
 * Solves two geometry problems with stateless functions that answer an unsolvable case with an
 * empty optional. Computed results are tested again before they are returned, because finite
 * inputs can still overflow.
 */
#include "framework/geometry/tavix_math.h"

#include <cmath>

namespace Engine::Utils::TavixMath {

namespace {

bool IsFinite(Platform::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

std::optional<Platform::Vector3> GetVelocityToTarget(Platform::Vector3 origin, Platform::Vector3 target, float height,
                                                     float gravity) {
    if (!IsFinite(origin) || !IsFinite(target) || !std::isfinite(height) || !std::isfinite(gravity)) return std::nullopt;
    if (!(gravity < 0.0f) || height < 0.0f) return std::nullopt;
    const Platform::Vector3 distance = target - origin;
    const float drop = distance.y - height; // ≤ 0: the target lies at or below the apex
    if (drop > 0.0f) return std::nullopt;

    // With gravity −10, height 5 and a target 4 along x on the same level, rise and fall take 1 s
    // each, so the velocity is (2, 10, 0).
    const float riseTime = std::sqrt(-2.0f * height / gravity);
    // Drop and gravity are both non-positive here, so the root is real.
    const float fallTime = std::sqrt(2.0f * drop / gravity);
    const float flightTime = riseTime + fallTime;
    const Platform::Vector3 horizontal{distance.x, 0.0f, distance.z};
    if (flightTime == 0.0f) {
        if (horizontal == Platform::Vector3::zero()) return Platform::Vector3::zero();
        return std::nullopt;
    }
    Platform::Vector3 velocity = horizontal / flightTime;
    velocity.y = std::sqrt(-2.0f * gravity * height);
    if (!IsFinite(velocity)) return std::nullopt;
    return velocity;
}

std::optional<Platform::Vector3> GetIntersection(Platform::Vector3 originA, Platform::Vector3 directionA,
                                                 Platform::Vector3 originB, Platform::Vector3 directionB) {
    const float denominator = directionA.x * directionB.y - directionA.y * directionB.x;
    // Only an exact zero counts as parallel; nearly parallel lines give a distant crossing.
    if (denominator == 0.0f) return std::nullopt;
    // Lines from (0, 0) along (1, 1) and from (2, 0) along (0, 1) give s = 2 ÷ 1 and cross at (2,
    // 2).
    const float s = ((originB.x - originA.x) * directionA.y + (originA.y - originB.y) * directionA.x) / denominator;
    if (!std::isfinite(s)) return std::nullopt;
    const Platform::Vector3 crossing = originB + directionB * s;
    if (!IsFinite(crossing)) return std::nullopt;
    return crossing;
}

} // namespace Engine::Utils::TavixMath
