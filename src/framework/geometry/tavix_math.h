#pragma once
// Closed-form formulas: the launch velocity of a ballistic jump and the crossing of two lines.

#include <optional>

#include "platform/math/vector3.h"

namespace Engine::Utils::TavixMath {

/// The launch velocity of a jump from `origin` that rises `height` above it and then falls onto
/// `target`, under the vertical acceleration `gravity` (negative: down). With d = target − origin
/// the rise takes √(−2·height / gravity), the fall √(2·(d.y − height) / gravity); the velocity is
/// (d.x, 0, d.z) ÷ (rise + fall) with the vertical component √(−2·gravity·height).
/// None when no such jump exists: gravity not negative, a negative height, a target above the
/// apex, a horizontal distance to cover in no time (height 0 onto the origin's level), or input
/// that is not finite. A jump onto the origin itself with height 0 is the zero velocity.
std::optional<Platform::Vector3> GetVelocityToTarget(Platform::Vector3 origin, Platform::Vector3 target, float height,
                                                     float gravity);

/// The crossing of the line through originA along directionA with the line through originB
/// along directionB, both read in the x–y plane: originB + s·directionB (all three components)
/// with s = ((originB.x − originA.x)·directionA.y + (originA.y − originB.y)·directionA.x) ÷
/// (directionA.x·directionB.y − directionA.y·directionB.x). None when the lines do not cross in
/// one point: parallel or identical lines, a zero direction, or input that is not finite.
std::optional<Platform::Vector3> GetIntersection(Platform::Vector3 originA, Platform::Vector3 directionA,
                                                 Platform::Vector3 originB, Platform::Vector3 directionB);

} // namespace Engine::Utils::TavixMath
