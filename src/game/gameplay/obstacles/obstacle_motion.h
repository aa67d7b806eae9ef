#pragma once
// The shape of an obstacle's motion over one cycle. A cycle position t runs over [0, 1) as the
// hero runs one cycle length towards the obstacle; the poses are pure functions of t.

namespace Game::Views::Gameplay::ObstacleMotion {

/// 0 -> 1 -> 0 over one cycle: 2t for t < 0.5, 1 - 2 (t mod 0.5) from there on.
constexpr float Triangle(float t) {
    constexpr float Half = 0.5f;
    if (t < Half) return 2.0f * t;
    float rest = t;
    while (rest >= Half) rest -= Half;
    return 1.0f - 2.0f * rest;
}

/// a + (b - a) t, t unclamped (the triangle wave keeps it in [0, 1]).
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

/// Degrees in one full turn.
inline constexpr float FullTurn = 360.0f;

} // namespace Game::Views::Gameplay::ObstacleMotion
