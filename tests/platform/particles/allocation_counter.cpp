/*
 * Replaces global operator new and delete so that heap use can be counted per thread. The forms of
 * new here go through Allocate or AllocateAligned, which raise a thread-local tally before asking
 * the C heap for memory, and the forms of delete hand it back with free. An AllocationCounter
 * notes the tally when it is built, and Count subtracts that from the present one.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

// Frees leave this alone, so a difference between two readings is allocations made, not blocks
// still held.
thread_local std::size_t allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here, so an empty request asks for
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment: 33 bytes at alignment 32 become (33 + 31) /
    // 32 * 32 = 64.
    std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Allocate throws on failure, and an exception leaving a noexcept function would end the
    // program, so it becomes null here.
    try {
        return Allocate(size);
    } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) { return nullptr; }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace TestSupport {

AllocationCounter::AllocationCounter() : _start(allocations) {}
AllocationCounter::~AllocationCounter() = default;
std::size_t AllocationCounter::Count() const { return allocations - _start; }

} // namespace TestSupport
