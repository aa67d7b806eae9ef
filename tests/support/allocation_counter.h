#pragma once
// Counts the heap allocations of the whole test binary, so a test can show that a stretch of
// frames allocates nothing. Every replaceable form of operator new is counted and paired with
// its own operator delete, so sanitizers see matching calls.

#include <cstddef>
#include <string>

namespace TestSupport {

/// Allocations made by any thread since the binary started.
std::size_t AllocationCount();

/// Allocations made while the object has lived (by any thread).
class AllocationScope {
public:
    AllocationScope() : _start(AllocationCount()) {}
    std::size_t Count() const { return AllocationCount() - _start; }

private:
    std::size_t _start;
};

/// While it lives, keeps the call stacks of the first MaxStacks allocations made (by any
/// thread), so that a test which expects none can say where they came from. One at a time.
class AllocationTrace {
public:
    static constexpr std::size_t MaxStacks = 64;
    static constexpr std::size_t MaxFrames = 24;

    AllocationTrace();
    ~AllocationTrace();
    AllocationTrace(const AllocationTrace&) = delete;
    AllocationTrace& operator=(const AllocationTrace&) = delete;

    /// Allocations seen while tracing (also those past MaxStacks).
    std::size_t Count() const;
    /// Stops keeping stacks (later allocations are still counted by AllocationScope).
    void Stop();
    /// Each kept allocation's size and call stack, symbolized, innermost call first.
    std::string Describe() const;
};

} // namespace TestSupport
