#pragma once
// The engine's demo: every primitive, a crowd of running stick figures (Animator + RigRenderer,
// drawn instanced), a brick wall knocked over by a ball (physics), looping particles, distance
// fog, and a UI panel whose button throws another ball and whose bar fills with the share of
// bricks that fell. `runner --demo` opens it; the demo benchmark measures it.

#include <cstdint>

namespace Platform {

class Host;
class Scene;

struct DemoSettings {
    static constexpr int DefaultCrowdSize = 300;
    static constexpr int DefaultBrickCount = 300;

    int crowdSize = DefaultCrowdSize;
    int brickCount = DefaultBrickCount;
    /// Draw the UI panel.
    bool panel = true;
};

/// What the demo made, for tests and the benchmark.
struct DemoScene {
    Scene* scene = nullptr;
    int figures = 0;
    int bricks = 0;
};

/// Builds the demo into a new scene of the host's engine and makes it the active scene.
DemoScene BuildDemoScene(Host& host, const DemoSettings& settings = {});

} // namespace Platform
