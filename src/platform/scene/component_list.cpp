#include "platform/scene/component_list.h"

namespace Platform::SceneInternal {

void ComponentList::Add(Component& component) {
    std::uint32_t& slot = component._slots[_slotIndex];
    if (slot != NoSlot) return;
    slot = static_cast<std::uint32_t>(_items.size());
    _items.push_back(&component);
}

void ComponentList::Remove(Component& component) {
    std::uint32_t& slot = component._slots[_slotIndex];
    if (slot == NoSlot) return;
    _items[slot] = nullptr;
    slot = NoSlot;
    ++_holes;
    // Outside walks, close the holes once they make up half the list: amortised O(1) per removal.
    if (_walking == 0 && _holes * 2 > _items.size()) Compact();
}

void ComponentList::Compact() {
    std::size_t kept = 0;
    for (Component* component : _items) {
        if (!component) continue;
        component->_slots[_slotIndex] = static_cast<std::uint32_t>(kept);
        _items[kept++] = component;
    }
    _items.resize(kept);
    _holes = 0;
}

} // namespace Platform::SceneInternal
