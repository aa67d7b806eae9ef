#include "platform/physics/bullet_allocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <cstring>

#include "platform/sequences/detail/frame_pool.h"

namespace Platform::Detail {

namespace {

// Each block starts with its size (Bullet's free gives none), padded so the rest stays aligned
// for any scalar type.
constexpr std::size_t Header = alignof(std::max_align_t);

void* PooledAllocate(std::size_t size) {
    auto* block = static_cast<std::byte*>(FramePool::Allocate(size + Header));
    std::memcpy(block, &size, sizeof size);
    return block + Header;
}

void PooledFree(void* memory) {
    if (memory == nullptr) return;
    std::byte* block = static_cast<std::byte*>(memory) - Header;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    FramePool::Release(block, size + Header);
}

bool Install() {
    btAlignedAllocSetCustom(PooledAllocate, PooledFree);
    return true;
}

const bool installed = Install();

} // namespace

bool BulletUsesFramePool() { return installed; }

} // namespace Platform::Detail
