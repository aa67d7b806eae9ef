#pragma once
// Frame-rate independent damping of camera motion: a damped quantity closes the same share of
// its distance to the goal per second whatever the frame rate.

namespace Platform::CameraDamping {

/// What remains of a step after its damping time has passed.
inline constexpr float Residual = 0.01f;

/// The part of `distance` to cover in a step of `deltaTime` seconds, so that `dampTime` seconds
/// cover all but Residual of it. A damp time <= 0 covers everything; a step <= 0 covers nothing.
float Damp(float distance, float dampTime, float deltaTime);

} // namespace Platform::CameraDamping
