#pragma once
// The components an engine service drives (colliders, animators), in the order they joined.
// Members may join and leave while the list is walked: a walk visits the members that were in
// the list when it began and are still in it; a member that leaves leaves a hole, closed when no
// walk runs (or, between walks, once holes are half the list). Each member keeps its place in a
// ServiceSlot, so leaving costs no search, and the storage is reused: steady frames allocate
// nothing.

#include <cstddef>
#include <limits>
#include <vector>

namespace Platform {

/// A member's place in its service list. Copies of a component do not inherit it.
class ServiceSlot {
public:
    ServiceSlot() = default;
    ServiceSlot(const ServiceSlot&) {}
    ServiceSlot& operator=(const ServiceSlot&) { return *this; }

    bool IsListed() const { return _index != Unlisted; }
    /// Where the member stands in its list: members that joined earlier stand before it.
    std::size_t position() const { return _index; }

private:
    template <class T, ServiceSlot T::*Slot>
    friend class ServiceList;
    static constexpr std::size_t Unlisted = std::numeric_limits<std::size_t>::max();
    std::size_t _index = Unlisted;
};

template <class T, ServiceSlot T::*Slot>
class ServiceList {
public:
    /// Appends a member; one already listed stays where it is.
    void Add(T& member) {
        ServiceSlot& slot = member.*Slot;
        if (slot.IsListed()) return;
        slot._index = _items.size();
        _items.push_back(&member);
        ++_count;
    }
    void Remove(T& member) {
        ServiceSlot& slot = member.*Slot;
        if (!slot.IsListed()) return;
        _items[slot._index] = nullptr;
        slot._index = ServiceSlot::Unlisted;
        --_count;
        if (_walking == 0 && (_items.size() - _count) * 2 > _items.size()) Compact();
    }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }

    /// Calls fn(member) for each member listed when the walk began and still listed, in order.
    template <class Fn>
    void Walk(Fn&& fn) {
        ++_walking;
        const std::size_t end = _items.size();
        for (std::size_t i = 0; i < end; ++i)
            if (T* member = _items[i]) fn(*member);
        if (--_walking == 0) Compact();
    }

private:
    void Compact() {
        if (_items.size() == _count) return;
        std::size_t kept = 0;
        for (T* member : _items) {
            if (!member) continue;
            (member->*Slot)._index = kept;
            _items[kept++] = member;
        }
        _items.resize(kept);
    }

    std::vector<T*> _items;
    std::size_t _count = 0;
    int _walking = 0;
};

} // namespace Platform
