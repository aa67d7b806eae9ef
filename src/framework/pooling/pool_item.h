#pragma once
// A plain object that is reused through its type's pool (Pool<T>) instead of being destroyed:
// Dispose() resets it and parks it, Pool<T>::Create() hands it out again. An item alternates
// between live (isDisposed false) and parked (isDisposed true); disposing a parked item again
// does nothing, so an item is never parked twice.

namespace Tavix::Pooling {

template <class T>
class Pool;

class PoolItem {
public:
    virtual ~PoolItem() = default;
    PoolItem(const PoolItem&) = delete;
    PoolItem& operator=(const PoolItem&) = delete;

    /// Marks the item disposed, counts the disposal, runs OnDisposed and parks the item in the
    /// pool that made it (an item made outside a pool is only reset). Ignored while disposed.
    void Dispose();

    /// True from Dispose until the pool hands the item out again.
    bool isDisposed() const { return _isDisposed; }
    /// The id its pool gave it when it was made; a reused item keeps it.
    float instanceID() const { return _instanceID; }
    /// How many times the item has been disposed.
    float disposeCounter() const { return _disposeCounter; }

protected:
    PoolItem() = default;

    /// Resets the item's own state before it is parked. Overrides call their base's.
    virtual void OnDisposed() {}

private:
    template <class T>
    friend class Pool;
    using DisposeAction = void (*)(PoolItem& item);

    /// Set up by the pool that made the item.
    void Instantiate(DisposeAction disposeAction, float id);

    bool _isDisposed = false;
    float _instanceID = 0.0f;
    float _disposeCounter = 0.0f;
    DisposeAction _disposeAction = nullptr;
};

} // namespace Tavix::Pooling
