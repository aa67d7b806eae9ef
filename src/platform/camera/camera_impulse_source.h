#pragma once
// Raises camera impulses (shakes) for the virtual cameras of its scene manager that carry a
// CameraImpulseListener.

#include <cstdint>

#include "platform/camera/camera_impulse.h"
#include "platform/camera/camera_registry.h"
#include "platform/math/vector3.h"
#include "platform/random.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Platform {

class CameraImpulseSource : public Cloneable<CameraImpulseSource> {
public:
    static constexpr std::uint32_t DefaultSeed = 1;

    ImpulseDefinition definition;
    /// The velocity of an impulse of force 1: its direction picks the axes the camera shakes on.
    Vector3 defaultVelocity = Vector3::down();

    /// Raises an impulse of `force` × defaultVelocity. A disabled source raises nothing.
    void GenerateImpulse(float force = 1.0f) { GenerateImpulseWithVelocity(defaultVelocity * force); }
    void GenerateImpulseWithVelocity(Vector3 velocity);

    std::uint32_t seed() const { return _seed; }
    /// Restarts the noise sequence: the impulses raised from now on repeat those raised after
    /// the last restart with the same seed.
    void SetSeed(std::uint32_t seed);

    /// Reads the template fields (listed in camera_components.h).
    static void LoadFields(CameraImpulseSource& source, FieldReader& fields);

private:
    std::uint32_t _seed = DefaultSeed;
    Random _random{DefaultSeed};
    CameraRigLink _rig;
};

} // namespace Platform
