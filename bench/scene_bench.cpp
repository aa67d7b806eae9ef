// The per-frame walk of the scene manager against a plain loop of virtual calls over the same
// number of objects, and the heap allocations of a steady frame (expected: none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace {
std::atomic<long> allocationCount{0};
}

// The replacement pairs malloc with free on purpose; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
    const long before = allocationCount;
    for (auto _ : state) manager.Update();
    state.counters["allocs/frame"] = static_cast<double>(allocationCount - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
}

void SceneFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Platform::SceneManager manager;
    Platform::Scene& scene = manager.CreateScene("Bench");
    for (int i = 0; i < count; ++i) scene.CreateGameObject("Spinner").AddComponent<Spinner>();
    manager.StartPending();
    const long before = allocationCount;
    for (auto _ : state) {
        manager.StartPending();
        manager.FixedUpdate();
        manager.Update();
        manager.LateUpdate();
        manager.EndOfFrame();
    }
    state.counters["allocs/frame"] = static_cast<double>(allocationCount - before) / static_cast<double>(state.iterations());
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
