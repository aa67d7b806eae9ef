#pragma once
// Recycles the memory of coroutine frames and sequence records, and Bullet's blocks
// (physics/bullet_allocator.h). A freed block goes onto the free list of its size class
// (multiples of Granularity up to MaxPooledSize) and the next request of that class takes it
// back, so starting timed sequences in steady play allocates nothing once the lists hold what
// play needs at once; larger blocks come from the heap each time. One pool
// per thread, since frames are made and freed on the thread that runs them; a block freed on
// another thread joins that thread's lists. Under AddressSanitizer a parked block is poisoned,
// so a use of a freed frame is still caught.

#include <cstddef>
#include <new>

namespace Platform::Detail {

class FramePool {
public:
    static constexpr std::size_t Granularity = 64;
    static constexpr std::size_t MaxPooledSize = 4096;
    /// Blocks a request takes from the heap when its class's list is empty: the one asked for
    /// and spares parked on the list, so that play which later runs a few more sequences of one
    /// size at once than it ever has still finds their frames there.
    static constexpr std::size_t GrowthBlocks = 4;

    /// A block of at least `size` bytes, aligned for any scalar type.
    static void* Allocate(std::size_t size);
    /// Gives back a block from Allocate(size), with the same size.
    static void Release(void* block, std::size_t size) noexcept;
    /// Parks blocks on this thread's lists until each size class holds twice the most of its
    /// blocks that were ever in use at once, so that play holding more blocks of one size at
    /// once than any before (up to twice as many) finds them there. For moments when allocating
    /// is fine, such as a level's load; a class that holds that many already is left.
    static void ReserveHeadroom();
    /// Blocks parked on this thread's lists (for tests).
    static std::size_t ParkedBlocks() noexcept;
};

/// A standard allocator over the frame pool, for the shared records of sequences.
template <class T>
struct FramePoolAllocator {
    using value_type = T;

    FramePoolAllocator() noexcept = default;
    template <class U>
    FramePoolAllocator(const FramePoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(FramePool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { FramePool::Release(block, count * sizeof(T)); }

    template <class U>
    friend bool operator==(const FramePoolAllocator&, const FramePoolAllocator<U>&) noexcept {
        return true;
    }
};

} // namespace Platform::Detail
