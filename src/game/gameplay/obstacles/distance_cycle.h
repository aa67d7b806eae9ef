#pragma once
// Where a thing animated by the hero's distance is in its motion cycle: one full cycle for every
// cycleLength units between the hero and the thing, so its pose depends only on where the hero
// is. Shared by the obstacles and the rotating circles.

#include <cmath>

#include "platform/math/mathf.h"

namespace Game::Views::Gameplay::DistanceCycle {

/// The cycle position in [0, 1) of a thing at `thingZ` seen from a hero at `heroZ`. A thing
/// behind the hero continues the cycle backwards, so passing it does not make its pose jump.
/// A thing exactly cycleLength ahead is at 0, as is one level with the hero. `cycleLength` > 0.
inline float Position(float thingZ, float heroZ, float cycleLength) {
    float distance = thingZ - heroZ;
    if (distance < 0.0f) distance = cycleLength - std::fmod(-distance, cycleLength);
    return Platform::Mathf::Clamp01(std::fmod(distance, cycleLength) / cycleLength);
}

} // namespace Game::Views::Gameplay::DistanceCycle
