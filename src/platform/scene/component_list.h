#pragma once
// The components that take part in one per-frame call, in the order they joined. A member that
// leaves during a walk leaves a hole, closed once no walk is running, so a walk never skips or
// repeats a member; members that join during a walk wait for the next one. The storage is
// reused, so steady frames allocate nothing.

#include <cstddef>
#include <vector>

#include "platform/scene/component.h"

namespace Platform::SceneInternal {

class ComponentList {
public:
    /// `slotIndex` is the component's slot that records its place in this list.
    explicit ComponentList(int slotIndex) : _slotIndex(slotIndex) {}

    void Add(Component& component);
    void Remove(Component& component);
    bool empty() const { return _items.size() == _holes; }

    /// Calls fn for each member that was in the list when the walk began and is still in it.
    template <class Fn>
    void Walk(Fn&& fn) {
        ++_walking;
        const std::size_t count = _items.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Component* component = _items[i]) fn(*component);
        if (--_walking == 0 && _holes > 0) Compact();
    }

    /// Takes every member out and calls fn for it, including members that join meanwhile.
    template <class Fn>
    void Drain(Fn&& fn) {
        ++_walking;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            Component* component = _items[i];
            if (!component) continue;
            _items[i] = nullptr;
            component->_slots[_slotIndex] = NoSlot;
            fn(*component);
        }
        if (--_walking == 0) {
            _items.clear();
            _holes = 0;
        }
    }

private:
    void Compact();

    int _slotIndex;
    std::vector<Component*> _items;
    std::size_t _holes = 0;
    int _walking = 0;
};

} // namespace Platform::SceneInternal
