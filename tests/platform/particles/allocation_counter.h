#pragma once
// Counts heap allocations made through operator new on this thread while a counter lives.
// The replaced global operators (allocation_counter.cpp) only count; they allocate as usual.

#include <cstddef>

namespace TestSupport {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    /// Allocations on this thread since the counter was made.
    std::size_t Count() const;

private:
    std::size_t _start;
};

} // namespace TestSupport
