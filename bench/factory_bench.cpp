// Clearing and rebuilding a level's objects: a Factory handing parked copies out again against
// making fresh copies of the template and destroying them, for the same template (an object with
// two children and a component on each), with the heap allocations of one rebuild.

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "framework/pooling/factory.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"



namespace {

// Compares two ways of emptying and refilling a level with copies of one template object. Level
// builds the template in the manager's template scene and a road that serves as parent for the
// copies. Each iteration makes all copies and then removes them again, either by Instantiate and
// DestroyImmediate or by Create and Dispose on a Factory filled before timing starts.
struct MobView : Platform::Cloneable<MobView> {
    float speed = 1.0f;
};
struct Marker : Platform::Cloneable<Marker> {};

// Member order matters: scene is made by manager and road by scene, so each must be initialised
// after the one it comes from.
struct Level {
    Platform::SceneManager manager;
    Platform::Scene& scene = manager.CreateScene("Level");
    Platform::GameObject& road = scene.CreateGameObject("Road");
    MobView* prefab = nullptr;

    Level() {
        Platform::GameObject& mob = manager.templateScene().CreateGameObject("Mob");
        prefab = &mob.AddComponent<MobView>();
        mob.CreateChild("Body").AddComponent<Marker>();
        mob.CreateChild("Crown").AddComponent<Marker>();
    }
};

void InstantiateAndDestroy(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Level level;
    std::vector<MobView*> live;
    // Reserved up front, and clear keeps the capacity, so the list itself adds no allocations to
    // the count.
    live.reserve(count);
    long allocations = 0;
    for (auto _ : state) {
        const long before = static_cast<long>(BenchSupport::AllocationCount());
        for (std::size_t i = 0; i < count; ++i)
            live.push_back(&Platform::Instantiate(*level.prefab, &level.road.transform()));
        for (MobView* mob : live) Platform::DestroyImmediate(mob->gameObject());
        live.clear();
        // Overwritten each time, so the counter shows the last rebuild and not an average.
        allocations = static_cast<long>(BenchSupport::AllocationCount()) - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

void FactoryCreateAndDispose(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Level level;
    Tavix::Essence::Factory<MobView> factory(level.scene, *level.prefab, "Mob");
    factory.Fill(static_cast<int>(count));
    std::vector<MobView*> live;
    live.reserve(count);
    long allocations = 0;
    for (auto _ : state) {
        const long before = static_cast<long>(BenchSupport::AllocationCount());
        for (std::size_t i = 0; i < count; ++i) live.push_back(&factory.Create(&level.road.transform()));
        // The loop does not clear live itself, so starting the next rebuild with an empty list
        // depends on Dispose emptying it.
        factory.Dispose(live);
        allocations = static_cast<long>(BenchSupport::AllocationCount()) - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

} // namespace

BENCHMARK(InstantiateAndDestroy)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(FactoryCreateAndDispose)->Arg(300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
