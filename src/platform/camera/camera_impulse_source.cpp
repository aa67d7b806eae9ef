/*
 * Feeds impulses into the channel reached through the rig, with noise from the source's own
 * generator.
 */
#include "platform/camera/camera_impulse_source.h"

#include "platform/scene/game_object.h"

namespace Platform {

void CameraImpulseSource::GenerateImpulseWithVelocity(Vector3 velocity) {
    // Returning before any draw leaves the noise sequence where it was.
    if (!isActiveAndEnabled()) return;
    _rig.Join(gameObject().manager()).impulses().Raise(definition, velocity, _random);
}

void CameraImpulseSource::SetSeed(std::uint32_t seed) {
    _seed = seed;
    _random.Seed(seed);
}

} // namespace Platform
