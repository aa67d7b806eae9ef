#pragma once
// Counts the heap allocations of a whole benchmark program, so a benchmark can report that its
// measured work allocates nothing. The counting replacement of the global operator new and
// delete is the tests' own (tests/support/allocation_counter.cpp), compiled into this library
// too; linking it replaces every replaceable form, each new paired with its own delete.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

// By path, since both trees name their helpers "support/...".
#include "../../tests/support/allocation_counter.h"

namespace BenchSupport {

using TestSupport::AllocationCount;
using TestSupport::AllocationScope;

/// Sums the allocations made inside the work it is handed, leaving out whatever runs between.
class AllocationTally {
public:
    /// Runs `work` and adds the allocations it made.
    template <class Work>
    void Measure(Work&& work) {
        AllocationScope scope;
        work();
        _count += scope.Count();
    }
    std::size_t Count() const { return _count; }

private:
    std::size_t _count = 0;
};

/// Reports `allocations` as the counter `name` of `state`, averaged over its iterations.
void ReportPerIteration(benchmark::State& state, const std::string& name, std::size_t allocations);

} // namespace BenchSupport
