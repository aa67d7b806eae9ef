/*
 * Computes one step of an exponential decay, so that splitting a step leaves the same remainder.
 */
#include "platform/camera/camera_damping.h"

#include <cmath>

namespace Platform::CameraDamping {
namespace {

const float LogResidual = std::log(Residual);

} // namespace

float Damp(float distance, float dampTime, float deltaTime) {
    if (dampTime <= 0.0f) return distance;
    if (deltaTime <= 0.0f) return 0.0f;
    // With dampTime 1, a step of 0.5 leaves 0.01^0.5 = 0.1, and a second one leaves 0.01.
    return distance * (1.0f - std::exp(LogResidual * deltaTime / dampTime));
}

} // namespace Platform::CameraDamping
