#pragma once
// Bullet takes its memory through the frame pool (sequences/detail/frame_pool.h): the blocks it
// frees and takes again in play (broadphase proxies and tree nodes of volumes switched on and
// off, contact manifolds' arrays, the step's scratch lists) come back from the pool's lists, so
// steady play takes nothing from the heap for them, and what Bullet does take from the heap goes
// through the global operator new, where the counting allocator of the tests sees it.
//
// Installed before main, when the platform's physics is linked: no Bullet block exists yet, so
// every block Bullet frees is one it took here. A program that routes Bullet's memory elsewhere
// (btAlignedAllocSetCustom) must do so before it creates any Bullet object, as the physics
// benchmark does.

namespace Platform::Detail {

/// True once Bullet's allocator is the pool's (always, once static initialisation is done).
bool BulletUsesFramePool();

} // namespace Platform::Detail
