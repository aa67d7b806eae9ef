#pragma once
// Counts the heap allocations of a whole benchmark program, so a benchmark can report that its
// measured work allocates nothing. Linking this library replaces every replaceable form of the
// global operator new and delete; each new is counted and paired with its own delete.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace BenchSupport {

/// Allocations made by any thread since the program started.
std::size_t AllocationCount();

/// Allocations made while the object has lived (by any thread).
class AllocationScope {
public:
    AllocationScope() : _start(AllocationCount()) {}
    std::size_t Count() const { return AllocationCount() - _start; }

private:
    std::size_t _start;
};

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
