/*
 * Works out one magnet step for one object and keeps nothing between calls, so the caller has to
 * apply the returned position and collected flag itself.
 */
#include "game/finale/rage/magnet_pull.h"

#include <cmath>

#include "platform/random.h"

namespace Game::Services {

float MagnetLerpSpeedOf(const Plugins::Tavix::DataTypes::FloatRange& magnetLerpSpeed, std::int32_t seed) {
    Platform::Random random(static_cast<std::uint64_t>(seed));
    return random.NextFloat(magnetLerpSpeed.Min, magnetLerpSpeed.Max);
}

MagnetPull PullTowards(Platform::Vector3 position, Platform::Vector3 target, float heroMovingDelta,
                       const Plugins::Tavix::DataTypes::FloatRange& magnetDistance,
                       const Plugins::Tavix::DataTypes::FloatRange& magnetLerpSpeed, std::int32_t seed) {
    Platform::Vector3 riding = position;
    riding.z += heroMovingDelta;
    // Only z counts, on either side of the target: z 10 advanced by 0.5 towards 12 gives 1.5,
    // whatever the sideways gap.
    const float distance = std::fabs(riding.z - target.z);
    MagnetPull pull{position, false, false};
    if (distance <= magnetDistance.Max) {
        pull.Position = Platform::Vector3::Lerp(riding, target, MagnetLerpSpeedOf(magnetLerpSpeed, seed));
        pull.Moved = true;
    }
    pull.Collected = distance <= magnetDistance.Min;
    return pull;
}

} // namespace Game::Services
