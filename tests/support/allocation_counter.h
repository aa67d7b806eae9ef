#pragma once
// Counts the heap allocations of the whole test binary, so a test can show that a stretch of
// frames allocates nothing. Every replaceable form of operator new is counted and paired with
// its own operator delete, so sanitizers see matching calls.

#include <cstddef>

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

} // namespace TestSupport
