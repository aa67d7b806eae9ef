// Resolving a cached singleton through the container, beside a plain hash-map lookup by type,
// in one run. A counting global operator new shows that a cached resolution allocates nothing.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "framework/core/di_container.h"
#include "framework/core/mvc_container.h"

namespace {

std::atomic<std::size_t> allocationCount{0};

} // namespace

// GCC sees the replaced operators' malloc and free through inlining and reports a mismatch that
// is not there: both sides of every pair below are these functions.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

// About as many bindings as the gameplay context makes.
constexpr int BoundServiceCount = 64;
constexpr int ResolvedService = BoundServiceCount / 2;

struct PublishedModel {
    int level = 1;
};

template <int Index>
struct Service {
    int value = Index;
};

template <class Container, int... Index>
void BindServices(Container& container, std::integer_sequence<int, Index...>) {
    (container.template Bind<Service<Index>>(), ...);
}

template <int... Index>
void FillBaseline(std::unordered_map<std::type_index, void*>& table,
                  std::integer_sequence<int, Index...>) {
    static std::tuple<Service<Index>...> objects;
    (table.emplace(typeid(Service<Index>), &std::get<Service<Index>>(objects)), ...);
}

void ReportAllocations(benchmark::State& state, std::size_t before) {
    const auto allocations = static_cast<double>(allocationCount.load() - before);
    state.counters["allocations_per_resolve"] =
        benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

template <class Container>
void ResolveCachedSingleton(benchmark::State& state, Container& container) {
    BindServices(container, std::make_integer_sequence<int, BoundServiceCount>{});
    container.Initialize();
    container.template GetInstance<Service<ResolvedService>>();
    const std::size_t before = allocationCount.load();
    for (auto _ : state) {
        auto& service = container.template GetInstance<Service<ResolvedService>>();
        benchmark::DoNotOptimize(&service);
    }
    ReportAllocations(state, before);
}

void BM_BaselineTypeMapLookup(benchmark::State& state) {
    std::unordered_map<std::type_index, void*> table;
    FillBaseline(table, std::make_integer_sequence<int, BoundServiceCount>{});
    const std::size_t before = allocationCount.load();
    for (auto _ : state) {
        void* service = table.find(typeid(Service<ResolvedService>))->second;
        benchmark::DoNotOptimize(service);
    }
    ReportAllocations(state, before);
}

void BM_DIContainerGetInstance(benchmark::State& state) {
    Tavix::Dependency::DIContainer container;
    ResolveCachedSingleton(state, container);
}

void BM_MvcContainerGetInstance(benchmark::State& state) {
    Tavix::Essence::MvcContainer container;
    ResolveCachedSingleton(state, container);
}

// Another context has published a binding, so every request also consults the shared registry.
void BM_MvcContainerGetInstanceWithCrossContextEntries(benchmark::State& state) {
    Tavix::Essence::MvcContainer publisher;
    publisher.Bind<PublishedModel>().CrossContext();
    publisher.Initialize();
    Tavix::Essence::MvcContainer container;
    ResolveCachedSingleton(state, container);
}

} // namespace

BENCHMARK(BM_BaselineTypeMapLookup);
BENCHMARK(BM_DIContainerGetInstance);
BENCHMARK(BM_MvcContainerGetInstance);
BENCHMARK(BM_MvcContainerGetInstanceWithCrossContextEntries);

BENCHMARK_MAIN();
