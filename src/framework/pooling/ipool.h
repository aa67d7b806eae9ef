#pragma once
// The shape of an untyped pool: the last instance id it gave and a way to park an item in it.
// Pool<T> is typed and does not implement it; it is the seam for a pool chosen at run time.

#include "framework/pooling/pool_item.h"

namespace Tavix::Pooling {

class IPool {
public:
    virtual ~IPool() = default;

    /// The instance id the pool gave last.
    virtual float lastID() const = 0;
    /// Sets where the pool's instance ids continue from.
    virtual void SetLastID(float id) = 0;
    /// Parks an item in the pool, to be handed out again.
    virtual void Add(PoolItem& obj) = 0;
};

} // namespace Tavix::Pooling
