// The per-frame walk of the scene manager against a plain loop of virtual calls over the same
// number of objects, and the heap allocations of a steady frame (expected: none).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "support/allocation_counter.h"

namespace {

struct Spinner : Platform::Cloneable<Spinner> {
    void Update() override { angle += 1.0f; }
    float angle = 0.0f;
};

// Overrides nothing per frame, like most renderer and collider components.
struct Holder : Platform::Cloneable<Holder> {};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
    void Update() override { angle += 1.0f; }
    float angle = 0.0f;
};

void SceneUpdate(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Platform::SceneManager manager;
    Platform::Scene& scene = manager.CreateScene("Bench");
    for (int i = 0; i < count; ++i) {
        Platform::GameObject& object = scene.CreateGameObject("Spinner");
        object.AddComponent<Spinner>();
        object.AddComponent<Holder>();
    }
    manager.StartPending();
    manager.Update();
    const BenchSupport::AllocationScope allocations;
    for (auto _ : state) manager.Update();
    BenchSupport::ReportPerIteration(state, "allocs/frame", allocations.Count());
    state.SetItemsProcessed(state.iterations() * count);
}

void SceneFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Platform::SceneManager manager;
    Platform::Scene& scene = manager.CreateScene("Bench");
    for (int i = 0; i < count; ++i) scene.CreateGameObject("Spinner").AddComponent<Spinner>();
    manager.StartPending();
    const BenchSupport::AllocationScope allocations;
    for (auto _ : state) {
        manager.StartPending();
        manager.FixedUpdate();
        manager.Update();
        manager.LateUpdate();
        manager.EndOfFrame();
    }
    BenchSupport::ReportPerIteration(state, "allocs/frame", allocations.Count());
    state.SetItemsProcessed(state.iterations() * count);
}

// `spacing` bytes are allocated between the objects, as scene objects and their other
// components sit between the components of one walk.
void PlainLoop(benchmark::State& state, std::size_t spacing) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PlainBase>> items;
    std::vector<std::unique_ptr<char[]>> between;
    for (int i = 0; i < count; ++i) {
        items.push_back(std::make_unique<PlainSpinner>());
        if (spacing > 0) between.push_back(std::make_unique<char[]>(spacing));
    }
    for (auto _ : state) {
        for (const auto& item : items) item->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void PlainVirtualLoop(benchmark::State& state) { PlainLoop(state, 0); }
void PlainVirtualLoopSpacedLikeScene(benchmark::State& state) {
    PlainLoop(state, sizeof(Platform::GameObject) + sizeof(Holder));
}

constexpr int ComponentCount = 1000;

} // namespace

BENCHMARK(PlainVirtualLoop)->Arg(ComponentCount);
BENCHMARK(PlainVirtualLoopSpacedLikeScene)->Arg(ComponentCount);
BENCHMARK(SceneUpdate)->Arg(ComponentCount);
BENCHMARK(SceneFrame)->Arg(ComponentCount);

BENCHMARK_MAIN();
