// One frame of one fixed step of a level-sized scene (400 trigger volumes with a listening view
// each, the hero's kinematic body moved by a script, 0/100/300 dynamic bricks thrown forward,
// one downward ray per step) run by the Engine through scene objects and components, beside the
// same scene driven on Platform::PhysicsWorld directly. The difference is what the engine adds:
// the scene's walks, the physics syncs (moved objects found by comparing poses), the dynamic
// poses written back and the contacts routed to components. Both count heap allocations in the
// frames after a warm-up.

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/log.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/layer_mask.h"

namespace {

// Times one fixed step of a hero running through a level, driven either directly on PhysicsWorld
// or through Engine with scene objects and components. Both sides take positions and layers from
// the constants and helpers below, so changing one of these changes both scenes alike. Each builds
// its level outside the timed loop, then per iteration moves the hero, steps, casts a ray and
// ticks an AllocationCounter. The counter skips the warm-up and writes its average into the
// benchmark state when its scope ends.
constexpr std::int64_t WarmupSteps = 600;
constexpr int VolumeCount = 400;
constexpr float Step = 1.0f / 60.0f;
constexpr float HeroAdvance = 0.1f;
constexpr float LevelLength = 480.0f;
constexpr int HeroLayer = 1;
constexpr int VolumeLayer = 2;
constexpr int RoadsLayer = 8;

// Tick has to run once per iteration, because the steps it counts are also the divisor of the
// average. With 4800 iterations the average covers 4800 - 600 = 4200 steps.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : _state(state) {}
    void Tick() {
        if (++_steps == WarmupSteps) _start = BenchSupport::AllocationCount();
    }
    ~AllocationCounter() {
        const double counted = static_cast<double>(_steps - WarmupSteps);
        // A run no longer than the warm-up has no step to average over, so it reports -1 instead
        // of dividing by zero or a negative count.
        _state.counters["allocs_per_step"] = counted > 0 ? static_cast<double>(BenchSupport::AllocationCount() - _start) / counted : -1.0;
    }

private:
    benchmark::State& _state;
    std::int64_t _steps = 0;
    std::size_t _start = 0;
};

// Nine columns 0.8 apart, centred on x = 0, where the hero runs. For i = 13 the column is 13 % 9 -
// 4 = 0, so x = 0 and z = 5 + 15.6 = 20.6.
Platform::Vector3 VolumePosition(int i) {
    return {static_cast<float>((i % 9) - 4) * 0.8f, 0.5f, 5.0f + static_cast<float>(i) * 1.2f};
}
// Layers of 10 by 10 bricks. The integer divisions pick row and layer: i = 234 gives column 4, row
// 3, layer 2, so (-0.5, 1.1, 102).
Platform::Vector3 BrickPosition(int i) {
    return {static_cast<float>(i % 10) * 0.5f - 2.5f, 0.2f + static_cast<float>(i / 10 % 10) * 0.3f,
            100.0f + static_cast<float>(i / 100)};
}

std::filesystem::path Assets() {
    const char* folder = std::getenv("RUNNER_ASSETS");
    return folder ? folder : RUNNER_SOURCE_ASSETS;
}

} // namespace


namespace {

using namespace Platform;

void BM_PhysicsWorldLevelStep(benchmark::State& state) {
    PhysicsWorld world;
    BodyDesc ground;
    ground.shape = BoxShape{{10, 1, 1000}};
    ground.pose.position = {0, -0.5f, 250};
    ground.layer = RoadsLayer;
    world.CreateBody(ground);
    for (int i = 0; i < VolumeCount; ++i) {
        TriggerDesc volume;
        volume.shape = BoxShape{{0.6f, 1.0f, 0.6f}};
        volume.pose.position = VolumePosition(i);
        volume.layer = VolumeLayer;
        world.CreateTrigger(volume);
    }
    BodyDesc heroDesc;
    heroDesc.shape = CapsuleShape{0.3f, 1.6f};
    heroDesc.type = BodyType::Kinematic;
    heroDesc.layer = HeroLayer;
    heroDesc.tag = world.Tag("Hero");
    heroDesc.detectsTriggers = true;
    const BodyId hero = world.CreateBody(heroDesc);
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        BodyDesc brick;
        brick.shape = BoxShape{{0.5f, 0.3f, 0.3f}};
        brick.type = BodyType::Dynamic;
        brick.pose.position = BrickPosition(i);
        world.SetLinearVelocity(world.CreateBody(brick), {0, 2, 6});
    }
    float z = 0;
    std::size_t contacts = 0;
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            z += HeroAdvance;
            if (z > LevelLength) z = 0;
            // The move comes before Step and the events are read after it, so contacts adds up
            // what each step produced.
            world.MoveKinematic(hero, PhysicsPose{{0, 0.8f, z}, {}});
            world.Step(Step);
            contacts += world.TriggerEvents().size();
            benchmark::DoNotOptimize(world.Raycast({0, 10, z}, Vector3::down(), 20.0f, LayerBit(RoadsLayer)));
            counter.Tick();
        }
    }
    state.counters["contacts"] = static_cast<double>(contacts);
}

/// A volume's view: counts the hero's visits.
struct GateView : Cloneable<GateView>, ColliderTriggerListener {
    // The comparison adds 0 or 1, so other visitors leave the count alone. Entering and leaving
    // both count: one full pass adds two.
    void OnTriggerEnter(Collider& other) override { visits += other.gameObject().CompareTag("Hero"); }
    void OnTriggerExit(Collider& other) override { visits += other.gameObject().CompareTag("Hero"); }
    int visits = 0;
};

/// Moves the hero each fixed step and casts its ray down at the road.
struct HeroRunner : Cloneable<HeroRunner> {
    // Mirrors the loop body of the direct benchmark, but sets the transform and leaves moving the
    // body to the engine. The engine pointer is used without a check, so it must be set before the
    // first step.
    void FixedUpdate() override {
        z += HeroAdvance;
        if (z > LevelLength) z = 0;
        transform().SetPosition({0, 0.8f, z});
        hits += engine->Raycast({0, 10, z}, Vector3::down(), 20.0f, LayerMask::GetMask({"Roads"})).has_value();
    }
    Engine* engine = nullptr;
    float z = 0;
    int hits = 0;
};

void BM_EngineLevelFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine({Assets()});
    Scene& level = engine.Scenes().CreateScene("Level");
    GameObject& road = level.CreateGameObject("Road");
    road.SetLayer(RoadsLayer);
    road.transform().SetPosition({0, -0.5f, 250});
    road.AddComponent<BoxCollider>(Vector3{10, 1, 1000});
    std::vector<GateView*> gates;
    for (int i = 0; i < VolumeCount; ++i) {
        GameObject& gate = level.CreateGameObject("Gate");
        gate.SetLayer(VolumeLayer);
        gate.transform().SetPosition(VolumePosition(i));
        gate.AddComponent<BoxCollider>(Vector3{0.6f, 1.0f, 0.6f}).SetIsTrigger(true);
        // These pointers do not own the views. They are read after the last frame, while engine
        // and its scene are still alive.
        gates.push_back(&gate.AddComponent<GateView>());
    }
    GameObject& hero = level.CreateGameObject("Hero");
    hero.SetTag("Hero");
    hero.SetLayer(HeroLayer);
    hero.AddComponent<CapsuleCollider>(0.3f, 1.6f);
    auto& body = hero.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.SetDetectsTriggers(true);
    hero.AddComponent<HeroRunner>().engine = &engine;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        GameObject& brick = level.CreateGameObject("Brick");
        brick.transform().SetPosition(BrickPosition(i));
        brick.AddComponent<BoxCollider>(Vector3{0.5f, 0.3f, 0.3f});
        brick.AddComponent<Rigidbody>().SetVelocity({0, 2, 6});
    }
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            // Passing the length of one fixed step matches the single Step per iteration on the
            // direct side.
            engine.RunFrame(FrameClock::FixedStepSeconds);
            counter.Tick();
        }
    }
    int visits = 0;
    for (const GateView* gate : gates) visits += gate->visits;
    state.counters["contacts"] = visits;
}

} // namespace

// The iteration count is fixed so that both sides simulate the same steps: 4800 × 0.1 = 480 takes
// the hero along the level once.
BENCHMARK(BM_PhysicsWorldLevelStep)->ArgName("bricks")->Arg(0)->Arg(100)->Arg(300)->Iterations(4800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineLevelFrame)->ArgName("bricks")->Arg(0)->Arg(100)->Arg(300)->Iterations(4800)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
