#pragma once
// Rage mode's magnet, one object at a time: the object rides along with the hero (its z advanced
// by the hero's last forward move) and, once within MagnetDistance.Max of the target along the
// road, closes a share of the way to it each frame; within MagnetDistance.Min it counts as
// collected. The share is drawn from MagnetLerpSpeed by a generator seeded with the object's
// index, so each object keeps its own speed from frame to frame; the draw is the one the range's
// RandomValue(seed) makes, taken from a generator of its own so that the engine's global random
// source is left alone.
//
// Pure; allocates nothing.

#include <cstdint>

#include "framework/values/ranges.h"
#include "platform/math/vector3.h"

namespace Game::Services {

struct MagnetPull {
    /// Where the object goes; its position unchanged when it is out of reach.
    Platform::Vector3 Position;
    /// Within MagnetDistance.Max: the object moves to Position.
    bool Moved = false;
    /// Within MagnetDistance.Min: the object is taken.
    bool Collected = false;
};

/// The pull of an object at `position` towards `target`, the hero having moved
/// `heroMovingDelta` forward since the last frame; `seed` is the object's index.
MagnetPull PullTowards(Platform::Vector3 position, Platform::Vector3 target, float heroMovingDelta,
                       const Plugins::Tavix::DataTypes::FloatRange& magnetDistance,
                       const Plugins::Tavix::DataTypes::FloatRange& magnetLerpSpeed, std::int32_t seed);

/// The share of the way the object with index `seed` covers per frame.
float MagnetLerpSpeedOf(const Plugins::Tavix::DataTypes::FloatRange& magnetLerpSpeed, std::int32_t seed);

} // namespace Game::Services
