/*
 * Keeps freed blocks in per-thread linked lists, one for each size class, and serves requests from
 * them before turning to the heap. Allocate pops a block or grows the class, and Release pushes it
 * back, while both keep the use counts from which ReserveHeadroom works out how many blocks to
 * add. All of this state is thread-local, so no locks are taken. When the thread ends, its parked
 * blocks are freed and the lists are closed, after which blocks go directly to and from the heap.
 */
#include "platform/sequences/detail/frame_pool.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define RUNNER_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define RUNNER_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define RUNNER_POISON(block, size) ((void)(block), (void)(size))
#define RUNNER_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace Platform::Detail {

namespace {

// 4096 / 64 gives 64 classes, holding blocks of 64, 128 and so on up to 4096 bytes.
constexpr std::size_t ClassCount = FramePool::MaxPooledSize / FramePool::Granularity;

// The link is written into the parked block's own memory, so the lists need no storage of their
// own; the smallest class has ample room for a pointer.
struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so it can still be read after the thread's cleanup has run (frames
// freed by later destructors then go straight back to the heap).
struct Lists {
    std::array<FreeBlock*, ClassCount> heads;
    // By class: blocks handed out and not given back, the most of them at once, blocks parked.
    std::array<std::size_t, ClassCount> inUse;
    std::array<std::size_t, ClassCount> peakInUse;
    std::array<std::size_t, ClassCount> parkedInClass;
    std::size_t parked;
    bool closed;
};
thread_local Lists lists{};

// Rounds up to a class index: sizes 1 to 64 give 0, 65 gives 1 and 4096 gives 63. A size of 0
// would wrap below zero, which is why callers raise it to 1 first.
std::size_t ClassOf(std::size_t size) { return (size + FramePool::Granularity - 1) / FramePool::Granularity - 1; }
std::size_t ClassSize(std::size_t sizeClass) { return (sizeClass + 1) * FramePool::Granularity; }

struct Cleanup {
    ~Cleanup() {
        // Set before the lists are emptied and never reset, so that a later Release does not park
        // a block that nothing would free.
        lists.closed = true;
        for (std::size_t sizeClass = 0; sizeClass < ClassCount; ++sizeClass) {
            while (FreeBlock* block = lists.heads[sizeClass]) {
                // The link lies inside the poisoned block, so it must be unpoisoned before `next`
                // is read.
                RUNNER_UNPOISON(block, ClassSize(sizeClass));
                lists.heads[sizeClass] = block->next;
                ::operator delete(block, ClassSize(sizeClass));
            }
            lists.parkedInClass[sizeClass] = 0;
        }
        lists.parked = 0;
    }
};

// Frees this thread's parked blocks when the thread ends.
void EnsureCleanup() {
    // The first pass constructs the object and so registers its destructor for the thread's end;
    // later passes do nothing. It must run before a thread parks its first block.
    thread_local Cleanup cleanup;
    (void)cleanup;
}

} // namespace

namespace {

void Park(void* block, std::size_t sizeClass) {
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.heads[sizeClass];
    lists.heads[sizeClass] = freed;
    ++lists.parked;
    ++lists.parkedInClass[sizeClass];
    // Comes last, since the link above is written into the same memory.
    RUNNER_POISON(block, ClassSize(sizeClass));
}

void* HandOut(void* block, std::size_t sizeClass) {
    const std::size_t inUse = ++lists.inUse[sizeClass];
    if (inUse > lists.peakInUse[sizeClass]) lists.peakInUse[sizeClass] = inUse;
    return block;
}

} // namespace

void* FramePool::Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > MaxPooledSize) return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    if (FreeBlock* block = lists.heads[sizeClass]) {
        RUNNER_UNPOISON(block, ClassSize(sizeClass));
        lists.heads[sizeClass] = block->next;
        --lists.parked;
        --lists.parkedInClass[sizeClass];
        return HandOut(block, sizeClass);
    }
    EnsureCleanup();
    // Starts at 1 because the requested block is the fourth: three are parked here and the one
    // allocated below is handed out. A closed list takes no spares.
    for (std::size_t spare = 1; spare < GrowthBlocks && !lists.closed; ++spare)
        Park(::operator new(ClassSize(sizeClass)), sizeClass);
    return HandOut(::operator new(ClassSize(sizeClass)), sizeClass);
}

void FramePool::ReserveHeadroom() {
    if (lists.closed) return;
    EnsureCleanup();
    for (std::size_t sizeClass = 0; sizeClass < ClassCount; ++sizeClass) {
        // With a peak of 5, 2 blocks in use and 3 parked, 10 are wanted and 5 held, so 5 more are
        // parked. A class never used has a peak of 0 and gets none.
        const std::size_t wanted = 2 * lists.peakInUse[sizeClass];
        for (std::size_t held = lists.inUse[sizeClass] + lists.parkedInClass[sizeClass]; held < wanted; ++held)
            Park(::operator new(ClassSize(sizeClass)), sizeClass);
    }
}

void FramePool::Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size == 0) size = 1;
    // The same test as in Allocate, so a large block returns to the heap it came from; a size
    // differing from the one requested could put a block on the wrong list.
    if (size > MaxPooledSize) {
        ::operator delete(block, size);
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    // A block made on another thread may leave this one's count short: it stays at zero.
    if (lists.inUse[sizeClass] > 0) --lists.inUse[sizeClass];
    // The heap gets the rounded class size, not the caller's, because that is the size Allocate
    // asked it for.
    if (lists.closed) {
        ::operator delete(block, ClassSize(sizeClass));
        return;
    }
    EnsureCleanup();
    Park(block, sizeClass);
}

std::size_t FramePool::ParkedBlocks() noexcept { return lists.parked; }

} // namespace Platform::Detail
