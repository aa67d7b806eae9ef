/*
 * Hands the raw total to the library as a counter it divides by the iterations.
 */
#include "support/allocation_counter.h"

namespace BenchSupport {

void ReportPerIteration(benchmark::State& state, const std::string& name, std::size_t allocations) {
    state.counters[name] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

} // namespace BenchSupport
