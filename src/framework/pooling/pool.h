#pragma once
// The one pool of plain reusable objects of type T (T derives from PoolItem and has a public
// parameterless constructor). Create() hands out a parked item, most recently parked first, or
// makes a new one; disposing an item parks it again.
//
// The pool owns every item it has made: Create() lends a reference that stays valid for the
// life of the process, live or parked. An item that is never disposed is simply never reused.
// Main thread only.

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

#include "framework/pooling/pool_item.h"

namespace Tavix::Pooling {

template <class T>
class Pool {
    static_assert(std::derived_from<T, PoolItem>, "Pool<T>: T must derive from Tavix::Pooling::PoolItem");
    static_assert(std::default_initializable<T>,
                  "Pool<T>: T must have a public parameterless constructor for the pool to make it");

public:
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// The pool of T, made on first use.
    static Pool& Instance() {
        static Pool _instance;
        return _instance;
    }

    /// A parked item if there is one, else a new one; either way live (isDisposed false).
    static T& Create() {
        Pool& pool = Instance();
        if (pool._pool.empty()) return pool.Make();
        T* item = pool._pool.back();
        pool._pool.pop_back();
        item->_isDisposed = false;
        return *item;
    }

    /// Makes new items and parks them until the pool holds `amount` parked items.
    static void Fill(int amount) {
        Pool& pool = Instance();
        while (static_cast<int>(pool._pool.size()) < amount) {
            T& item = pool.Make();
            item._isDisposed = true;
            pool._pool.push_back(&item);
        }
    }

    /// Items waiting to be handed out.
    std::size_t ParkedCount() const { return _pool.size(); }
    /// The id the next new item will get; ids count up from 0.
    float id() const { return _id; }

private:
    Pool() = default;

    T& Make() {
        T& item = *_items.emplace_back(std::make_unique<T>());
        item.Instantiate(&Park, _id);
        _id += 1.0f;
        return item;
    }

    static void Park(PoolItem& item) { Instance()._pool.push_back(static_cast<T*>(&item)); }

    std::vector<std::unique_ptr<T>> _items;  // every item made, live or parked
    std::vector<T*> _pool;                   // parked items; the last is handed out first
    float _id = 0.0f;
};

} // namespace Tavix::Pooling
