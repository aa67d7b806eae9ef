// Resolving a cached singleton through the container, beside a plain hash-map lookup by type,
// in one run. A counting global operator new shows that a cached resolution allocates nothing.

#include <benchmark/benchmark.h>

#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "framework/core/di_container.h"
#include "framework/core/mvc_container.h"
#include "support/allocation_counter.h"

namespace {

// About as many bindings as the gameplay context makes.
constexpr int BoundServiceCount = 64;
// Resolves to 32, midway through the bound indexes 0 to 63. It must stay below BoundServiceCount,
// or the requested service would not be among those bound.
constexpr int ResolvedService = BoundServiceCount / 2;

struct PublishedModel {
    int level = 1;
};

// Each Index makes a distinct type, so one template supplies 64 separate type keys.
template <int Index>
struct Service {
    int value = Index;
};

// The comma fold binds one service per index, in ascending order: Service<0> first, Service<63>
// last.
template <class Container, int... Index>
void BindServices(Container& container, std::integer_sequence<int, Index...>) {
    (container.template Bind<Service<Index>>(), ...);
}

template <int... Index>
void FillBaseline(std::unordered_map<std::type_index, void*>& table,
                  std::integer_sequence<int, Index...>) {
    // The table keeps raw pointers into this tuple, so static storage keeps them valid after the
    // function returns.
    static std::tuple<Service<Index>...> objects;
    (table.emplace(typeid(Service<Index>), &std::get<Service<Index>>(objects)), ...);
}

void ReportAllocations(benchmark::State& state, const BenchSupport::AllocationScope& allocations) {
    BenchSupport::ReportPerIteration(state, "allocations_per_resolve", allocations.Count());
}

template <class Container>
void ResolveCachedSingleton(benchmark::State& state, Container& container) {
    BindServices(container, std::make_integer_sequence<int, BoundServiceCount>{});
    container.Initialize();
    // Resolving once before counting starts keeps any first-request work out of both the tally and
    // the timed loop.
    container.template GetInstance<Service<ResolvedService>>();
    const BenchSupport::AllocationScope allocations;
    for (auto _ : state) {
        auto& service = container.template GetInstance<Service<ResolvedService>>();
        benchmark::DoNotOptimize(&service);
    }
    ReportAllocations(state, allocations);
}

void BM_BaselineTypeMapLookup(benchmark::State& state) {
    std::unordered_map<std::type_index, void*> table;
    FillBaseline(table, std::make_integer_sequence<int, BoundServiceCount>{});
    // Opened after the table is filled, so the allocations of its nodes are not counted.
    const BenchSupport::AllocationScope allocations;
    for (auto _ : state) {
        // The iterator is dereferenced without an end check, which holds only because FillBaseline
        // has inserted index 32.
        void* service = table.find(typeid(Service<ResolvedService>))->second;
        benchmark::DoNotOptimize(service);
    }
    ReportAllocations(state, allocations);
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
    // Stays alive through the whole measurement. PublishedModel is not one of the Service types,
    // so the measured request never asks for it.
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
// Registered last: in the default registration order, the plain MvcContainer case runs before this
// one publishes its binding.
BENCHMARK(BM_MvcContainerGetInstanceWithCrossContextEntries);

BENCHMARK_MAIN();
