#pragma once

#include "platform/math/vector3.h"
#include "platform/particles/particle_effect_data.h"
#include "platform/random.h"

namespace Platform {

struct EmissionPoint {
    Vector3 position;  // emitter space
    Vector3 direction; // emitter space, unit length
};

/// A birth place and start direction for one particle. The number of draws depends only on
/// the shape's type, so a seed replays the same sequence.
EmissionPoint SampleEmissionShape(const EmissionShape& shape, Random& random);

} // namespace Platform
