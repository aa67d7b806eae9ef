#pragma once
// Counts the blocks Bullet takes through its own aligned allocator, which the counting global
// operator new does not see. Only benchmarks that link Bullet include this; CountBulletAllocations
// must run before any Bullet object exists, so that every block goes through the counter.

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>

namespace BenchSupport {

namespace Detail {

inline std::atomic<std::size_t> bulletAllocations{0};

inline void* CountedBulletAlloc(std::size_t size) {
    ++bulletAllocations;
    return std::malloc(size);
}

inline void CountedBulletFree(void* block) { std::free(block); }

} // namespace Detail

/// Routes Bullet's allocations through the counter.
inline void CountBulletAllocations() { btAlignedAllocSetCustom(Detail::CountedBulletAlloc, Detail::CountedBulletFree); }

/// Blocks Bullet took since CountBulletAllocations.
inline std::size_t BulletAllocationCount() { return Detail::bulletAllocations.load(); }

} // namespace BenchSupport
