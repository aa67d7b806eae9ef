#pragma once
// What the renderer draws for one live particle: a camera-facing quad.

#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace Platform {

struct ParticleInstance {
    Vector3 position;      // world space
    float size = 0.0f;     // world units, full width of the quad
    float rotation = 0.0f; // degrees about the view axis
    Color color;
};

} // namespace Platform
